/*
 * A tap shifts ItemHeight by the list's part and flips ListShown; RefreshItem then reports the
 * height and PaintItem follows the flag.
 */
#include "item/tap_item.h"

#include "item/item_height.h"
#include "item/item_state.h"
#include "settings/settings.h"

void TapItem() {
  SettingsBlock& s = Settings;
  if (s.Tap == 0 || s.List <= 0) return;
  if (ListShown == 1) {
    s.ItemHeight = ClampHeight(static_cast<long long>(s.ItemHeight) - ListPartHeight());
  } else {
    s.ItemHeight = ClampHeight(static_cast<long long>(s.ItemHeight) + ListPartHeight());
  }
  ListShown = 1 - ListShown;
}
