#pragma once
#include <cstddef>
#include <map>
#include <string>

// Names under DateKeys, in ascending key order. A unique-key map keeps the first name
// of a key; the other kind keeps every entry, in insertion order per key.
struct EventMap {
  bool uniqueKeys;
  std::multimap<int, std::wstring> entries;
};

void EventMapInsert(EventMap& map, int key, const std::wstring& name);
void EventMapInsert(EventMap& map, int key, const wchar_t* name);
void EventMapClear(EventMap& map);
// The first name under key, or nullptr.
const std::wstring* EventMapFind(const EventMap& map, int key);
// Removes every entry whose key is smaller than key.
void EventMapEraseBefore(EventMap& map, int key);
bool EventMapEmpty(const EventMap& map);
std::size_t EventMapSize(const EventMap& map);
