/*
 * Times the filling of event maps: from computed month events, from holiday file text in memory,
 * and from the same text on disk. Each pass clears its map first, so it inserts into an empty one
 * instead of meeting the entries of the pass before. HolidayFile makes the bytes for both file
 * benchmarks, which leaves the path, open and read as the difference between them.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "calendar/annual_events.h"
#include "item/item_state.h"
#include "item/list_month_events.h"
#include "events/event_file.h"
#include "events/event_file_parse.h"
#include "settings/settings.h"

namespace {

// The daily list rebuild's share when its months change: 13 months from
// July on, computed anew, into an empty map.
void BM_AddMonthEvents13Months(benchmark::State& state) {
  const MonthEventInputs inputs = MonthEventInputsOf(DefaultSettings());
  EventMap map{false, {}};
  for (auto _ : state) {
    EventMapClear(map);
    // Empty in each pass; a cache kept outside the loop would carry months over from the pass
    // before.
    ListMonthCache cache{};
    AddListMonthEvents(2025, 7, 13, inputs, cache, map);
    benchmark::DoNotOptimize(EventMapSize(map));
  }
  state.counters["entries"] = static_cast<double>(EventMapSize(map));
  EventMapClear(map);
}
BENCHMARK(BM_AddMonthEvents13Months);

// A year's holidays in code page 932: 20 entries over 12 sections, CRLF lines.
std::string HolidayFile() {
  const char* const name = "\x8F\x6A\x93\xFA";  // 祝日
  const int days[20][2] = {{1, 1},  {1, 13},  {2, 11}, {2, 23}, {2, 24}, {3, 20},  {4, 29},
                           {5, 3},  {5, 4},   {5, 5},  {5, 6},  {7, 21}, {8, 11},  {9, 15},
                           {9, 23}, {10, 13}, {11, 3}, {11, 23}, {11, 24}, {12, 31}};
  std::string file;
  int section = 0;
  for (const auto& d : days) {
    char line[64];
    // Relies on days being sorted by month. Section 0 matches no month, so {1, 1} writes [01] and
    // its entry, {1, 13} adds only an entry, and {2, 11} opens [02].
    if (d[0] != section) {
      section = d[0];
      std::snprintf(line, sizeof line, "[%02d]\r\n", section);
      file += line;
    }
    std::snprintf(line, sizeof line, "%d=%s\r\n", d[1], name);
    file += line;
  }
  return file;
}

void BM_ParseHolidayFile20(benchmark::State& state) {
  const std::string file = HolidayFile();
  EventMap map{true, {}};
  for (auto _ : state) {
    EventMapClear(map);
    ParseEventFile(file.data(), file.size(), 2025, EventFileHoliday, map);
    benchmark::DoNotOptimize(EventMapSize(map));
  }
}
BENCHMARK(BM_ParseHolidayFile20);

// The same file through LoadEventFile: path, open, read, parse.
void BM_LoadHolidayFile20(benchmark::State& state) {
  const std::string dir = "/tmp";
  const std::string path = dir + "/holiday2025.ini";
  // Binary mode writes the CRLF line ends unchanged.
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) {
    state.SkipWithError("cannot write /tmp/holiday2025.ini");
    return;
  }
  const std::string file = HolidayFile();
  std::fwrite(file.data(), 1, file.size(), f);
  std::fclose(f);
  // LoadEventFile is given a folder and a year, not a path, so the folder must be the one the file
  // was just written to.
  std::wcscpy(Settings.DataFolder, L"/tmp");
  for (auto _ : state) {
    EventMapClear(HolidayMap);
    benchmark::DoNotOptimize(LoadEventFile(Settings.DataFolder, 2025, EventFileHoliday, HolidayMap));
  }
  // Counted before the clear below, while the map still holds the last pass's entries.
  state.counters["entries"] = static_cast<double>(EventMapSize(HolidayMap));
  EventMapClear(HolidayMap);
  std::remove(path.c_str());
}
BENCHMARK(BM_LoadHolidayFile20);

}  // namespace
