#pragma once
#include "platform/win_types.h"

// The temporal clock's text and night flag, and until when they hold.
struct TemporalClock {
  int validDate;   // DateKey
  int validUntil;  // minute of that day
  wchar_t text[260];
  int night;
};

// The temporal clock at now for the place, with divisions parts to an hour
// (the Watokei setting; 0 is the clock off: no text, valid until tomorrow).
TemporalClock TemporalClockAt(const SYSTEMTIME& now, double lng, double lat, int altitude, int divisions);
// The same from today's sunrise and sunset at the place, already known (the
// sun bar's), without solving them again.
TemporalClock TemporalClockFromSunTimes(const SYSTEMTIME& now, int sunrise, int sunset, int divisions);
