/*
 * Opens the options dialog modally and plays a list of steps into it from a thread timer, whose
 * callback runs inside whichever modal loop is dispatching messages. RunOptions fills the shared
 * TheDriver, blocks in DialogBoxParamW and reads the outcome when that returns; meanwhile OnTick
 * tries the current step and moves on once it returns true. The step builders find windows by
 * caption and return false until the wanted one is there, so sequences need no waits of their own.
 * As the state is one global, runs must not overlap.
 */
#include "options_driver.h"

#include <commctrl.h>

#include "platform/today_host.h"
#include "resources/resource_ids.h"

namespace {

// The steps belong to the caller and must outlive the modal call; next is both the index of the
// current step and the number finished.
struct Driver {
  const std::vector<OptionsStep>* steps = nullptr;
  size_t next = 0;
  DWORD deadline = 0;
  bool timedOut = false;
  bool busy = false;
};
Driver TheDriver;

// Past the deadline: close whatever is open, innermost first.
void CancelEverything() {
  if (HWND question = FindQuestion()) {
    PostMessageW(GetDlgItem(question, IDNO), BM_CLICK, 0, 0);
  } else if (HWND picker = FindPicker()) {
    PostMessageW(picker, WM_COMMAND, IDCANCEL, 0);
  } else if (HWND sheet = FindSheet()) {
    PressSheetCancel(sheet);
  }
}

void CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD) {
  Driver& d = TheDriver;
  // A step that sends messages can let another tick in before it returns; busy keeps that tick
  // from running the same step again.
  if (d.busy || !d.steps) return;
  d.busy = true;
  // Past the deadline no more steps run: each tick cancels the innermost window, until the sheet
  // itself closes.
  if (GetTickCount() > d.deadline) {
    d.timedOut = true;
    CancelEverything();
  } else if (d.next < d.steps->size() && (*d.steps)[d.next]()) {
    ++d.next;
  }
  d.busy = false;
}

}  // namespace

OptionsRun RunOptions(HMODULE dll, const std::vector<OptionsStep>& steps, DWORD timeoutMs) {
  OptionsRun run;
  auto proc = reinterpret_cast<DLGPROC>(
      reinterpret_cast<void*>(GetProcAddress(dll, MAKEINTRESOURCEA(CustomItemOptionsOrdinal))));
  if (!proc) return run;
  TheDriver = Driver{};
  TheDriver.steps = &steps;
  TheDriver.deadline = GetTickCount() + timeoutMs;
  // Without a window the system picks the timer's id, so the returned value is the one to kill.
  const UINT_PTR timer = SetTimer(nullptr, 0, 15, OnTick);
  run.result = DialogBoxParamW(dll, MAKEINTRESOURCEW(500), nullptr, proc, 0);
  KillTimer(nullptr, timer);
  run.stepsDone = TheDriver.next;
  run.timedOut = TheDriver.timedOut;
  TheDriver = Driver{};
  return run;
}

HWND FindSheet() { return FindWindowW(L"#32770", L"sorvelSetting"); }
HWND FindPicker() { return FindWindowW(L"#32770", L"色選択"); }
HWND FindQuestion() { return FindWindowW(L"#32770", L"Warning"); }

HWND ShowPage(HWND sheet, int index) {
  SendMessageW(sheet, PSM_SETCURSEL, static_cast<WPARAM>(index), 0);
  return reinterpret_cast<HWND>(SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
}

void Tap(HWND control) {
  PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
  PostMessageW(control, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
}

void PressSheetOk(HWND sheet) { PostMessageW(sheet, PSM_PRESSBUTTON, PSBTN_OK, 0); }
void PressSheetCancel(HWND sheet) { PostMessageW(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0); }

void TypeText(HWND edit, const wchar_t* text) {
  for (const wchar_t* c = text; *c; ++c) PostMessageW(edit, WM_CHAR, static_cast<WPARAM>(*c), 1);
}

OptionsStep OnSheet(std::function<void(HWND sheet)> action) {
  return [action]() {
    HWND sheet = FindSheet();
    // The sheet is still found by caption while a window is open over it, so those are ruled out
    // first.
    if (!sheet || FindPicker() || FindQuestion()) return false;
    action(sheet);
    return true;
  };
}

OptionsStep OnPage(int index, std::function<void(HWND page)> action) {
  return OnSheet([index, action](HWND sheet) { action(ShowPage(sheet, index)); });
}

OptionsStep OnPicker(std::function<void(HWND picker)> action) {
  return [action]() {
    HWND picker = FindPicker();
    if (!picker) return false;
    action(picker);
    return true;
  };
}

OptionsStep SheetOk() { return OnSheet(PressSheetOk); }
OptionsStep SheetCancel() { return OnSheet(PressSheetCancel); }

OptionsStep UntilBackOnSheet() {
  return []() { return FindSheet() && !FindPicker() && !FindQuestion(); };
}

bool OpenSheetAnd(HMODULE dll, std::vector<OptionsStep> steps, bool ok, INT_PTR* result) {
  // The closing press is a step too, so complete() counts it: two steps given means three done.
  steps.push_back(ok ? SheetOk() : SheetCancel());
  const OptionsRun run = RunOptions(dll, steps);
  if (result) *result = run.result;
  return run.complete(steps.size());
}

std::vector<OptionsStep> VisitEveryPageAndThePicker() {
  // The button click is posted because it opens the picker's modal loop: a sent click would not
  // return until the picker closed, and busy would hold up the steps meant to close it.
  return {OnPage(0, [](HWND) {}),
          OnPage(1, [](HWND) {}),
          OnPage(2, [](HWND) {}),
          OnPage(3, [](HWND page) { PostMessageW(GetDlgItem(page, IDC_COLOUR_TEXT), BM_CLICK, 0, 0); }),
          OnPicker([](HWND picker) { Tap(GetDlgItem(picker, IDC_PICKER_GRID_ROW3)); }),
          OnPicker([](HWND picker) { Tap(GetDlgItem(picker, IDC_PICKER_CURRENT)); }),
          OnPicker([](HWND picker) { PostMessageW(picker, WM_COMMAND, IDM_PICKER_OK, 0); }),
          UntilBackOnSheet()};
}
