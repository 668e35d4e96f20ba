#include "item/rebuild_list.h"

#include "calendar/annual_events.h"
#include "calendar/day_number.h"
#include "events/event_file.h"
#include "events/event_map.h"
#include "item/item_state.h"
#include "settings/settings.h"

void RebuildListMap() { RebuildListMap(LocalNow); }

void RebuildListMap(const SYSTEMTIME& now) {
  const int y = now.wYear;
  const int m = now.wMonth;
  EventMapClear(ListMap);
  LoadEventFile(y, EventFileEveryYear);
  LoadEventFile(y + 1, EventFileEveryYear);
  for (const auto& entry : HolidayMap.entries) EventMapInsert(ListMap, entry.first, entry.second);
  for (const auto& entry : UserMap.entries) EventMapInsert(ListMap, entry.first, entry.second);
  int year = y;
  int month = m;
  for (int i = 0; i < Settings.ListMonth; ++i) {
    AddMonthEvents(year, month, ListMap);
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
  EventMapEraseBefore(ListMap, DateKey(y, m, now.wDay));
}
