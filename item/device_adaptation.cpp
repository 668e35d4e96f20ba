/*
 * Fits Settings to the device: both sections take the host's font and height, and pixel sizes are
 * multiplied by the screen scale. A text height of 0 keeps the configured sizes.
 */
#include "item/device_adaptation.h"

#include <cwchar>

#include "item/item_state.h"
#include "platform/wide_copy.h"
#include "settings/settings.h"

int ScreenScaleFor(int screenWidth, int screenHeight) {
  return screenWidth > 320 || screenHeight > 320 ? 2 : 1;
}

void AdaptSettingsToDevice(const FontDesc& hostFont, int textMetricHeight, COLORREF hostHighlight,
                           int scale) {
  SettingsBlock& s = Settings;
  const std::size_t n = CopyWideTruncated(s.FaceName, sizeof s.FaceName / sizeof s.FaceName[0], hostFont.face);
  // n + 1 takes the terminator along, so KFaceName must be as long as FaceName.
  std::wmemcpy(s.KFaceName, s.FaceName, n + 1);
  s.CharSet = hostFont.charSet;
  s.KCharSet = hostFont.charSet;
  s.HostHighlightColor = hostHighlight;
  if (textMetricHeight != 0) {
    s.TextSize = textMetricHeight;
    s.KTextSize = textMetricHeight;
  }
  // ScreenScale is read here but not set: while it stays below 2, another call multiplies the
  // sizes again.
  if (s.ScreenScale < 2) {
    // The margins are not stored: every creation scales them.
    int* const sizes[] = {&s.SunBar, &s.LineSpace, &s.LTextSize, &s.LSepW,
                          &s.LDateW, &s.LDaycW,    &s.LSubjW};
    for (int* size : sizes) *size *= scale;
  }
}
