// The 基本 page: data folder, era, year style, clock, list size, Obon date,
// sun bar from its rows, and the deletion of the stored settings.
#include <windows.h>

#include "options/options_dll.h"
#include "resources/resource_ids.h"
#include "settings/settings_store.h"

int SettingsDeleted = 0;

namespace {

void AskAndDelete(HWND page) {
  const int answer = MessageBoxW(page,
                                 L"設定レジストリを削除します．\n\nすべての設定が消えますが、\nよろしいですか？",
                                 L"Warning", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2);
  // Only a plain Yes deletes: a message box that could not be shown answers 0.
  if (answer != IDYES) return;
  SettingsDeleted = 1;
  DeleteSettings();
}

INT_PTR OnMessage(HWND page, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
  if (message == WM_COMMAND && LOWORD(wParam) == IDC_BASIC_DELETE) AskAndDelete(page);
  return FALSE;
}

}  // namespace

const OptionsPage BasicPage = {&BasicRows, nullptr, nullptr, OnMessage};
