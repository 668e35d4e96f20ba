/*
 * Unpacks a packed year row month by month, advancing a Gregorian date and a day number by the
 * same 29 or 30 days so that both name the same day. The shorter overload drops the day numbers. y
 * must lie in 0..LunarYearCount - 1.
 */
#include "calendar/day_number.h"
#include "calendar/lunar_table.h"

void LunarTableRow(int y, LunarMonthEntry (&row)[LunarMonthTableSize]) {
  int days[LunarMonthTableSize];
  LunarTableRow(y, row, days);
}

void LunarTableRow(int y, LunarMonthEntry (&row)[LunarMonthTableSize], int (&days)[LunarMonthTableSize]) {
  const LunarRowCode& code = LunarYearTable[y];
  const int count = code.countAndLeap & 15;
  const int leap = code.countAndLeap >> 4;
  int month = code.firstMonth;
  // The first day of each month as a Gregorian date, stepped a month on.
  const int key = code.firstStart;
  // Rounds down for dates before 2000: key -8769 (31 December 1999) gives -1, where plain division
  // would give 0.
  int year = 2000 + (key >= 0 ? key / 10000 : -((-key + 9999) / 10000));
  int gMonth = (key - (year - 2000) * 10000) / 100;
  int gDay = key - (year - 2000) * 10000 - gMonth * 100;
  int dayNumber = 0;
  DayNumberOfKey(key, dayNumber);
  row[0] = {key, month};
  days[0] = dayNumber;
  for (int i = 1; i < LunarMonthTableSize; ++i) {
    if (i >= count) {
      row[i] = {0, 0};
      days[i] = 0;
      continue;
    }
    const int length = (code.longMonths >> (i - 1) & 1u) != 0 ? 30 : 29;
    dayNumber += length;
    days[i] = dayNumber;
    gDay += length;
    // Thirty days can cross two month ends: 30 January + 30 is 60, then 29, then 1 March in a
    // common year.
    for (int inMonth = DaysInMonth(year, gMonth); gDay > inMonth; inMonth = DaysInMonth(year, gMonth)) {
      gDay -= inMonth;
      if (++gMonth > 12) {
        gMonth = 1;
        ++year;
      }
    }
    const int number = month < 0 ? -month : month;
    // A leap of 0 never matches, as i starts at 1. After leap month -4 comes 5, after 12 comes 1.
    month = i == leap ? -number : number % 12 + 1;
    row[i] = {DateKey(year, gMonth, gDay), month};
  }
}
