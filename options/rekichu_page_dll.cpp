// The 暦注 page: which 暦注 the event list shows, a box for each Rekichu flag.
#include <windows.h>

#include "calendar/rekichu_events.h"
#include "item/item_state.h"
#include "options/dialog_controls.h"
#include "options/options_dll.h"
#include "resources/resource_ids.h"
#include "settings/settings.h"

namespace {

struct FlagBox {
  int boxId;
  int flag;
};
const FlagBox Boxes[] = {
    {IDC_REKICHU_TENSHA, RekichuTensha},    {IDC_REKICHU_ICHIRYU, RekichuIchiryumanbai},
    {IDC_REKICHU_FUJOJU, RekichuFujoju},    {IDC_REKICHU_TORA, RekichuToraNoHi},
    {IDC_REKICHU_MI, RekichuMiNoHi},        {IDC_REKICHU_PHASE, RekichuMoonPhases},
    {IDC_REKICHU_KOU, RekichuKou},
};

void Fill(HWND page) {
  for (const FlagBox& box : Boxes) SetCheck(page, box.boxId, (Settings.Rekichu & box.flag) != 0);
}

void Apply(HWND page) {
  int flags = 0;
  for (const FlagBox& box : Boxes) {
    if (CheckedFlag(page, box.boxId)) flags |= box.flag;
  }
  Settings.Rekichu = flags;
}

// One setting of bits, not a row per value: the page fills and applies its boxes itself.
const PageRows NoRows{nullptr, 0};

}  // namespace

const OptionsPage RekichuPage = {&NoRows, Fill, Apply, nullptr};
