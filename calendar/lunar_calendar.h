#pragma once
#include "calendar/named_date.h"

// The old lunisolar calendar for the years of the lunar table (lunar_table.h),
// from built-in month starts.

struct LunarMonthEntry {
  int start;  // DateKey of the month's first day
  int month;  // 1..12, negative for a leap month; 0 after the last entry
};

constexpr int LunarMonthTableSize = 15;
extern LunarMonthEntry LunarMonthTable[LunarMonthTableSize];

// Fills LunarMonthTable with the months of that Gregorian year; 0 (table
// unchanged) outside LunarFirstYear..LunarLastYear.
int BuildLunarMonthTable(int year);

// In: a Gregorian date. Out: lunar year, month, day. 0 and unchanged on failure.
int GregorianToLunar(NamedDate& date);

// In: a lunar date. Out: the Gregorian date; returns its DateKey, or 0 and
// leaves the record unchanged (also for a day past the month's length or a
// leap month the year does not have).
int LunarToGregorian(NamedDate& date);

// 29 or 30, the days of that lunar month (negative: leap); 0 when the year
// has no such month in the table.
int LunarMonthLength(int year, int month);

// The month number 1..12 the year's leap month follows, or 0.
int LunarLeapMonth(int year);

// 0..5 = 大安, 赤口, 先勝, 友引, 先負, 仏滅, from (|month| + day) mod 6.
int RokuyoIndex(int lunarMonth, int lunarDay);
