/*
 * Converts between calendar dates, serial days and DateKeys, and derives weekdays and the
 * sexagenary cycle from them. Serial days carry the arithmetic, while keys are split into year,
 * month and day before any counting. FloorMod keeps cycle positions non-negative for dates before
 * a cycle's reference point. Callers must watch for 0, which stands for failure in both day
 * numbers and keys.
 */
#include "calendar/day_number.h"

#include <cstdint>

namespace {

const int DaysPerMonth[2][12] = {
    {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
    {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
};
const int DaysBeforeMonth[2][12] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335},
};

}  // namespace

bool IsLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) return 0;
  return DaysPerMonth[IsLeapYear(year) ? 1 : 0][month - 1];
}

int DayNumberFromDate(int year, int month, int day) {
  if (month < 1 || month > 12) return 0;
  // In 64 bits, then checked: a day far past the month must not wrap.
  const std::int64_t p = static_cast<std::int64_t>(year) - 1;
  // 2009-11-15: 365 * 2008 + 502 - 20 + 5 + 304 + 15 = 733726.
  const std::int64_t n = 365 * p + p / 4 - p / 100 + p / 400 +
                         DaysBeforeMonth[IsLeapYear(year) ? 1 : 0][month - 1] + day;
  if (n < INT32_MIN || n > INT32_MAX) return 0;
  return static_cast<int>(n);
}

void DateFromDayNumber(int n, int& year, int& month, int& day) {
  if (n < 1) {
    year = 1;
    month = 1;
    day = 1;
    return;
  }
  const int q = (n - 1) / 146097;
  const int r = n - 1 - 146097 * q;
  int dayOfYear = 0;
  // The last day of a 400-year cycle: r / 36524 would be 4, a fifth century.
  if (r == 146096) {
    year = 400 * q + 400;
    dayOfYear = 365;
  } else {
    const int c = r / 36524;
    const int s = r % 36524;
    const int f = s % 1461;
    const int k = f / 365;
    int offset = k;
    dayOfYear = f % 365;
    // Day 1460 of a four-year group is the leap year's 31 December; 1460 / 365 = 4 would start a
    // fifth year.
    if (k > 3) {
      offset = 3;
      dayOfYear = 365;
    }
    // For n = 733726, q = 5, c = 0, s = 3240 and f = 318, giving 2000 + 8 + 1 = 2009; day 318 is
    // then 15 November.
    year = 400 * q + 100 * c + 4 * (s / 1461) + offset + 1;
  }
  const int kind = IsLeapYear(year) ? 1 : 0;
  int m = 12;
  while (m > 1 && DaysBeforeMonth[kind][m - 1] > dayOfYear) --m;
  month = m;
  day = dayOfYear - DaysBeforeMonth[kind][m - 1] + 1;
}

void SplitDateKey(int key, int& year, int& month, int& day) {
  const int monthDay = FloorMod(key, 10000);
  // Widened first, as subtracting from the lowest int would overflow.
  year = static_cast<int>((static_cast<long long>(key) - monthDay) / 10000 + 2000);
  month = monthDay / 100;
  day = monthDay % 100;
}

int DateKeyOfDay(int dayNumber) {
  int y = 0, m = 0, d = 0;
  DateFromDayNumber(dayNumber, y, m, d);
  return DateKey(y, m, d);
}

bool DayNumberOfKey(int key, int& dayNumber) {
  if (key == 0) return false;
  int y = 0, m = 0, d = 0;
  SplitDateKey(key, y, m, d);
  // DaysInMonth is 0 for a month outside 1..12, so this refuses bad months too.
  if (d < 1 || d > DaysInMonth(y, m)) return false;
  dayNumber = DayNumberFromDate(y, m, d);
  return true;
}

int FloorMod(long long n, int m) {
  const auto r = static_cast<int>(n % m);
  return r < 0 ? r + m : r;
}

int WeekdayOfDayNumber(int dayNumber) { return FloorMod(dayNumber, 7); }

int SexagenaryIndex(int year, int month, int day) {
  std::int64_t n = 0;
  if (month != 0 && day != 0) {
    n = static_cast<std::int64_t>(DayNumberFromDate(year, month, day)) - 733726;  // 2009-11-15, 甲子
  } else {
    n = static_cast<std::int64_t>(year) - 1984;  // 甲子 year
  }
  // The day before a 甲子 has n = -1: branch 11, stem 9, packed as 155.
  return FloorMod(n, 12) + 16 * FloorMod(n, 10);
}
