#pragma once
#include "item/date_lines_draw.h"
#include "item/paint_context.h"

// The bar across the top: daylight, temporal-hour ticks, June and December
// marks and the present-time square, from SunBarTimes.
void DrawSunBar(PaintContext& pc, const SYSTEMTIME& now);
// "H:MM" right-aligned in the date line, in its font.
void DrawClock(PaintContext& pc, const HeaderLine& dateLine, const SYSTEMTIME& now);
// TemporalText right-aligned in the lunar line, in its font.
void DrawTemporalClock(PaintContext& pc, const HeaderLine& lunarLine);
