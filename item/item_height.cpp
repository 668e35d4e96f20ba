#include "item/item_height.h"

#include "item/item_state.h"
#include "platform/clamp_int.h"
#include "settings/settings.h"

// The host takes a height in pixels: stored values far out of the pages'
// ranges must not wrap into a small or negative one.
int ClampHeight(long long h) {
  return h < 0 ? 0 : ClampToInt(h);
}

long long ListPartHeight() {
  const SettingsBlock& s = Settings;
  return static_cast<long long>(s.List) * s.LTextSize + s.LineSpace;
}

int ComputeItemHeight() {
  const SettingsBlock& s = Settings;
  long long h = static_cast<long long>(s.SunBar) + 2LL * s.LineSpace + s.TextSize;
  if (s.Kyureki != 0) h += static_cast<long long>(s.LineSpace) + s.KTextSize;
  if (s.List > 0) h += ListPartHeight();
  return ClampHeight(h);
}
