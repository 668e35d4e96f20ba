#include <climits>

#include "item/item_window.h"
#include "settings/settings.h"

namespace {

// The host takes a height in pixels: stored values far out of the pages'
// ranges must not wrap into a small or negative one.
int ClampHeight(long long h) {
  if (h < 0) return 0;
  if (h > INT_MAX) return INT_MAX;
  return static_cast<int>(h);
}

long long ListPart(const SettingsBlock& s) {
  return static_cast<long long>(s.List) * s.LTextSize + s.LineSpace;
}

}  // namespace

int ComputeItemHeight() {
  const SettingsBlock& s = Settings;
  long long h = static_cast<long long>(s.SunBar) + 2LL * s.LineSpace + s.TextSize;
  if (s.Kyureki != 0) h += static_cast<long long>(s.LineSpace) + s.KTextSize;
  if (s.List > 0) h += ListPart(s);
  return ClampHeight(h);
}

void TapItem() {
  SettingsBlock& s = Settings;
  if (s.Tap == 0 || s.List <= 0) return;
  if (ListShown == 1) {
    s.ItemHeight = ClampHeight(static_cast<long long>(s.ItemHeight) - ListPart(s));
  } else {
    s.ItemHeight = ClampHeight(static_cast<long long>(s.ItemHeight) + ListPart(s));
  }
  ListShown = 1 - ListShown;
}
