/*
 * Times the conversions between Gregorian dates, day numbers and lunar dates. Each loop moves its
 * input on after a call and hands the result to DoNotOptimize, so the compiler cannot drop the
 * work. Most loops stay within a narrow range of dates, while the shuffled one walks the days of
 * ShuffledTableDays after converting each of them once.
 */
#include <benchmark/benchmark.h>

#include "calendar/day_number.h"
#include "calendar/lunar_calendar.h"
#include "tests/bench/shuffled_days.h"

namespace {

void BM_DayNumberFromDate(benchmark::State& state) {
  int day = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(DayNumberFromDate(2025, 7, day));
    day = day % 28 + 1;
  }
}
BENCHMARK(BM_DayNumberFromDate);

void BM_DateFromDayNumber(benchmark::State& state) {
  int n = 739000;
  for (auto _ : state) {
    int y = 0, m = 0, d = 0;
    DateFromDayNumber(n, y, m, d);
    benchmark::DoNotOptimize(y + m + d);
    n = n == 740000 ? 739000 : n + 1;
  }
}
BENCHMARK(BM_DateFromDayNumber);

void BM_GregorianToLunar(benchmark::State& state) {
  int day = 1;
  for (auto _ : state) {
    // Built anew in each pass, so the conversion starts from a Gregorian date whatever the call
    // before left in it.
    NamedDate date = MakeNamedDate(2025, 7, day);
    benchmark::DoNotOptimize(GregorianToLunar(date));
    benchmark::DoNotOptimize(date.day);
    day = day % 28 + 1;
  }
}
BENCHMARK(BM_GregorianToLunar);

void BM_GregorianToLunarShuffled(benchmark::State& state) {
  const std::vector<TableDay> days = ShuffledTableDays();
  for (const TableDay& d : days) {  // every year's index built
    NamedDate date = MakeNamedDate(d.year, d.month, d.day);
    GregorianToLunar(date);
  }
  std::size_t i = 0;
  for (auto _ : state) {
    NamedDate date = MakeNamedDate(days[i].year, days[i].month, days[i].day);
    benchmark::DoNotOptimize(GregorianToLunar(date));
    benchmark::DoNotOptimize(date.day);
    // Wraps by comparison, without a division in the timed loop. days[i] is read first, so the
    // list must not be empty.
    i = i + 1 == days.size() ? 0 : i + 1;
  }
}
BENCHMARK(BM_GregorianToLunarShuffled);

void BM_LunarToGregorian(benchmark::State& state) {
  int day = 1;
  for (auto _ : state) {
    NamedDate date = MakeNamedDate(2025, -6, day);
    benchmark::DoNotOptimize(LunarToGregorian(date));
    day = day % 29 + 1;
  }
}
BENCHMARK(BM_LunarToGregorian);

}  // namespace
