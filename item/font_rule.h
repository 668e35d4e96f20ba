#pragma once
#include "item/paint_list.h"

// A section's font over the one in force: the face only when given, the
// character set always, the height only when above 0.
void ApplyFontRule(FontDesc& font, const wchar_t* face, int charSet, int height);
