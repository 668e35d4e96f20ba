#pragma once
#include "platform/win_types.h"

// Minutes from sunrise back to dawn and from sunset on to dusk.
constexpr int TwilightMinutes = 36;

// The largest Watokei value whose 48 * n segment numbers fit an int; larger
// values count as this one.
constexpr int MaxTemporalDivisions = 2147483647 / 48;

// The temporal scale cuts dawn..dusk and dusk..next dawn into 24 * n equal
// segments each, numbered from 0 at dawn. Rewrites now (date, hour, minute)
// to the next boundary at or after its minute and returns the number of the
// segment that starts there. Today's dawn and dusk stand for yesterday's and
// tomorrow's. When dawn to dusk covers the whole day (polar day) every
// segment is a day segment, dawn to the next dawn, whose boundary is numbered
// 24 * n (the dusk that coincides with it); when the set comes before
// the rise in the JST day, the day runs over midnight. Returns -1 and leaves
// now alone when n <= 0 or lng/lat is no place.
int NextTemporalBoundary(SYSTEMTIME& now, double lng, double lat, int altitude, int n);
// The same from today's sunrise and sunset, minutes after 0:00 JST, already
// known (the sun bar's): the same boundary without solving them again.
int NextTemporalBoundaryFrom(SYSTEMTIME& now, int sunrise, int sunset, int n);
