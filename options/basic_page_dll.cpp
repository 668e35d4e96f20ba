// The 基本 page: data folder, era, year style, clock, list size, Obon date,
// sun bar, and the deletion of the stored settings.
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include "options/dialog_controls.h"
#include "item/item_state.h"
#include "options/options_dll.h"
#include "options/page_values.h"
#include "resources/resource_ids.h"
#include "settings/settings.h"
#include "settings/settings_store.h"

int SettingsDeleted = 0;

namespace {

const wchar_t* const YearStyleNames[YearStyleCount] = {L"西暦", L"なし", L"元号", L"年度"};

struct SpinnerRow {
  int spinId;
  int low;
  int high;
  int SettingsBlock::*field;
};
const SpinnerRow Spinners[] = {
    {IDC_BASIC_LIST_SPIN, 0, 9999, &SettingsBlock::List},
    {IDC_BASIC_OBON_MONTH_SPIN, 1, 12, &SettingsBlock::ObonMonth},
    {IDC_BASIC_OBON_DAY_SPIN, 1, 31, &SettingsBlock::ObonDay},
    {IDC_BASIC_SUNBAR_SPIN, 0, 999, &SettingsBlock::SunBar},
};

void Fill(HWND page) {
  const SettingsBlock& s = Settings;
  SetDlgItemTextW(page, IDC_BASIC_FOLDER, s.DataFolder);
  SetDlgItemTextW(page, IDC_BASIC_GENGO, s.Gengo);
  SetNumberText(page, IDC_BASIC_GAN, s.Gan);
  FillYearStyleList(page, IDC_BASIC_YEAR, YearStyleNames, YearStyleCount, s.Year);
  SetCheck(page, IDC_BASIC_CLOCK, s.Clock);
  SetCheck(page, IDC_BASIC_EVERYDAY, s.Everyday);
  for (const SpinnerRow& row : Spinners) SeedSpinner(page, row.spinId, row.low, row.high, s.*row.field);
}

void Apply(HWND page) {
  SettingsBlock& s = Settings;
  GetDlgItemTextW(page, IDC_BASIC_FOLDER, s.DataFolder, 260);
  GetDlgItemTextW(page, IDC_BASIC_GENGO, s.Gengo, 260);
  s.Gan = static_cast<int>(ControlLong(page, IDC_BASIC_GAN));
  const int index = static_cast<int>(SendDlgItemMessageW(page, IDC_BASIC_YEAR, CB_GETCURSEL, 0, 0));
  s.Year = YearStyleFromIndex(index, YearStyleCount, s.Year);
  s.Clock = CheckedFlag(page, IDC_BASIC_CLOCK);
  s.Everyday = CheckedFlag(page, IDC_BASIC_EVERYDAY);
  for (const SpinnerRow& row : Spinners) {
    s.*row.field = ReadSpinner(page, row.spinId, s.*row.field, row.low, row.high);
  }
}

void AskAndDelete(HWND page) {
  const int answer = MessageBoxW(page,
                                 L"設定レジストリを削除します．\n\nすべての設定が消えますが、\nよろしいですか？",
                                 L"Warning", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2);
  // Only a plain Yes deletes: a message box that could not be shown answers 0.
  if (answer != IDYES) return;
  SettingsDeleted = 1;
  DeleteSettings();
}

}  // namespace

INT_PTR CALLBACK BasicPageDlgProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      Fill(page);
      KeepInputMethodFor(page, {IDC_BASIC_FOLDER, IDC_BASIC_GENGO});
      return TRUE;
    case WM_NOTIFY:
      return ApplyOnNotify(page, lParam, Apply);
    case WM_COMMAND:
      if (LOWORD(wParam) == IDC_BASIC_DELETE) AskAndDelete(page);
      return FALSE;
    default:
      return FALSE;
  }
}
