// sorvel_counts NAME: sets up one operation, then calls it many times inside
// CountedLoop, the only function callgrind collects in (scripts/perf.sh runs
// it with --toggle-collect=CountedLoop). Prints the number of calls; the
// instructions per call are the operation's own function's inclusive count
// within the loop over that number.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "tests/bench/item_fixture.h"
#include "tests/bench/shuffled_days.h"
#include "calendar/day_number.h"
#include "calendar/local_time.h"
#include "calendar/lunar_calendar.h"
#include "calendar/lunar_table.h"
#include "events/event_file.h"
#include "item/fixed_measure.h"
#include "item/item_state.h"
#include "item/item_creation.h"
#include "item/paint_item.h"
#include "item/rebuild_list.h"
#include "item/refresh_item.h"
#include "settings/settings.h"
#include "sun/sun_times.h"
#include "sun/temporal_clock.h"

extern "C" __attribute__((noinline)) void CountedLoop(void (*step)(int), int runs) {
  for (int i = 0; i < runs; ++i) step(i);
}

namespace {

volatile int Sink = 0;


std::vector<TableDay> ShuffledDays;

void StepGregorianToLunar(int i) {
  const TableDay& d = ShuffledDays[static_cast<std::size_t>(i) % ShuffledDays.size()];
  NamedDate date = MakeNamedDate(d.year, d.month, d.day);
  Sink = GregorianToLunar(date) + date.day;
}

void StepGregorianToLunarJuly(int i) {
  NamedDate date = MakeNamedDate(2025, 7, i % 28 + 1);
  Sink = GregorianToLunar(date) + date.day;
}

void StepLunarToGregorian(int i) {
  NamedDate date = MakeNamedDate(2025, -6, i % 29 + 1);
  Sink = LunarToGregorian(date);
}

struct Day {
  int year, month, day;
};
std::vector<Day> Days2013;

void StepComputeSunTimes(int i) {
  const Day& d = Days2013[static_cast<std::size_t>(i) % Days2013.size()];
  SYSTEMTIME rise{};
  SYSTEMTIME set{};
  ComputeSunTimes(d.year, d.month, d.day, 139.75, 35.68, 0, rise, set);
  Sink = rise.wMinute + set.wMinute;
}

SYSTEMTIME Now{};
int Cyp = 0;

void StepRefreshIdle(int) { Sink = RefreshItem(Now, Cyp).invalidate ? 1 : 0; }

// Minutes within one temporal segment: the sun bar is redrawn each minute,
// the temporal text holds.
std::vector<SYSTEMTIME> Minutes;

void StepRefreshMinute(int i) {
  Sink = RefreshItem(Minutes[static_cast<std::size_t>(i) % Minutes.size()], Cyp).invalidate ? 1 : 0;
}

void StepRebuildListMap(int) {
  RebuildListMap();
  Sink = static_cast<int>(ListMapSize(ListMap));
}

PaintInput Input() {
  return PaintInput{RECT{0, 0, 240, Settings.ItemHeight}, 240, Now, FontDesc{L"", 128, 18}, nullptr,
                    nullptr};
}

void StepPaintDefaults(int) {
  PaintList list;
  PaintItem(Input(), FixedMeasurer(), list);
  Sink = static_cast<int>(list.records.size());
}

// The day a phone lives: the example holiday, user and every-year files in
// the data folder, a refresh every two seconds from midnight to midnight.
void UseExampleFiles() {
  const char* folder = SORVEL_SOURCE_DIR "/docs/examples";
  std::size_t i = 0;
  for (; folder[i] != '\0' && i + 1 < sizeof Settings.DataFolder / sizeof(wchar_t); ++i) {
    Settings.DataFolder[i] = static_cast<wchar_t>(folder[i]);
  }
  Settings.DataFolder[i] = L'\0';
}

std::vector<SYSTEMTIME> Day2s;
int Invalidations = 0;

void StepRefreshDay(int i) {
  if (RefreshItem(Day2s[static_cast<std::size_t>(i)], Cyp).invalidate) ++Invalidations;
}

void SetupDay() {
  Fresh();
  UseExampleFiles();
  // The item was made the evening before; the day begins at its midnight.
  const SYSTEMTIME evening = MakeLocalTime(2025, 7, 14, 23, 59);
  FinishItemCreation(1, evening);
  RefreshItem(evening, Cyp);
  for (int s = 0; s < 24 * 3600; s += 2) {
    SYSTEMTIME t = MakeLocalTime(2025, 7, 15, s / 3600, s / 60 % 60);
    t.wSecond = static_cast<WORD>(s % 60);
    Day2s.push_back(t);
  }
}

void StepRebuildExample(int) {
  RebuildListMap();
  Sink = static_cast<int>(ListMapSize(ListMap));
}

void SetupRebuildExample() {
  Fresh();
  UseExampleFiles();
  TheItem.LocalNow = MakeLocalTime(2025, 7, 15, 0, 0);
  FinishItemCreation(1, TheItem.LocalNow);  // reads the holiday and user files
  RebuildListMap();  // the day's first build
}

// The first build of a process: nothing before it but the item's creation.
void SetupRebuildCold() {
  Fresh();
  UseExampleFiles();
  TheItem.LocalNow = MakeLocalTime(2025, 7, 15, 0, 0);
  LoadEventFile(Settings.DataFolder, 2025, EventFileHoliday, HolidayMap);
  LoadEventFile(Settings.DataFolder, 2026, EventFileHoliday, HolidayMap);
  LoadEventFile(Settings.DataFolder, 2025, EventFileUser, UserMap);
  LoadEventFile(Settings.DataFolder, 2026, EventFileUser, UserMap);
}

struct Operation {
  const char* name;
  int runs;
  void (*setup)();
  void (*step)(int);
};

// The conversions build their index of a table year on its first use.
void SetupLunar() {
  ShuffledDays = ShuffledTableDays();
  for (const TableDay& d : ShuffledDays) {
    NamedDate date = MakeNamedDate(d.year, d.month, d.day);
    GregorianToLunar(date);
  }
  StepLunarToGregorian(0);
}

void SetupSun() {
  for (int n = 0; n < 365; ++n) {
    Day d{};
    DateFromDayNumber(DayNumberFromDate(2013, 1, 1) + n, d.year, d.month, d.day);
    Days2013.push_back(d);
  }
}

void SetupIdle() {
  Fresh();
  Now = MakeLocalTime(2025, 7, 15, 10, 30);
  RefreshItem(Now, Cyp);  // the first refresh of the day does the work
}

void SetupMinute() {
  Fresh();
  // Walk on from 10:30 to a refresh that leaves the temporal text valid for
  // at least two more minutes; those minutes are the ones counted.
  for (int t = 10 * 60 + 30; t < 24 * 60 && Minutes.empty(); ++t) {
    RefreshItem(MakeLocalTime(2025, 7, 15, t / 60, t % 60), Cyp);
    for (int u = t + 1; u < TemporalValidUntil && TemporalValidUntil - t > 2; ++u) {
      Minutes.push_back(MakeLocalTime(2025, 7, 15, u / 60, u % 60));
    }
  }
}

void SetupRebuild() {
  Fresh();
  FillHolidays(2025);
  FillHolidays(2026);
  TheItem.LocalNow = MakeLocalTime(2025, 7, 15, 0, 0);
  RebuildListMap();  // the day's first build; the lunar index is made once a process
}

void SetupPaint() {
  Fresh();
  FillHolidays(2025);
  FillHolidays(2026);
  Now = MakeLocalTime(2025, 7, 15, 10, 30);
  FinishItemCreation(1, Now);
  RefreshItem(Now, Cyp);
}

const Operation Operations[] = {
    {"GregorianToLunar", 100000, SetupLunar, StepGregorianToLunar},
    {"GregorianToLunarJuly", 10000, SetupLunar, StepGregorianToLunarJuly},
    {"LunarToGregorian", 10000, SetupLunar, StepLunarToGregorian},
    {"ComputeSunTimes", 365, SetupSun, StepComputeSunTimes},
    {"RefreshItemIdle", 10000, SetupIdle, StepRefreshIdle},
    {"RefreshItemMinute", 0, SetupMinute, StepRefreshMinute},
    {"PaintItemDefaults", 200, SetupPaint, StepPaintDefaults},
    {"RebuildListMapHolidays", 200, SetupRebuild, StepRebuildListMap},
    {"RebuildListMap", 200, SetupRebuildExample, StepRebuildExample},
    {"RebuildListMapCold", 1, SetupRebuildCold, StepRebuildExample},
    {"RefreshItemDay2s", 24 * 1800, SetupDay, StepRefreshDay},
    {"InvalidationsDay2s", 24 * 1800, SetupDay, StepRefreshDay},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sorvel_counts NAME\n");
    return 2;
  }
  for (const Operation& op : Operations) {
    if (std::strcmp(argv[1], op.name) != 0) continue;
    op.setup();
    const int runs = op.runs > 0 ? op.runs : static_cast<int>(Minutes.size());
    if (runs == 0) {
      std::fprintf(stderr, "sorvel_counts: %s has nothing to run\n", op.name);
      return 1;
    }
    CountedLoop(op.step, runs);
    // Not an instruction count: how many refreshes of the day invalidated.
    std::printf("%d\n", std::strcmp(op.name, "InvalidationsDay2s") == 0 ? Invalidations : runs);
    return 0;
  }
  std::fprintf(stderr, "sorvel_counts: no operation %s\n", argv[1]);
  return 2;
}
