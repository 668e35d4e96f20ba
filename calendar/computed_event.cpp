/*
 * Puts computed events into key order, or hands their names to an event map, keeping the order
 * added among equal keys.
 */
#include "calendar/computed_event.h"

#include <algorithm>

void InsertComputedEvents(const ComputedEvents& events, EventMap& map) {
  // The order matters: a unique-key map keeps the first name it gets for a key.
  for (const ComputedEvent& event : events) EventMapInsert(map, event.key, event.name);
}

void InsertComputedEventsInOrder(ComputedEvent* first, ComputedEvent* last) {
  for (ComputedEvent* i = first; i != last; ++i) {
    const ComputedEvent moving = *i;
    ComputedEvent* j = i;
    // Strictly greater, so an event stops behind an equal key and ties keep their order.
    for (; j != first && (j - 1)->key > moving.key; --j) *j = *(j - 1);
    *j = moving;
  }
}

void SortComputedEvents(ComputedEvents& events) {
  // A few need no buffer; a whole calendar's must not take n squared.
  if (events.size() <= 32) {
    InsertComputedEventsInOrder(events.data(), events.data() + events.size());
    return;
  }
  // Stable, so that both paths give the same order for equal keys.
  std::stable_sort(events.begin(), events.end(),
                   [](const ComputedEvent& a, const ComputedEvent& b) { return a.key < b.key; });
}
