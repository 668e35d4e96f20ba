/*
 * Merges file events and computed events into one list ordered by day and, within a day, by rank.
 * CollectDayEvents empties the shared HolidayMap and UserMap, refills them year by year, computes
 * the other events month by month, and has the two Collect overloads cut all of it to the asked
 * days. It reads the global Settings and FallbackFolder, so these must be set before the call.
 * IsHoliday looks only at what the last load left in HolidayMap.
 */
#include "tools/cli/day_events.h"

#include <algorithm>

#include "calendar/annual_events.h"
#include "calendar/day_number.h"
#include "events/event_file.h"
#include "calendar/event_map.h"
#include "item/item_state.h"
#include "item/list_month_events.h"
#include "settings/settings.h"
#include "tools/cli/cli.h"

namespace {

void Collect(const EventMap& map, const wchar_t* category, int firstKey, int lastKey, int rank,
             std::vector<std::pair<int, DayEvent>>& out) {
  // The map is ordered by date key, so the walk starts at the first key in range and stops after
  // the last.
  for (auto it = map.entries.lower_bound(firstKey); it != map.entries.end() && it->first <= lastKey; ++it) {
    int n = 0;
    if (!DayNumberOfKey(it->first, n)) continue;
    out.push_back({rank, DayEvent{n, it->second, category}});
  }
}

void Collect(const ComputedEvents& events, int firstKey, int lastKey, int rank,
             std::vector<std::pair<int, DayEvent>>& out) {
  for (const ComputedEvent& event : events) {
    int n = 0;
    // The computed events are a plain list, so each one is tested against the range.
    if (event.key < firstKey || event.key > lastKey || !DayNumberOfKey(event.key, n)) continue;
    out.push_back({rank, DayEvent{n, event.name, event.category}});
  }
}

}  // namespace

std::vector<DayEvent> CollectDayEvents(int first, int last) {
  int firstYear = 0, lastYear = 0, m = 0, d = 0;
  DateFromDayNumber(first, firstYear, m, d);
  int lastMonth = 0;
  DateFromDayNumber(last, lastYear, lastMonth, d);
  EventMapClear(HolidayMap);
  EventMapClear(UserMap);
  EventMap every{false, {}};
  ComputedEvents computed;
  const MonthEventInputs inputs = MonthEventInputsOf(Settings);
  // Files hold whole years, so even a one-day request loads its full year; Collect trims the rest.
  for (int year = firstYear; year <= lastYear; ++year) {
    LoadEventFile(Settings.DataFolder, FallbackFolder, year, EventFileHoliday, HolidayMap);
    LoadEventFile(Settings.DataFolder, FallbackFolder, year, EventFileUser, UserMap);
    LoadEventFile(Settings.DataFolder, FallbackFolder, year, EventFileEveryYear, every);
  }
  int firstMonth = 0;
  DateFromDayNumber(first, firstYear, firstMonth, d);
  // Steps through months across year ends: 2026-12 to 2027-01 runs month 12, wraps to 1 of 2027,
  // and stops at month 2.
  for (int y = firstYear, mo = firstMonth; y < lastYear || (y == lastYear && mo <= lastMonth);) {
    AddMonthEvents(y, mo, inputs, computed);
    if (++mo > 12) {
      mo = 1;
      ++y;
    }
  }
  SortComputedEvents(computed);
  const int firstKey = DateKeyOfDay(first);
  const int lastKey = DateKeyOfDay(last);
  std::vector<std::pair<int, DayEvent>> ranked;
  Collect(HolidayMap, L"祝日", firstKey, lastKey, 0, ranked);
  Collect(UserMap, L"user", firstKey, lastKey, 1, ranked);
  // The every-year and computed events share rank 2; the stable sort below keeps them in the order
  // they are added here, every-year first.
  Collect(every, L"user", firstKey, lastKey, 2, ranked);
  Collect(computed, firstKey, lastKey, 2, ranked);
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
    return a.second.dayNumber != b.second.dayNumber ? a.second.dayNumber < b.second.dayNumber : a.first < b.first;
  });
  std::vector<DayEvent> out;
  for (auto& entry : ranked) out.push_back(std::move(entry.second));
  return out;
}

bool IsHoliday(int dayNumber) { return EventMapFind(HolidayMap, DateKeyOfDay(dayNumber)) != nullptr; }

int CheckComputedYears(const char* command, int firstYear, int lastYear) {
  // Names the first year if that is out of range, else the last; the value matters only when the
  // check below fails.
  const int outside = !ComputedEventsKnown(firstYear) ? firstYear : lastYear;
  if (ComputedEventsKnown(firstYear) && ComputedEventsKnown(lastYear)) return 0;
  return UsageError(std::string(command) + ": " + std::to_string(outside) + " is outside " +
                    std::to_string(ComputedEventsFirstYear) + ".." + std::to_string(ComputedEventsLastYear) +
                    ", the years the computed events (the solar terms and what hangs on them) are right for");
}
