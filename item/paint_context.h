#pragma once
// What the drawing sections of one paint pass share: the list they append
// to, the measurer, the font in force and the item's geometry.
#include <cstddef>
#include <string>

#include "item/paint_list.h"

struct PaintContext {
  PaintList* list;
  TextMeasurer measurer;
  FontDesc font;    // the description in force
  RECT client;      // the item's client rectangle
  int parentRight;  // right edge of the parent's client rectangle
  bool wholeTexts = false;  // nothing cut: the reader fits the texts
};

// Applies the font rule and selects the resulting font.
void SelectSectionFont(PaintContext& pc, const wchar_t* face, int charSet, int height);
void AppendFill(PaintContext& pc, const RECT& rect, COLORREF colour);
// The text is taken by value: a temporary moves into the record.
void AppendText(PaintContext& pc, const RECT& rect, COLORREF colour, std::wstring text, TextAlign align);
// The length characters at text, copied into the record.
void AppendText(PaintContext& pc, const RECT& rect, COLORREF colour, const wchar_t* text, std::size_t length,
                TextAlign align);
// Width of text (or of its first length characters) in the font in force.
int MeasureText(const PaintContext& pc, const std::wstring& text);
int MeasureText(const PaintContext& pc, const std::wstring& text, std::size_t length);
// The longest start of text, in whole characters, that is at most width wide
// in the font in force: a glyph cut in half can read as another (酉 as 西).
std::wstring WholeCharactersIn(const PaintContext& pc, const std::wstring& text, long long width);
// Its length, text's own width given (measured already).
std::size_t WholeCharactersFit(const PaintContext& pc, const std::wstring& text, int textWidth, long long width);
// The same for the length characters at text.
std::size_t WholeCharactersFit(const PaintContext& pc, const wchar_t* text, std::size_t length, int textWidth,
                               long long width);

// Inline: a paint makes some eighty.
inline RECT MakeRect(int left, int top, int right, int bottom) {
  RECT r{};
  r.left = left;
  r.top = top;
  r.right = right;
  r.bottom = bottom;
  return r;
}
