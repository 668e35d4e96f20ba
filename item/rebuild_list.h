#pragma once
#include "platform/win_types.h"

// ListMap anew for the day of now: the every-year files, the holiday and user
// maps and ListMonth months of computed events, from that day on.
void RebuildListMap(const SYSTEMTIME& now);
// For LocalNow's day.
void RebuildListMap();
