// The options as the settings applet shows them: the sheet's frame, dialog
// 500's commands, and todayhost.exe --options from outside its process.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <string>

#include "item_host.h"
#include "options_driver.h"
#include "options_support.h"
#include "platform/today_host.h"
#include "resources/resource_ids.h"

namespace {

using OptionsApplet = OptionsTest;

// The buffer holds 63 characters and the terminator; a longer text comes back cut, and a window
// without text gives an empty string.
std::wstring TextOf(HWND window) {
  wchar_t text[64] = {};
  GetWindowTextW(window, text, 64);
  return text;
}

// The step only gathers values into these locals, and the checks run once the sheet has closed.
// Each flag starts at the value its check rejects (ok and cancel false, apply and wizard true), so
// a value the step never set fails the test.
TEST_F(OptionsApplet, SheetHasFivePagesTheVersionLineAndNoApplyOrWizardButtons) {
  std::wstring caption, version;
  std::vector<std::wstring> tabs;
  bool ok = false, cancel = false, apply = true, wizard = true, lineAboveTabs = false;
  ASSERT_TRUE(OpenSheetAnd(dll, {OnSheet([&](HWND sheet) {
                                   caption = TextOf(sheet);
                                   HWND tab = reinterpret_cast<HWND>(SendMessageW(sheet, PSM_GETTABCONTROL, 0, 0));
                                   const int count = static_cast<int>(SendMessageW(tab, TCM_GETITEMCOUNT, 0, 0));
                                   // The control copies the caption into the buffer given here;
                                   // cchTextMax counts characters with the terminator, so 31 of
                                   // text fit.
                                   for (int i = 0; i < count; ++i) {
                                     wchar_t text[32] = {};
                                     TCITEMW item{};
                                     item.mask = TCIF_TEXT;
                                     item.pszText = text;
                                     item.cchTextMax = 32;
                                     SendMessageW(tab, TCM_GETITEMW, static_cast<WPARAM>(i),
                                                  reinterpret_cast<LPARAM>(&item));
                                     tabs.push_back(text);
                                   }
                                   RECT tabRect{};
                                   GetWindowRect(tab, &tabRect);
                                   // The version line is found by its text among the sheet's
                                   // direct children. If none matches, version stays empty and
                                   // lineAboveTabs false, and both checks fail.
                                   for (HWND c = GetWindow(sheet, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
                                     if (TextOf(c) != L"sorvel 0.21a") continue;
                                     version = TextOf(c);
                                     RECT r{};
                                     GetWindowRect(c, &r);
                                     // Both rectangles are in screen coordinates, so they compare
                                     // directly. A bottom edge lies just past the last row, so
                                     // touching the tabs still counts as above them.
                                     lineAboveTabs = r.bottom <= tabRect.top;
                                   }
                                   ok = IsWindowVisible(GetDlgItem(sheet, IDOK)) != FALSE;
                                   cancel = IsWindowVisible(GetDlgItem(sheet, IDCANCEL)) != FALSE;
                                   // A button that does not exist counts as not shown, the same as
                                   // a hidden one.
                                   HWND applyButton = GetDlgItem(sheet, 0x3021);
                                   apply = applyButton && IsWindowVisible(applyButton);
                                   HWND next = GetDlgItem(sheet, 0x3024);
                                   wizard = next && IsWindowVisible(next);
                                 })},
                           false));
  EXPECT_EQ(L"sorvelSetting", caption);
  EXPECT_EQ(std::vector<std::wstring>({L"基本", L"旧暦", L"表示", L"色", L"暦注"}), tabs);
  EXPECT_EQ(L"sorvel 0.21a", version);
  EXPECT_TRUE(lineAboveTabs);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(cancel);
  EXPECT_FALSE(apply);
  EXPECT_FALSE(wizard);
}

// The exported procedure is called by hand on a dialog that has a procedure of its own, so it
// receives just the messages given here and never this dialog's WM_INITDIALOG.
TEST_F(OptionsApplet, Dialog500EndsOnItsFourCommandsOnly) {
  // The ordinal travels in the name argument of GetProcAddress. The comparison below then holds
  // the ordinal and the exported name to one address.
  auto proc = reinterpret_cast<DLGPROC>(
      reinterpret_cast<void*>(GetProcAddress(dll, MAKEINTRESOURCEA(CustomItemOptionsOrdinal))));
  ASSERT_NE(nullptr, proc);
  EXPECT_EQ(reinterpret_cast<void*>(proc),
            reinterpret_cast<void*>(GetProcAddress(dll, "CustomItemOptionsDlgProc")));
  HWND dialog = CreateDialogParamW(dll, MAKEINTRESOURCEW(IDD_OPTIONS), nullptr,
                                   [](HWND, UINT m, WPARAM, LPARAM) -> INT_PTR { return m == WM_INITDIALOG; }, 0);
  ASSERT_NE(nullptr, dialog);
  for (WPARAM command : {WPARAM{IDOK}, WPARAM{IDCANCEL}, WPARAM{IDM_PICKER_CANCEL}, WPARAM{IDM_PICKER_OK}})
    EXPECT_EQ(TRUE, proc(dialog, WM_COMMAND, command, 0)) << command;
  // FALSE tells the dialog manager that the message was not handled, which is what a command
  // outside the four must give.
  for (WPARAM command : {WPARAM{3}, WPARAM{IDC_BASIC_DELETE}, WPARAM{40016}})
    EXPECT_EQ(FALSE, proc(dialog, WM_COMMAND, command, 0)) << command;
  EXPECT_EQ(FALSE, proc(dialog, WM_PAINT, 0, 0));
  DestroyWindow(dialog);
}

TEST_F(OptionsApplet, TodayhostOptionsShowsTheSheetAndCreatesNoItem) {
  FreeLibrary(dll);
  dll = nullptr;
  HKEY key;
  ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\quarle\\sorvel", 0, nullptr, 0,
                                           KEY_SET_VALUE, nullptr, &key, nullptr));
  // Five characters, the four letters and the terminator. An item writes its own handle under this
  // name when it is created, so finding "beef" again at the end shows that none was.
  RegSetValueExW(key, L"HWND", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"beef"), 5 * sizeof(wchar_t));
  RegCloseKey(key);

  // CreateProcessW may write into its command line, so this has to be an array and not a literal.
  wchar_t commandLine[] = L"todayhost.exe --options";
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  ASSERT_TRUE(CreateProcessW(L"todayhost.exe", commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &si, &pi));
  HWND sheet = nullptr;
  // Up to 200 looks 25 ms apart, about five seconds for the new process to show its sheet.
  for (int i = 0; i < 200 && !sheet; ++i) {
    Sleep(25);
    sheet = FindSheet();
  }
  DWORD owner = 0;
  if (sheet) GetWindowThreadProcessId(sheet, &owner);
  // Looked up while the sheet is still open: once the process has gone its windows are gone too,
  // and the check would prove nothing.
  const bool noItem = FindWindowW(L"SorvelClass", nullptr) == nullptr &&
                      FindWindowW(L"DesktopExplorerWindow", nullptr) == nullptr;
  if (sheet) PressSheetCancel(sheet);
  const DWORD waited = WaitForSingleObject(pi.hProcess, 10000);
  // A process that does not end within ten seconds is killed, so that it cannot outlast the test;
  // the wait result then fails the check below.
  if (waited != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
  DWORD exitCode = 99;
  GetExitCodeProcess(pi.hProcess, &exitCode);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  // The checks wait until the process has ended and its handles are closed, because a failed
  // ASSERT leaves the test at once.
  ASSERT_NE(nullptr, sheet);
  // The sheet was found by its caption alone; the process id ties it to the process started here.
  EXPECT_EQ(pi.dwProcessId, owner);
  EXPECT_TRUE(noItem);
  EXPECT_EQ(WAIT_OBJECT_0, waited);
  EXPECT_EQ(0u, exitCode);
  EXPECT_EQ(L"beef", ReadSettingString(L"HWND"));
  EXPECT_TRUE(SettingsKeyExists());
}

}  // namespace
