#pragma once
#include <cstdint>

#include "calendar/lunar_calendar.h"

// The Gregorian years the lunar table covers; every range check of the lunar
// calendar follows these two.
constexpr int LunarFirstYear = 1900;
constexpr int LunarLastYear = 2100;
constexpr int LunarYearCount = LunarLastYear - LunarFirstYear + 1;

// A year's row in eight bytes: its first month, the months after it as they
// follow (the next number, or the leap month of the one before), and which
// of them are 30 days long.
struct LunarRowCode {
  std::int32_t firstStart;  // DateKey of the first month's first day
  std::uint16_t longMonths;  // bit i: month i lasts 30 days (else 29)
  std::int8_t firstMonth;   // negative: a leap month
  std::uint8_t countAndLeap;  // entries (low four bits); the leap month's entry, 0 for none
};
static_assert(sizeof(LunarRowCode) == 8, "eight bytes a year");

// The row from its parts; lengths has a letter per month but the last: L
// for 30 days, S for 29.
constexpr LunarRowCode LunarRow(int firstStart, int firstMonth, int leap, const char* lengths) {
  unsigned bits = 0;
  int n = 0;
  for (; lengths[n] != '\0'; ++n) {
    if (lengths[n] == 'L') bits |= 1u << n;
  }
  return {firstStart, static_cast<std::uint16_t>(bits), static_cast<std::int8_t>(firstMonth),
          static_cast<std::uint8_t>((n + 1) | (leap << 4))};
}

extern const LunarRowCode LunarYearTable[LunarYearCount];

// The row of year LunarFirstYear + y as {start, month} entries, {0, 0} after
// the last; with days, each month's first day as a day number (0 after the
// last) as well.
void LunarTableRow(int y, LunarMonthEntry (&row)[LunarMonthTableSize]);
void LunarTableRow(int y, LunarMonthEntry (&row)[LunarMonthTableSize], int (&days)[LunarMonthTableSize]);
