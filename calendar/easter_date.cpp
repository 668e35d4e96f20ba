/*
 * Computes Easter Sunday from the year alone, writing month and day into the caller's record and
 * leaving its year as it was.
 */
#include "calendar/annual_events.h"

#include "calendar/day_number.h"

namespace {

// Taking the floored remainder off first makes the division exact, so negative values round down.
long long FloorDiv(long long n, int m) { return (n - FloorMod(n, m)) / m; }

}  // namespace

int EasterDate(NamedDate& date) {
  // The anonymous Gregorian computus; floors keep it defined for any year.
  const long long y = date.year;
  const long long a = FloorMod(y, 19);
  const long long b = FloorDiv(y, 100);
  const long long c = FloorMod(y, 100);
  const long long d = FloorDiv(b, 4);
  const long long e = FloorMod(b, 4);
  const long long f = FloorDiv(b + 8, 25);
  const long long g = FloorDiv(b - f + 1, 3);
  const long long h = FloorMod(19 * a + b - d - g + 15, 30);
  // c is 0..99, so plain division already floors.
  const long long i = c / 4;
  const long long k = c % 4;
  const long long l = FloorMod(32 + 2 * e + 2 * i - h - k, 7);
  const long long m = (a + 11 * h + 22 * l) / 451;
  // For 2024, h = 4, l = 5 and m = 0 give n = 123: month 3, day 30 + 1 = 31.
  const long long n = h + l - 7 * m + 114;
  date.month = static_cast<int>(n / 31);
  date.day = static_cast<int>(n % 31 + 1);
  return DateKey(date.year, date.month, date.day);
}
