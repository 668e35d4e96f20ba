#include "calendar/lunar_calendar.h"

#include <atomic>
#include <cstdlib>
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

// What the conversions look up in a table year, worked out once from the
// table itself.
struct LunarYearIndex {
  int count;                             // entries before the {0, 0} padding
  bool ascending;                        // month starts in order (the quick search needs it)
  int startDay[LunarMonthTableSize];     // day number of each month's first day
  unsigned char before[13];              // [m]: entries that start before day 1 of month m
  int monthDay[13];                      // [m]: day number of day 1 of month m
  signed char ofMonth[25];               // [m + 12]: the entry LunarToGregorian takes, or -1
};

struct LunarIndex {
  LunarYearIndex years[LunarYearCount];
};

// Kept out of line: it runs once, and inlined it would weigh on every conversion.
[[gnu::noinline]] void BuildIndex(LunarIndex& index) {
  for (int y = 0; y < LunarYearCount; ++y) {
    const LunarMonthEntry* row = LunarYearTable[y];
    LunarYearIndex& yi = index.years[y];
    int count = 0;
    while (count < LunarMonthTableSize && row[count].start != 0) ++count;
    yi.count = count;
    yi.ascending = true;
    for (int i = 0; i < LunarMonthTableSize; ++i) {
      // The padding's key 0 gives day 0.
      yi.startDay[i] = 0;
      DayNumberOfKey(row[i].start, yi.startDay[i]);
    }
    for (int i = 1; i < count; ++i) {
      if (row[i - 1].start >= row[i].start) yi.ascending = false;
    }
    for (int m = 1; m <= 12; ++m) {
      const int first = DateKey(LunarFirstYear + y, m, 1);
      int n = 0;
      while (n < count && row[n].start < first) ++n;
      yi.before[m] = static_cast<unsigned char>(n);
      yi.monthDay[m] = DayNumberFromDate(LunarFirstYear + y, m, 1);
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
  }
}

// The index once it is built: the conversions' quick paths read it, the
// slow paths build it.
std::atomic<const LunarIndex*> ReadyIndex{nullptr};

const LunarIndex& Index() {
  // On the heap, built in place: as a static it would be stored whole in
  // the DLL's file, and on the stack it would be a third of a small thread's.
  static const LunarIndex* const index = [] {
    auto* built = new LunarIndex();
    BuildIndex(*built);
    return built;
  }();
  ReadyIndex.store(index, std::memory_order_release);
  return *index;
}

// Every case: outside the table, days past their month, the first call.
[[gnu::noinline]] int GregorianToLunarAnyDay(NamedDate& date) {
  if (date.year < LunarFirstYear || date.year > LunarLastYear) return 0;
  if (date.month < 1 || date.month > 12) return 0;
  const LunarMonthEntry* row = LunarYearTable[date.year - LunarFirstYear];
  const LunarYearIndex& yi = Index().years[date.year - LunarFirstYear];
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
  const int year = date.year;
  const int month = date.month;
  const int day = date.day;
  const LunarIndex* index = ReadyIndex.load(std::memory_order_acquire);
  if (index == nullptr || year < LunarFirstYear || year > LunarLastYear || month < 1 || month > 12 ||
      day < 1 || day > 31) {
    return GregorianToLunarAnyDay(date);
  }
  const LunarYearIndex& yi = index->years[year - LunarFirstYear];
  if (!yi.ascending) return GregorianToLunarAnyDay(date);
  // A day within its month: its key and day number need no range checks, and
  // only that month's starts are left to pass.
  const LunarMonthEntry* row = LunarYearTable[year - LunarFirstYear];
  const int key = (year - 2000) * 10000 + month * 100 + day;
  int i = yi.before[month];
  while (i < yi.count && row[i].start <= key) ++i;
  if (i == 0) return 0;
  const int lunarMonth = row[i - 1].month;
  date.year = std::abs(lunarMonth) > month ? year - 1 : year;
  date.month = lunarMonth;
  date.day = yi.monthDay[month] + day - yi.startDay[i - 1];
  return 1;
}

int LunarToGregorian(NamedDate& date) {
  // The {0, 0} padding is no month 0.
  if (date.month == 0 || date.month < -12 || date.month > 12) return 0;
  if (date.year < LunarFirstYear || date.year > LunarLastYear) return 0;
  const LunarIndex* ready = ReadyIndex.load(std::memory_order_acquire);
  const LunarYearIndex& yi = (ready != nullptr ? *ready : Index()).years[date.year - LunarFirstYear];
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
