// The 旧暦 page: the lunar line, the observer's place and the calendar extras
// from its rows; the temporal clock's two boxes hold one setting.
#include <windows.h>

#include "item/item_state.h"
#include "options/dialog_controls.h"
#include "options/options_dll.h"
#include "options/page_values.h"
#include "resources/resource_ids.h"
#include "settings/settings.h"

namespace {

void FillClock(HWND page) {
  const WatokeiBoxes clock = WatokeiToBoxes(Settings.Watokei);
  SetCheck(page, IDC_LUNAR_WATOKEI, clock.on);
  SetCheck(page, IDC_LUNAR_TENTHS, clock.tenths);
}

void ApplyClock(HWND page) {
  Settings.Watokei = WatokeiFromBoxes(
      {CheckedFlag(page, IDC_LUNAR_WATOKEI) != 0, CheckedFlag(page, IDC_LUNAR_TENTHS) != 0});
}

}  // namespace

const OptionsPage LunarPage = {&LunarRows, FillClock, ApplyClock, nullptr};
