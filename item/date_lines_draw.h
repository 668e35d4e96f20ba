#pragma once
#include "item/paint_context.h"

// The rectangle of the header line just drawn.
struct HeaderLine {
  RECT rect;
};

// Draws the date line from y (the top left free by the sun bar) for today's
// date and weekday; the line's rectangle.
HeaderLine DrawDateLine(PaintContext& pc, int y, int year, int month, int day, int weekday);

// Draws the lunar line under the date line when Kyureki is on; its rectangle
// (the date line's when nothing is drawn).
HeaderLine DrawLunarLine(PaintContext& pc, const HeaderLine& dateLine, int year, int month, int day);
