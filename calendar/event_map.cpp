#include "calendar/event_map.h"

void EventMapInsert(EventMap& map, int key, const std::wstring& name) {
  if (map.uniqueKeys && map.entries.count(key) != 0) return;
  // A multimap inserts after the entries of an equal key.
  map.entries.emplace(key, name);
}

void EventMapClear(EventMap& map) { map.entries.clear(); }

const std::wstring* EventMapFind(const EventMap& map, int key) {
  const auto it = map.entries.find(key);
  return it == map.entries.end() ? nullptr : &it->second;
}

void EventMapEraseBefore(EventMap& map, int key) {
  map.entries.erase(map.entries.begin(), map.entries.lower_bound(key));
}

bool EventMapEmpty(const EventMap& map) { return map.entries.empty(); }

std::size_t EventMapSize(const EventMap& map) { return map.entries.size(); }
