/*
 * Keeps entries sorted by key so that lookups can use binary search. Entries only point at their
 * names; those inserted here are copied into the list's own store.
 */
#include "item/list_map.h"

#include <algorithm>

namespace {

bool KeyBefore(const ListEntry& a, int key) { return a.key < key; }

}  // namespace

void ListMapClear(EventList& list) {
  // Entries go first, as they may point into addedNames.
  list.entries.clear();
  list.addedNames.clear();
}

void ListMapInsert(EventList& list, int key, const wchar_t* name) {
  // A list's nodes stay where they are as it grows.
  list.addedNames.emplace_front(name);
  // Finds the place after equal keys: 7 into 5, 7, 9 goes before 9, and ListMapFind still returns
  // the older 7.
  const auto at = std::upper_bound(list.entries.begin(), list.entries.end(), key,
                                   [](int k, const ListEntry& e) { return k < e.key; });
  list.entries.insert(at, ListEntry{key, list.addedNames.front().c_str(), nullptr});
}

const wchar_t* ListMapFind(const EventList& list, int key) {
  const auto at = std::lower_bound(list.entries.begin(), list.entries.end(), key, KeyBefore);
  return at != list.entries.end() && at->key == key ? at->name : nullptr;
}

bool ListMapEmpty(const EventList& list) { return list.entries.empty(); }

std::size_t ListMapSize(const EventList& list) { return list.entries.size(); }
