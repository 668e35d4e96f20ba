#include <benchmark/benchmark.h>

#include <vector>

#include "calendar/rekichu.h"
#include "calendar/rekichu_events.h"
#include "calendar/seasonal_points.h"
#include "moon/moon_phase.h"
#include "moon/moon_rise_set.h"

namespace {

// The 72 候 of a year, a different year each call (no cache hit).
void BM_KouOfAYear(benchmark::State& state) {
  int year = 1900;
  for (auto _ : state) {
    benchmark::DoNotOptimize(KouDateKey(year, 0));
    year = year == 2100 ? 1900 : year + 1;
  }
}
BENCHMARK(BM_KouOfAYear);

// A month of the list's 暦注 with every flag: what the item's month cache
// pays once a month (the years' 候 already cached).
void BM_RekichuMonthAllFlags(benchmark::State& state) {
  int month = 1;
  for (auto _ : state) {
    ComputedEvents out;
    AddRekichuEvents(2026, month, RekichuAllFlags, out);
    benchmark::DoNotOptimize(out.data());
    month = month % 12 + 1;
  }
}
BENCHMARK(BM_RekichuMonthAllFlags);

void BM_PrincipalPhaseOfDay(benchmark::State& state) {
  int day = 1;
  for (auto _ : state) {
    int minute = 0;
    benchmark::DoNotOptimize(PrincipalPhaseOfDay(2026, 1, day, minute));
    day = day % 31 + 1;
  }
}
BENCHMARK(BM_PrincipalPhaseOfDay);

void BM_MoonRiseSetTokyo(benchmark::State& state) {
  int day = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(MoonRiseSetOfDay(2026, 1, day, 35.68, 139.75, 0));
    day = day % 31 + 1;
  }
}
BENCHMARK(BM_MoonRiseSetTokyo);

}  // namespace
