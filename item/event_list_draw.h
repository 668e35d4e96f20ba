#pragma once
#include "item/date_lines_draw.h"
#include "item/paint_context.h"

// The separator under the header and the rows of ListMap (or of every day)
// from today, in as many columns as the width allows.
void DrawEventList(PaintContext& pc, const HeaderLine& lastHeader, const SYSTEMTIME& now);
