#include "calendar/computed_event.h"

#include <algorithm>

void InsertComputedEvents(const ComputedEvents& events, EventMap& map) {
  for (const ComputedEvent& event : events) EventMapInsert(map, event.key, event.name);
}

void SortComputedEvents(ComputedEvents& events) {
  std::stable_sort(events.begin(), events.end(),
                   [](const ComputedEvent& a, const ComputedEvent& b) { return a.key < b.key; });
}
