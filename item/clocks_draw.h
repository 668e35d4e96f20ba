#pragma once
// The two clocks of the header: the texts drawn right-aligned in its lines.
#include "item/date_lines_draw.h"
#include "platform/win_types.h"

// "H:MM" of now, in the clock's colour (for the date line).
RightText ClockText(const SYSTEMTIME& now);
// TemporalText, in the temporal clock's colour of the hour (for the lunar line).
RightText TemporalClockText();
