/*
 * Times the sunrise and sunset solver, the sun bar's update and the temporal clock's text. Each
 * loop steps a made-up clock through the days of 2013, so successive calls work on different
 * inputs. Results pass through DoNotOptimize, so the compiler must keep the work that produces
 * them.
 */
#include <benchmark/benchmark.h>

#include "calendar/day_number.h"
#include "item/item_state.h"
#include "item/update_temporal_clock.h"
#include "settings/settings.h"
#include "sun/sun_times.h"
#include "sun/temporal_clock.h"
#include "calendar/local_time.h"

namespace {

constexpr double TokyoLng = 139.75;
constexpr double TokyoLat = 35.68;

// dayOfYear counts from zero: 0 is 1 January and 364 is 31 December. Adding it to a day number
// leaves the month lengths to DateFromDayNumber.
SYSTEMTIME DayOf2013(int dayOfYear, int hour, int minute) {
  int y = 0, m = 0, d = 0;
  DateFromDayNumber(DayNumberFromDate(2013, 1, 1) + dayOfYear, y, m, d);
  return MakeLocalTime(y, m, d, hour, minute);
}

// One rise and one set per call, a different day of 2013 each time; the
// counter is the solver's average steps per event over the whole year.
void MeasureSunTimes(benchmark::State& state, double lng, double lat) {
  long steps = 0;
  long events = 0;
  int day = 0;
  for (auto _ : state) {
    const SYSTEMTIME now = DayOf2013(day, 0, 0);
    SYSTEMTIME rise{};
    SYSTEMTIME set{};
    SunTimesReport report{};
    ComputeSunTimes(now.wYear, now.wMonth, now.wDay, lng, lat, 0, rise, set, &report);
    benchmark::DoNotOptimize(rise);
    benchmark::DoNotOptimize(set);
    steps += report.rise.steps + report.set.steps;
    events += 2;
    day = (day + 1) % 365;
  }
  state.counters["steps_per_event"] = static_cast<double>(steps) / static_cast<double>(events);
}

void BM_ComputeSunTimes(benchmark::State& state) { MeasureSunTimes(state, TokyoLng, TokyoLat); }
BENCHMARK(BM_ComputeSunTimes);

void BM_UpdateSunBarTimes(benchmark::State& state) {
  int day = 0;
  for (auto _ : state) {
    UpdateSunBarTimes(TheItem.SunBar, DayOf2013(day, 0, 0), TokyoLng, TokyoLat, 0);
    benchmark::DoNotOptimize(SunBarTimes);
    day = (day + 1) % 365;
  }
}
BENCHMARK(BM_UpdateSunBarTimes);

void BM_UpdateTemporalClock(benchmark::State& state) {
  // Start from the defaults, so that the runs with Watokei 1 and 10 differ in that setting alone.
  Settings = DefaultSettings();
  Settings.Watokei = static_cast<int>(state.range(0));
  int minute = 0;
  for (auto _ : state) {
    UpdateTemporalClock(DayOf2013(minute / 1440 % 365, minute / 60 % 24, minute % 60));
    benchmark::DoNotOptimize(TemporalText);
    // 97 shares no factor with 1440, so the steps reach every minute of the day before one
    // repeats. After 15 steps minute is 1455, which is day 1 at 0:15.
    minute += 97;
  }
}
BENCHMARK(BM_UpdateTemporalClock)->Arg(1)->Arg(10);

// The same counter at the edges: polar day and night at North Cape.
void BM_ComputeSunTimesNorthCape(benchmark::State& state) { MeasureSunTimes(state, 25.8, 71.2); }
BENCHMARK(BM_ComputeSunTimesNorthCape);

}  // namespace
