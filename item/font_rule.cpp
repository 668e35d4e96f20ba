/*
 * Changes font in place, so a face or height not given carries over.
 */
#include "item/font_rule.h"

void ApplyFontRule(FontDesc& font, const wchar_t* face, int charSet, int height) {
  if (face != nullptr && face[0] != L'\0') font.face = face;
  font.charSet = charSet;
  if (height > 0) font.height = height;
}
