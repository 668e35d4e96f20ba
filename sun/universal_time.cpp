#include "sun/universal_time.h"

#include <cmath>

#include "calendar/day_number.h"
#include "sun/delta_t.h"

namespace {
// Day number of 2000-01-01, whose 12:00 UT is J2000.0.
constexpr int Day2000 = 730120;
constexpr double JstDays = 9.0 / 24;
}  // namespace

double JstMidnightUt(int year, int month, int day) {
  return static_cast<double>(DayNumberFromDate(year, month, day) - Day2000) - 0.5 - JstDays;
}

bool JstMomentOf(double ut, JstMoment& out) {
  if (!(std::fabs(ut) < 3.0e6)) return false;
  // Whole minutes first, so that the date and the minute agree.
  const double minutes = std::floor((ut + 0.5 + JstDays) * 1440);
  const long long m = static_cast<long long>(minutes);
  const long long days = m >= 0 ? m / 1440 : -((-m + 1439) / 1440);
  const int n = static_cast<int>(days) + Day2000;
  if (n < 1) return false;
  DateFromDayNumber(n, out.year, out.month, out.day);
  out.minute = static_cast<int>(m - days * 1440);
  return true;
}

double TerrestrialTime(double ut) { return ut + DeltaTSeconds(ut) / 86400; }
