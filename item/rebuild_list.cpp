#include "item/rebuild_list.h"

#include "calendar/day_number.h"
#include "events/event_file.h"
#include "item/item_state.h"
#include "item/list_month_events.h"
#include "settings/settings.h"

void RebuildListMap() { RebuildListMap(TheItem.LocalNow); }

void RebuildListMap(const SYSTEMTIME& now) {
  const int y = now.wYear;
  const int m = now.wMonth;
  EventMapClear(ListMap);
  LoadEventFile(Settings.DataFolder, FallbackFolder, y, EventFileEveryYear, ListMap);
  LoadEventFile(Settings.DataFolder, FallbackFolder, y + 1, EventFileEveryYear, ListMap);
  // Entries before today would only be erased again below.
  const int today = DateKey(y, m, now.wDay);
  for (const EventMap* source : {&HolidayMap, &UserMap}) {
    for (auto it = source->entries.lower_bound(today); it != source->entries.end(); ++it) {
      EventMapInsert(ListMap, it->first, it->second);
    }
  }
  AddListMonthEvents(y, m, Settings.ListMonth, MonthEventInputsOf(Settings), TheItem.MonthCache, ListMap);
  EventMapEraseBefore(ListMap, today);
}
