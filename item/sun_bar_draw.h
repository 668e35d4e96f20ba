#pragma once
#include "item/paint_context.h"

// The bar across the top: daylight, temporal-hour ticks, June and December
// marks and the present-time square, from SunBarTimes.
void DrawSunBar(PaintContext& pc, const SYSTEMTIME& now);
