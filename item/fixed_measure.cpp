#include "item/fixed_measure.h"

#include "platform/clamp_int.h"

int FixedMeasure(void*, const FontDesc& font, const std::wstring& text) {
  const long long full = font.height > 0 ? font.height : 0;
  long long width = 0;
  for (wchar_t c : text) width += static_cast<unsigned>(c) < 0x80 ? full / 2 : full;
  return ClampToInt(width);
}

TextMeasurer FixedMeasurer() { return TextMeasurer{FixedMeasure, nullptr}; }
