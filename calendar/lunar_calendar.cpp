#include "calendar/lunar_calendar.h"

#include <cstdlib>
#include <cwchar>

#include "calendar/day_number.h"
#include "calendar/lunar_table.h"

LunarMonthEntry LunarMonthTable[LunarMonthTableSize];

NamedDate MakeNamedDate(int year, int month, int day) {
  NamedDate d{};
  d.year = year;
  d.month = month;
  d.day = day;
  return d;
}

int BuildLunarMonthTable(int year) {
  if (year < LunarFirstYear || year > LunarLastYear) return 0;
  for (int i = 0; i < LunarMonthTableSize; ++i) {
    LunarMonthTable[i] = LunarYearTable[year - LunarFirstYear][i];
  }
  return 1;
}

namespace {

int DayNumberOfKey(int key) {
  int year = 0, month = 0, day = 0;
  SplitDateKey(key, year, month, day);
  return DayNumberFromDate(year, month, day);
}

}  // namespace

int GregorianToLunar(NamedDate& date) {
  if (!BuildLunarMonthTable(date.year)) return 0;
  if (date.month < 1 || date.month > 12) return 0;
  const int key = DateKey(date.year, date.month, date.day);
  int found = -1;
  for (int i = 0; i < LunarMonthTableSize && LunarMonthTable[i].start != 0; ++i) {
    if (LunarMonthTable[i].start <= key) found = i;
  }
  if (found < 0) return 0;
  const LunarMonthEntry entry = LunarMonthTable[found];
  const int lunarDay = DayNumberFromDate(date.year, date.month, date.day) - DayNumberOfKey(entry.start) + 1;
  const int lunarYear = std::abs(entry.month) > date.month ? date.year - 1 : date.year;
  date.year = lunarYear;
  date.month = entry.month;
  date.day = lunarDay;
  return 1;
}

int LunarToGregorian(NamedDate& date) {
  // The {0, 0} padding is no month 0.
  if (date.month == 0 || date.month < -12 || date.month > 12) return 0;
  if (!BuildLunarMonthTable(date.year)) return 0;
  int first = 0;
  while (first < LunarMonthTableSize && LunarMonthTable[first].month != 1) ++first;
  int found = -1;
  for (int i = first; i < LunarMonthTableSize; ++i) {
    if (LunarMonthTable[i].month == date.month) {
      found = i;
      break;
    }
  }
  if (found < 0) return 0;
  const long long dayNumber =
      static_cast<long long>(DayNumberOfKey(LunarMonthTable[found].start)) + date.day - 1;
  // A day so far past the month would leave the day-number range.
  if (dayNumber < 1 || dayNumber > 2147483647LL) return 0;
  int y = 0;
  int m = 0;
  int d = 0;
  DateFromDayNumber(static_cast<int>(dayNumber), y, m, d);
  const int key = DateKey(y, m, d);
  if (key == 0) return 0;  // beyond what a key can hold
  date.year = y;
  date.month = m;
  date.day = d;
  return key;
}

int RokuyoIndex(int lunarMonth, int lunarDay) {
  return FloorMod(std::llabs(static_cast<long long>(lunarMonth)) + lunarDay, 6);
}
