#include "sun/temporal_boundary.h"

#include <cmath>

#include "calendar/day_number.h"
#include "sun/sun_times.h"

namespace {

constexpr int MinutesPerDay = 1440;

// Truncation toward zero that stays defined for any double.
int TruncToInt(double x) {
  if (!(x > -2147483648.0)) return std::isnan(x) ? 0 : -2147483647 - 1;
  if (!(x < 2147483647.0)) return 2147483647;
  return static_cast<int>(x);
}

struct Boundary {
  int minute;  // from today's 0:00; may run into tomorrow
  int number;
};

// Segment k of length L after start.
Boundary Step(int N, int start, double L, int numberOffset) {
  const int k = TruncToInt(static_cast<double>(N - start) / L) + 1;
  return {TruncToInt(k * L) + start, k + numberOffset};
}

// Today's dawn R and dusk S stand for every day: the latest dawn at or
// before now starts a day of S - R minutes and a night of the rest. For the
// usual 0 <= R < S <= 1440 this is the same arithmetic as choosing between
// before dawn, daytime and after dusk; it also keeps the scale whole when the
// set falls before the rise in the JST day (far west of Japan) or dusk runs
// past midnight.
Boundary FindBoundary(int N, int R, int S, int U) {
  const double u = static_cast<double>(U);
  int dawn = R;
  if (N < dawn) dawn -= MinutesPerDay;
  if (N - dawn >= MinutesPerDay) dawn += MinutesPerDay;
  if (S - R >= MinutesPerDay) {
    // No night between dusk and the next dawn (polar day): U day segments
    // from dawn to the next dawn. That dawn is also the dusk and keeps the
    // number U, so that the segment in progress before it (U - 1) is a day one.
    return Step(N, dawn, MinutesPerDay / u, 0);
  }
  int day = S - R;
  if (day < 0) day += MinutesPerDay;
  if (N - dawn < day) return Step(N, dawn, day / u, 0);
  return Step(N, dawn + day, (MinutesPerDay - day) / u, U);
}

}  // namespace

int NextTemporalBoundary(SYSTEMTIME& now, double lng, double lat, int altitude, int n) {
  if (n <= 0) return -1;
  SYSTEMTIME rise = now;
  SYSTEMTIME set = now;
  if (!ComputeSunTimes(now.wYear, now.wMonth, now.wDay, lng, lat, altitude, rise, set)) return -1;
  return NextTemporalBoundaryFrom(now, rise.wHour * 60 + rise.wMinute, set.wHour * 60 + set.wMinute, n);
}

int NextTemporalBoundaryFrom(SYSTEMTIME& now, int sunrise, int sunset, int n) {
  if (n <= 0) return -1;
  if (n > MaxTemporalDivisions) n = MaxTemporalDivisions;
  const int R = sunrise - TwilightMinutes;
  const int S = sunset + TwilightMinutes;
  int N = now.wHour * 60 + now.wMinute;
  if (N > MinutesPerDay - 1) N = MinutesPerDay - 1;
  const int total = 48 * n;
  Boundary b = FindBoundary(N, R, S, 24 * n);
  b.number %= total;
  if (b.number < 0) b.number += total;
  int hour = b.minute / 60;
  const int minute = b.minute - 60 * hour;
  if (hour > 23) {
    const int dayNumber = DayNumberFromDate(now.wYear, now.wMonth, now.wDay);
    if (dayNumber > 0) {
      int y = 0;
      int m = 0;
      int d = 0;
      DateFromDayNumber(dayNumber + 1, y, m, d);
      now.wYear = static_cast<WORD>(y);
      now.wMonth = static_cast<WORD>(m);
      now.wDay = static_cast<WORD>(d);
    }
    hour -= 24;
  }
  now.wHour = static_cast<WORD>(hour);
  now.wMinute = static_cast<WORD>(minute);
  return b.number;
}
