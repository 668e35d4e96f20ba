#pragma once
#include <string>

#include "item/paint_context.h"

// The rectangle of the header line just drawn.
struct HeaderLine {
  RECT rect;
};

// A text drawn right-aligned in a header line after its left texts (a clock).
struct RightText {
  std::wstring text;
  COLORREF colour;
};

// Draws the date line from y (the top left free by the sun bar) for today's
// date and weekday, and right when given (its text moves into the list); the
// line's rectangle. With a right text the left ones are cut ScreenScale x 2
// pixels before its measured left edge, so that the two never run into each
// other.
HeaderLine DrawDateLine(PaintContext& pc, int y, int year, int month, int day, int weekday,
                        RightText* right = nullptr);

// Draws the lunar line under the date line when Kyureki is on, and right
// when given, cut as the date line is; its rectangle (the date line's when
// nothing is drawn).
HeaderLine DrawLunarLine(PaintContext& pc, const HeaderLine& dateLine, int year, int month, int day,
                         RightText* right = nullptr);
