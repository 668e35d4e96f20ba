#include "calendar/lunar_calendar.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "calendar/day_number.h"
#include "calendar/lunar_table.h"

LunarMonthEntry LunarMonthTable[LunarMonthTableSize];

int BuildLunarMonthTable(int year) {
  if (year < LunarFirstYear || year > LunarLastYear) return 0;
  for (int i = 0; i < LunarMonthTableSize; ++i) {
    LunarMonthTable[i] = LunarYearTable[year - LunarFirstYear][i];
  }
  return 1;
}

namespace {

// What the conversions look up in a table year, worked out from the table
// itself the first time the year is asked for.
struct LunarYearIndex {
  bool built;
  int count;                          // entries before the {0, 0} padding
  int startDay[LunarMonthTableSize];  // day number of each month's first day
  signed char ofMonth[25];            // [m + 12]: the entry LunarToGregorian takes, or -1
};

// One entry of a month as GregorianToLunar's quick path writes it: the
// lunar year and month lie as the date's year and month do.
struct LunarMonthPart {
  int year;
  int month;
  int before;  // lunar day = day - before
  int limit;   // part 0: the day of the month part 1 starts, 32 when none;
               // part 1: the last day it covers (the month's last, or the day
               // before a third month starts), 0 sending every day to the full search
};
static_assert(offsetof(NamedDate, month) == offsetof(NamedDate, year) + sizeof(int), "year, month");

// A Gregorian month: the entry in progress on day 1 and at most one entry
// starting later in the month.
struct LunarMonthSpan {
  LunarMonthPart part[2];
};

// Zero until a year is built: no span's length lets a day through before.
// The item and the tool convert on one thread; nothing here is shared further.
// (The DLL's compiler, given a section a variable, would store them zero by
// zero in the file: this file is built without, see CMakeLists.txt.)
LunarYearIndex YearIndex[LunarYearCount];
// [year][month]: sixteen a year, month 0 and 13..15 left empty, so that
// finding the month is a shift.
LunarMonthSpan MonthSpans[LunarYearCount][16];

// Kept out of line: it runs once a year of the table, and inlined it would
// weigh on every conversion.
[[gnu::noinline]] const LunarYearIndex& BuildYear(int y) {
  LunarYearIndex& yi = YearIndex[y];
  if (yi.built) return yi;
  const int year = LunarFirstYear + y;
  const LunarMonthEntry* row = LunarYearTable[y];
  int count = 0;
  while (count < LunarMonthTableSize && row[count].start != 0) ++count;
  yi.count = count;
  bool ascending = true;
  for (int i = 0; i < LunarMonthTableSize; ++i) {
    // The padding's key 0 gives day 0.
    yi.startDay[i] = 0;
    DayNumberOfKey(row[i].start, yi.startDay[i]);
  }
  for (int i = 1; i < count; ++i) {
    if (row[i - 1].start >= row[i].start) ascending = false;
  }
  // From the first month 1 on, the first entry of each month number (the
  // padding's month 0 is never asked for).
  int first = 0;
  while (first < LunarMonthTableSize && row[first].month != 1) ++first;
  for (signed char& e : yi.ofMonth) e = -1;
  for (int i = LunarMonthTableSize - 1; i >= first; --i) {
    const int m = row[i].month;
    if (m >= -12 && m <= 12) yi.ofMonth[m + 12] = static_cast<signed char>(i);
  }
  for (int m = 1; m <= 12 && ascending; ++m) {
    LunarMonthSpan& span = MonthSpans[y][m];
    const int firstKey = DateKey(year, m, 1);
    const int length = DaysInMonth(year, m);
    int e = -1;
    while (e + 1 < count && row[e + 1].start <= firstKey) ++e;
    if (e < 0) continue;  // before the table's first month: the full search says so
    int later = 0;
    for (int i = e + 1; i < count && row[i].start <= DateKey(year, m, length); ++i) ++later;
    const int monthDay = DayNumberFromDate(year, m, 1);
    const int entries[2] = {e, later >= 1 ? e + 1 : e};
    for (int k = 0; k < 2; ++k) {
      const int i = entries[k];
      span.part[k].year = std::abs(row[i].month) > m ? year - 1 : year;
      span.part[k].month = row[i].month;
      span.part[k].before = yi.startDay[i] - monthDay;
    }
    span.part[0].limit = later >= 1 ? yi.startDay[e + 1] - monthDay + 1 : 32;
    // Two months begin within it (a 29-day month inside a 31-day one): the
    // days of the third go to the full search, a day or two.
    span.part[1].limit = later >= 2 ? yi.startDay[e + 2] - monthDay : length;
  }
  yi.built = true;
  return yi;
}

// Every case: outside the table, days past their month, a year's first call.
[[gnu::noinline]] int GregorianToLunarAnyDay(NamedDate& date) {
  if (date.year < LunarFirstYear || date.year > LunarLastYear) return 0;
  if (date.month < 1 || date.month > 12) return 0;
  const LunarMonthEntry* row = LunarYearTable[date.year - LunarFirstYear];
  const LunarYearIndex& yi = BuildYear(date.year - LunarFirstYear);
  const int key = DateKey(date.year, date.month, date.day);
  int found = -1;
  for (int i = 0; i < yi.count; ++i) {
    if (row[i].start <= key) found = i;
  }
  if (found < 0) return 0;
  const int lunarMonth = row[found].month;
  const int lunarDay = DayNumberFromDate(date.year, date.month, date.day) - yi.startDay[found] + 1;
  date.year = std::abs(lunarMonth) > date.month ? date.year - 1 : date.year;
  date.month = lunarMonth;
  date.day = lunarDay;
  return 1;
}

}  // namespace

