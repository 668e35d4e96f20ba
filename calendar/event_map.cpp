#include "calendar/event_map.h"

#include <iterator>
#include <utility>
#include <vector>

namespace {

using EntryNode = std::multimap<int, std::wstring>::node_type;

// Nodes of removed entries, kept with their names' buffers: the list is
// cleared and built again every day, and most of that would be allocation.
std::vector<EntryNode> SpareNodes;

template <typename Name>
void Insert(EventMap& map, int key, const Name& name) {
  if (map.uniqueKeys && map.entries.count(key) != 0) return;
  // A multimap inserts after the entries of an equal key, a node as an entry.
  if (SpareNodes.empty()) {
    map.entries.emplace(key, name);
    return;
  }
  EntryNode node = std::move(SpareNodes.back());
  SpareNodes.pop_back();
  node.key() = key;
  node.mapped() = name;
  map.entries.insert(std::move(node));
}

void Remove(EventMap& map, std::multimap<int, std::wstring>::iterator first,
            std::multimap<int, std::wstring>::iterator last) {
  while (first != last) {
    const auto next = std::next(first);
    SpareNodes.push_back(map.entries.extract(first));
    first = next;
  }
}

}  // namespace

void EventMapInsert(EventMap& map, int key, const std::wstring& name) { Insert(map, key, name); }

void EventMapInsert(EventMap& map, int key, const wchar_t* name) { Insert(map, key, name); }

void EventMapClear(EventMap& map) { Remove(map, map.entries.begin(), map.entries.end()); }

const std::wstring* EventMapFind(const EventMap& map, int key) {
  const auto it = map.entries.find(key);
  return it == map.entries.end() ? nullptr : &it->second;
}

void EventMapEraseBefore(EventMap& map, int key) {
  Remove(map, map.entries.begin(), map.entries.lower_bound(key));
}

bool EventMapEmpty(const EventMap& map) { return map.entries.empty(); }

std::size_t EventMapSize(const EventMap& map) { return map.entries.size(); }
