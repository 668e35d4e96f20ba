// The 旧暦 page: the lunar line, the observer's place, the temporal clock and
// the calendar extras.
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include "options/dialog_controls.h"
#include "item/item_state.h"
#include "options/options_dll.h"
#include "options/page_values.h"
#include "resources/resource_ids.h"
#include "settings/settings.h"

namespace {

const wchar_t* const LunarYearStyleNames[LunarYearStyleCount] = {
    L"西暦", L"なし(和風)", L"なし", L"元号(和風)", L"元号", L"なし(和風２)", L"元号(和風２)"};

void Fill(HWND page) {
  const SettingsBlock& s = Settings;
  SetCheck(page, IDC_LUNAR_KYUREKI, s.Kyureki);
  SetCheck(page, IDC_LUNAR_SHOUGATSU, s.Shougatsu);
  FillYearStyleList(page, IDC_LUNAR_YEAR, LunarYearStyleNames, LunarYearStyleCount, s.KYear);
  SetCoordinateText(page, IDC_LUNAR_LAT, s.Lat);
  SetCoordinateText(page, IDC_LUNAR_LNG, s.Lng);
  SetNumberText(page, IDC_LUNAR_ALTITUDE, s.Altitude);
  SetCheck(page, IDC_LUNAR_ZASSETSU, s.Zassetsu);
  const WatokeiBoxes clock = WatokeiToBoxes(s.Watokei);
  SetCheck(page, IDC_LUNAR_WATOKEI, clock.on);
  SetCheck(page, IDC_LUNAR_TENTHS, clock.tenths);
  SetCheck(page, IDC_LUNAR_ROKU, s.LRoku);
  SetCheck(page, IDC_LUNAR_SANRINBO, s.Sanrinbo);
}

void Apply(HWND page) {
  SettingsBlock& s = Settings;
  s.Kyureki = CheckedFlag(page, IDC_LUNAR_KYUREKI);
  s.Shougatsu = CheckedFlag(page, IDC_LUNAR_SHOUGATSU);
  const int index = static_cast<int>(SendDlgItemMessageW(page, IDC_LUNAR_YEAR, CB_GETCURSEL, 0, 0));
  s.KYear = YearStyleFromIndex(index, LunarYearStyleCount, s.KYear);
  s.Lat = ControlDouble(page, IDC_LUNAR_LAT);
  s.Lng = ControlDouble(page, IDC_LUNAR_LNG);
  s.Altitude = static_cast<int>(ControlLong(page, IDC_LUNAR_ALTITUDE));
  s.Zassetsu = CheckedFlag(page, IDC_LUNAR_ZASSETSU);
  s.Watokei = WatokeiFromBoxes(
      {CheckedFlag(page, IDC_LUNAR_WATOKEI) != 0, CheckedFlag(page, IDC_LUNAR_TENTHS) != 0});
  s.LRoku = CheckedFlag(page, IDC_LUNAR_ROKU);
  s.Sanrinbo = CheckedFlag(page, IDC_LUNAR_SANRINBO);
}

}  // namespace

INT_PTR CALLBACK LunarPageDlgProc(HWND page, UINT message, WPARAM /*wParam*/, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      Fill(page);
      KeepInputMethodFor(page, {});
      return TRUE;
    case WM_NOTIFY:
      return ApplyOnNotify(page, lParam, Apply);
    default:
      return FALSE;
  }
}
