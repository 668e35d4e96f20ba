#include "item/device_adaptation.h"

#include <cwchar>

#include "settings/settings.h"

int ScreenScaleFor(int screenWidth, int screenHeight) {
  return screenWidth > 320 || screenHeight > 320 ? 2 : 1;
}

void AdaptSettingsToDevice(const FontDesc& hostFont, int textMetricHeight, COLORREF hostHighlight,
                           int scale) {
  SettingsBlock& s = Settings;
  const std::size_t capacity = sizeof s.FaceName / sizeof s.FaceName[0];
  const std::size_t n = hostFont.face.size() < capacity ? hostFont.face.size() : capacity - 1;
  std::wmemcpy(s.FaceName, hostFont.face.c_str(), n);
  s.FaceName[n] = L'\0';
  std::wmemcpy(s.KFaceName, s.FaceName, n + 1);
  s.CharSet = hostFont.charSet;
  s.KCharSet = hostFont.charSet;
  s.HostHighlightColor = hostHighlight;
  if (textMetricHeight != 0) {
    s.TextSize = textMetricHeight;
    s.KTextSize = textMetricHeight;
  }
  if (s.ScreenScale < 2) {
    int* const sizes[] = {&s.SunBar, &s.MarginLeft, &s.MarginRight, &s.LineSpace, &s.LTextSize,
                          &s.LSepW,  &s.LDateW,     &s.LDaycW,      &s.LSubjW};
    for (int* size : sizes) *size *= scale;
  }
}
