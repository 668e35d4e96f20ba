#include "calendar/computed_event.h"

#include <algorithm>

void AddComputedEvent(ComputedEvents& out, int key, const wchar_t* name, const wchar_t* category) {
  out.push_back(ComputedEvent{key, name, category});
}

void InsertComputedEvents(const ComputedEvents& events, EventMap& map) {
  for (const ComputedEvent& event : events) EventMapInsert(map, event.key, event.name);
}

void SortComputedEvents(ComputedEvents& events) {
  std::stable_sort(events.begin(), events.end(),
                   [](const ComputedEvent& a, const ComputedEvent& b) { return a.key < b.key; });
}