int GregorianToLunar(NamedDate& date) {
  // Unsigned and pointer-wide from the start: the range checks and the
  // addressing then need no widening.
  const std::size_t y = static_cast<unsigned>(date.year - LunarFirstYear);
  const std::size_t m = static_cast<unsigned>(date.month);
  if (y >= LunarYearCount || m >= 16) return GregorianToLunarAnyDay(date);
  const LunarMonthSpan* span = &MonthSpans[0][0] + (y * 16 + m);
  const int day = date.day;
  if (static_cast<unsigned>(day) - 1u >= static_cast<unsigned>(span->part[1].limit)) {
    return GregorianToLunarAnyDay(date);
  }
  // Both candidates first: the choice is then a conditional move, not a
  // branch or an index computed from a flag.
  const LunarMonthPart* early = span->part;
  const LunarMonthPart* late = span->part + 1;
  const LunarMonthPart* part = day >= early->limit ? late : early;
  const int lunarDay = day - part->before;  // read before the stores, which may alias it
  std::uint64_t yearMonth = 0;
  std::memcpy(&yearMonth, &part->year, sizeof yearMonth);
  std::memcpy(&date.year, &yearMonth, sizeof yearMonth);
  date.day = lunarDay;
  return 1;
}

int LunarToGregorian(NamedDate& date) {
  // The {0, 0} padding is no month 0.
  if (date.month == 0 || date.month < -12 || date.month > 12) return 0;
  if (date.year < LunarFirstYear || date.year > LunarLastYear) return 0;
  const LunarYearIndex& yi = YearIndex[date.year - LunarFirstYear].built
                                 ? YearIndex[date.year - LunarFirstYear]
                                 : BuildYear(date.year - LunarFirstYear);
  const int found = yi.ofMonth[date.month + 12];
  if (found < 0) return 0;
  const long long dayNumber = static_cast<long long>(yi.startDay[found]) + date.day - 1;
  // A day so far past the month would leave the day-number range.
  if (dayNumber < 1 || dayNumber > 2147483647LL) return 0;
  int y = 0;
  int m = 0;
  int d = 0;
  DateFromDayNumber(static_cast<int>(dayNumber), y, m, d);
  const int key = DateKey(y, m, d);
  if (key == 0) return 0;  // beyond what a key can hold
  // A day the month does not have (a 30th of a 29-day month, a day 0) would
  // land in a neighbouring month: only a date that converts back is one.
  // Past the table's last day the month's end is unknown, and only the 29
  // days every month has are sure.
  NamedDate back = MakeNamedDate(y, m, d);
  if (y > LunarLastYear) {
    if (date.day < 1 || date.day > 29) return 0;
  } else if (!GregorianToLunar(back) || back.year != date.year || back.month != date.month ||
             back.day != date.day) {
    return 0;
  }
  date.year = y;
  date.month = m;
  date.day = d;
  return key;
}

int RokuyoIndex(int lunarMonth, int lunarDay) {
  return FloorMod(std::llabs(static_cast<long long>(lunarMonth)) + lunarDay, 6);
}

int LunarMonthLength(int year, int month) {
  NamedDate first = MakeNamedDate(year, month, 1);
  if (!LunarToGregorian(first)) return 0;
  NamedDate last = MakeNamedDate(year, month, 30);
  return LunarToGregorian(last) ? 30 : 29;
}

int LunarLeapMonth(int year) {
  for (int m = 1; m <= 12; ++m) {
    if (LunarMonthLength(year, -m) != 0) return m;
  }
  return 0;
}
