#pragma once
// The two clocks of the header, drawn after the lines' left texts.
#include "item/date_lines_draw.h"
#include "item/paint_context.h"

// "H:MM" right-aligned in the date line, in its font.
void DrawClock(PaintContext& pc, const HeaderLine& dateLine, const SYSTEMTIME& now);
// TemporalText right-aligned in the lunar line, in its font.
void DrawTemporalClock(PaintContext& pc, const HeaderLine& lunarLine);
