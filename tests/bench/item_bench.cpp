/*
 * Times the refresh, the list rebuild and the painting of the item, which work on state shared by
 * the whole process. Each benchmark therefore calls Fresh before its own setup, so that it does
 * not depend on which ones ran earlier. The paint benchmarks finish the item's creation and
 * refresh it once outside the loop, so only painting is timed.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "tests/bench/item_fixture.h"
#include "item/fixed_measure.h"
#include "item/item_creation.h"
#include "item/item_state.h"
#include "item/paint_item.h"
#include "item/rebuild_list.h"
#include "item/refresh_item.h"
#include "settings/settings.h"
#include "sun/temporal_clock.h"
#include "calendar/local_time.h"

namespace {


void BM_RefreshItemIdle(benchmark::State& state) {
  Fresh();
  const SYSTEMTIME now = MakeLocalTime(2025, 7, 15, 10, 30);
  int cyp = 0;
  RefreshItem(now, cyp);  // the first refresh of the day does the work
  for (auto _ : state) {
    benchmark::DoNotOptimize(RefreshItem(now, cyp));
  }
}
BENCHMARK(BM_RefreshItemIdle);

void BM_RebuildListMap(benchmark::State& state) {
  Fresh();
  FillHolidays(2025);
  FillHolidays(2026);
  // RebuildListMap takes no argument; the day to build for has to be in TheItem beforehand.
  TheItem.LocalNow = MakeLocalTime(2025, 7, 15, 0, 0);
  for (auto _ : state) {
    RebuildListMap();
    benchmark::DoNotOptimize(ListMapSize(ListMap));
  }
  state.counters["entries"] = static_cast<double>(ListMapSize(ListMap));
}
BENCHMARK(BM_RebuildListMap)->Unit(benchmark::kMicrosecond);

PaintInput Input(const SYSTEMTIME& now) {
  // Reads ItemHeight at each call, so the rectangle follows the height the setup left in Settings.
  return PaintInput{RECT{0, 0, 240, Settings.ItemHeight}, 240, now, FontDesc{L"", 128, 18}, nullptr,
                    nullptr};
}

void BM_PaintItemDefaults(benchmark::State& state) {
  Fresh();
  FillHolidays(2025);
  FillHolidays(2026);
  const SYSTEMTIME now = MakeLocalTime(2025, 7, 15, 10, 30);
  FinishItemCreation(1, now);
  int cyp = 0;
  RefreshItem(now, cyp);
  std::size_t records = 0;
  for (auto _ : state) {
    // A new list in each pass keeps records from piling up; its allocations are part of the
    // measured time.
    PaintList list;
    PaintItem(Input(now), FixedMeasurer(), list);
    records = list.records.size();
    benchmark::DoNotOptimize(list.records.data());
  }
  state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(BM_PaintItemDefaults)->Unit(benchmark::kMicrosecond);

void BM_PaintItemEverydayList9999(benchmark::State& state) {
  Fresh();
  Settings.Everyday = 1;
  Settings.List = 9999;
  const SYSTEMTIME now = MakeLocalTime(2025, 7, 15, 10, 30);
  FinishItemCreation(1, now);
  // Set after FinishItemCreation, so that the creation cannot replace it, and before the refresh
  // and the painting.
  Settings.ItemHeight = 320;  // the screen, not the 120 000 pixels the rule gives
  int cyp = 0;
  RefreshItem(now, cyp);
  for (auto _ : state) {
    PaintList list;
    PaintItem(Input(now), FixedMeasurer(), list);
    benchmark::DoNotOptimize(list.records.data());
  }
}
BENCHMARK(BM_PaintItemEverydayList9999)->Unit(benchmark::kMicrosecond);

}  // namespace
