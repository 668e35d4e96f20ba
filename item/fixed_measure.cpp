/*
 * Measures text without a device by adding a fixed advance for each wchar_t, so results depend
 * only on font height and text.
 */
#include "item/fixed_measure.h"

#include "platform/clamp_int.h"

int FixedMeasure(void*, const FontDesc& font, const wchar_t* text, std::size_t length) {
  const long long full = font.height > 0 ? font.height : 0;
  long long width = 0;
  // The half is rounded down: at height 15, one ASCII and one other character give 7 + 15 = 22.
  for (std::size_t i = 0; i < length; ++i) width += static_cast<unsigned>(text[i]) < 0x80 ? full / 2 : full;
  return ClampToInt(width);
}

int FixedMeasure(void* context, const FontDesc& font, const std::wstring& text) {
  return FixedMeasure(context, font, text.data(), text.size());
}

TextMeasurer FixedMeasurer() { return TextMeasurer{FixedMeasure, nullptr}; }
