#pragma once
// Drives sorvel.dll's options as the settings applet and a person would:
// dialog 500 through ordinal 241, and a thread timer that runs steps inside
// the modal loops of the sheet, the picker and the message box. Only the
// published surface is used: the export, dialog 500, the captions and the
// control ids. Reusable by any test that opens the sheet.
#include <windows.h>

#include <functional>
#include <vector>

// One step: true when done, false to be tried again at the next tick (a
// window not there yet). A step that opens a modal loop posts, never sends.
using OptionsStep = std::function<bool()>;

struct OptionsRun {
  INT_PTR result = -1;        // what dialog 500 ended with
  size_t stepsDone = 0;
  bool timedOut = false;      // the steps did not finish in time; everything was cancelled
  bool complete(size_t steps) const { return !timedOut && stepsDone == steps; }
};

// Opens dialog 500 of dll modally and runs the steps, one per tick; the last
// step must close the sheet. After timeoutMs everything open is cancelled.
OptionsRun RunOptions(HMODULE dll, const std::vector<OptionsStep>& steps, DWORD timeoutMs = 10000);

// The open windows, by caption; nullptr when not open.
HWND FindSheet();     // "sorvelSetting"
HWND FindPicker();    // "色選択"
HWND FindQuestion();  // the delete question, "Warning"

// The sheet's page of that index (0 基本, 1 旧暦, 2 表示, 3 色), shown as a tap on its tab would.
HWND ShowPage(HWND sheet, int index);
// A tap: the left button down and up over the control.
void Tap(HWND control);
// Posted presses of the sheet's OK and キャンセル.
void PressSheetOk(HWND sheet);
void PressSheetCancel(HWND sheet);
// Posts the characters, as typed into the control that has the focus.
void TypeText(HWND edit, const wchar_t* text);

// Steps built from the helpers above.
OptionsStep OnSheet(std::function<void(HWND sheet)> action);  // waits for the sheet
OptionsStep OnPage(int index, std::function<void(HWND page)> action);
OptionsStep OnPicker(std::function<void(HWND picker)> action);  // waits for the picker
OptionsStep SheetOk();
OptionsStep SheetCancel();
// Waits until no picker and no question is open (a modal loop has ended).
OptionsStep UntilBackOnSheet();

// Every page shown, then the picker opened from the 色 page's first button,
// a grid colour and the preview tapped, and the picker closed with its OK:
// the steps of a full visit (a soak or a bad store opens the sheet so).
std::vector<OptionsStep> VisitEveryPageAndThePicker();

// One whole opening: the steps, then the sheet's OK (or cancel). True when
// every step ran and the sheet closed.
bool OpenSheetAnd(HMODULE dll, std::vector<OptionsStep> steps, bool ok, INT_PTR* result = nullptr);
