#include "options_applet.h"

#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <cstdio>

#include "platform/today_host.h"
#include "resources/resource_ids.h"
#include "snapshot_png.h"

namespace {

// The snapshot tour, one step per timer tick: each page, then the picker.
struct Tour {
  std::wstring folder;
  int step = 0;
  int ticks = 0;
  bool busy = false;
  int failures = 0;
};
Tour TheTour;

const wchar_t* const PageNames[] = {L"basic", L"lunar", L"display", L"colour", L"rekichu"};
constexpr int ColourPage = 3;

void Snap(HWND window, const wchar_t* name) {
  std::wstring path = TheTour.folder + L"\\options-" + name + L".png";
  char narrow[MAX_PATH * 3];
  if (!WideCharToMultiByte(CP_ACP, 0, path.c_str(), -1, narrow, sizeof narrow, nullptr, nullptr) ||
      !WriteWindowPng(window, narrow)) {
    std::fprintf(stderr, "todayhost: cannot write %ls\n", path.c_str());
    ++TheTour.failures;
  }
}

// Steps 0..9 show and snap the five pages; 10 opens the picker on the
// colour page's date colour, 11 snaps and closes it, 12 cancels the sheet.
bool TourStep(HWND sheet) {
  const int step = TheTour.step;
  if (step < 10) {
    const int page = step / 2;
    if (step % 2 == 0) {
      SendMessageW(sheet, PSM_SETCURSEL, static_cast<WPARAM>(page), 0);
    } else {
      UpdateWindow(sheet);
      Snap(sheet, PageNames[page]);
    }
    return true;
  }
  if (step == 10) {
    SendMessageW(sheet, PSM_SETCURSEL, ColourPage, 0);
    HWND page = reinterpret_cast<HWND>(SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    // Posted: the picker's modal loop must not run inside this timer.
    PostMessageW(GetDlgItem(page, IDC_COLOUR_TEXT), BM_CLICK, 0, 0);
    return true;
  }
  if (step == 11) {
    HWND picker = FindWindowW(L"#32770", L"色選択");
    if (!picker) return false;
    UpdateWindow(picker);
    Snap(picker, L"picker");
    PostMessageW(picker, WM_COMMAND, IDM_PICKER_CANCEL, 0);
    return true;
  }
  if (FindWindowW(L"#32770", L"色選択")) return false;
  PostMessageW(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
  return true;
}

void CALLBACK OnTourTimer(HWND, UINT, UINT_PTR, DWORD) {
  if (TheTour.busy) return;
  TheTour.busy = true;
  HWND sheet = FindWindowW(L"#32770", L"sorvelSetting");
  if (sheet && TheTour.step <= 12) {
    // A tick for the window system to paint between the steps.
    if (++TheTour.ticks % 2 == 0 && TourStep(sheet)) ++TheTour.step;
  }
  TheTour.busy = false;
}

}  // namespace

int RunOptionsApplet(const std::wstring& snapshotFolder) {
  HMODULE dll = LoadLibraryW(L"sorvel.dll");
  if (!dll) {
    std::fprintf(stderr, "todayhost: cannot load sorvel.dll (error %lu)\n", GetLastError());
    return 1;
  }
  auto options = reinterpret_cast<DLGPROC>(
      reinterpret_cast<void*>(GetProcAddress(dll, MAKEINTRESOURCEA(CustomItemOptionsOrdinal))));
  if (!options) {
    std::fprintf(stderr, "todayhost: sorvel.dll has no export %d\n", CustomItemOptionsOrdinal);
    FreeLibrary(dll);
    return 1;
  }
  UINT_PTR timer = 0;
  if (!snapshotFolder.empty()) {
    TheTour.folder = snapshotFolder;
    timer = SetTimer(nullptr, 0, 150, OnTourTimer);
  }
  const INT_PTR result = DialogBoxParamW(dll, MAKEINTRESOURCEW(IDD_OPTIONS), nullptr, options, 0);
  if (timer) KillTimer(nullptr, timer);
  FreeLibrary(dll);
  if (result == -1) {
    std::fprintf(stderr, "todayhost: dialog %d did not open\n", IDD_OPTIONS);
    return 1;
  }
  if (!snapshotFolder.empty() && (TheTour.step <= 10 || TheTour.failures > 0)) return 1;
  return 0;
}
