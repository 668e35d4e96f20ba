#pragma once
#include "platform/win_types.h"
#include "sun/sun_event.h"

// The sun bar's times and what they were last computed for: the minute
// refresh asks for the same day and place 1,440 times a day.
struct SunBarState {
  // Minutes after 0:00 JST: today's sunrise and sunset, then those of the
  // same day of the month in June, then in December (by SunBarTime).
  int times[6];
  struct Memo {
    bool valid;
    int year, month, day;
    double lng, lat;
    int altitude;
    int times[6];
  } last;
};

// bar.times for the date of now, recomputed unless they were last computed
// for the same date, place and altitude.
void UpdateSunBarTimes(SunBarState& bar, const SYSTEMTIME& now, double lng, double lat, int altitude);
// The next UpdateSunBarTimes recomputes (after the location is reloaded).
void ForgetSunBarTimes(SunBarState& bar);

// Indexes into SunBarState::times.
enum SunBarTime {
  SunriseToday = 0,
  SunsetToday = 1,
  SunriseJune = 2,
  SunsetJune = 3,
  SunriseDecember = 4,
  SunsetDecember = 5
};

// How the two events of the last ComputeSunTimes were found.
struct SunTimesReport {
  SunEventSolution rise;
  SunEventSolution set;
};

// JST sunrise and sunset of the date (seconds dropped) into the wYear, wMonth,
// wDay, wHour and wMinute of rise and set. Times always lie in 0:00..23:59:
// an event before 0:00 is clamped to 0:00 and one at or after 24:00 to 23:59;
// a polar day gives 0:00 and 23:59, a polar night gives sunrise = sunset =
// the sun's highest point. A negative altitude counts as 0. Returns 0 and
// leaves rise, set and SunEventContext alone when lng/lat is no place
// (IsSunPlace); 1 otherwise.
int ComputeSunTimes(int year, int month, int day, double lng, double lat, int altitude,
                    SYSTEMTIME& rise, SYSTEMTIME& set, SunTimesReport* report = nullptr);
