#pragma once
#include "item/paint_list.h"

// A fixed-advance measure: half the font height for an ASCII character, the
// whole height for any other (a terminal's narrow and wide cells).
int FixedMeasure(void* context, const FontDesc& font, const wchar_t* text, std::size_t length);
int FixedMeasure(void* context, const FontDesc& font, const std::wstring& text);
TextMeasurer FixedMeasurer();
