#include "item/rebuild_list.h"

#include <algorithm>
#include <cstddef>
#include <cwchar>
#include <initializer_list>
#include <vector>

#include "calendar/computed_event.h"
#include "calendar/day_number.h"
#include "events/event_file.h"
#include "events/event_file_parse.h"
#include "item/item_state.h"
#include "item/list_month_events.h"
#include "settings/settings.h"

namespace {

constexpr auto KeyLess = [](const ListEntry& a, const ListEntry& b) { return a.key < b.key; };

const ListEntry* FirstFrom(const std::vector<ListEntry>& run, int key) {
  return std::lower_bound(run.data(), run.data() + run.size(), ListEntry{key, nullptr, nullptr}, KeyLess);
}

bool SameName(const wchar_t* a, const wchar_t* b) { return a == b || (a[0] == b[0] && std::wcscmp(a, b) == 0); }

// The year's and the next year's entries of the every-year file, in key
// order; made again only when the file or the year changed.
void BuildEveryYear(EveryYearEntries& every, int year) {
  every.built = true;
  every.year = year;
  every.entries.clear();
  every.names.clear();
  if (!every.file.read || every.file.scanned.text != EventFileText::Read) return;
  const ScannedEventFile& file = every.file.scanned;
  std::vector<KeyedName> read;
  // Each name twice, with its terminator and the digits of an age.
  read.reserve(2 * file.entries.size());
  every.names.reserve(2 * (file.names.size() + 16 * file.entries.size()));
  ScannedEntriesOfYear(every.file.scanned, year, read, every.names);
  ScannedEntriesOfYear(every.file.scanned, year + 1, read, every.names);
  // Sorted as computed events are, so that the item has one sort of its own.
  ComputedEvents sorted;
  sorted.reserve(read.size());
  for (const KeyedName& e : read) sorted.push_back(ComputedEvent{e.key, every.names.data() + e.nameAt, nullptr});
  SortComputedEvents(sorted);
  every.entries.reserve(sorted.size());
  for (const ComputedEvent& e : sorted) every.entries.push_back(ListEntry{e.key, e.name, nullptr});
}

// The entries of map from key on after the run's, their names copied to the
// end of names, one after the other; true when names had to move to grow.
bool TakeFileEntries(const EventMap& map, int key, std::vector<ListEntry>& run, std::vector<wchar_t>& names) {
  const std::size_t room = names.capacity();
  for (auto it = map.entries.lower_bound(key); it != map.entries.end(); ++it) {
    const std::size_t at = names.size();
    const wchar_t* name = it->second.c_str();
    names.insert(names.end(), name, name + it->second.size() + 1);
    run.push_back(ListEntry{it->first, names.data() + at, nullptr});
  }
  return names.capacity() != room;
}

// Where names grew and moved, the run's names are found again: the maps'
// entries from key on, in the order they were taken.
void PointAtNames(std::initializer_list<const EventMap*> maps, int key, std::vector<ListEntry>& run,
                  const std::vector<wchar_t>& names) {
  const wchar_t* at = names.data();
  ListEntry* e = run.data();
  for (const EventMap* map : maps) {
    for (auto it = map->entries.lower_bound(key); it != map->entries.end(); ++it, ++e) {
      e->name = at;
      at += it->second.size() + 1;
    }
  }
}

// Equal keys: a's first.
void Merge(const ListEntry* a, const ListEntry* aEnd, const ListEntry* b, const ListEntry* bEnd,
           std::vector<ListEntry>& out) {
  out.resize(static_cast<std::size_t>((aEnd - a) + (bEnd - b)));
  ListEntry* o = out.data();
  while (a != aEnd && b != bEnd) *o++ = b->key < a->key ? *b++ : *a++;
  while (a != aEnd) *o++ = *a++;
  while (b != bEnd) *o++ = *b++;
}

// The file entries (in key order) and the computed events (in key order)
// into out, the files' first at equal keys. An entry takes the category of
// the first computed event of its key and name, which the list's colours go by.
void MergeComputed(const ListEntry* f, const ListEntry* fEnd, const ComputedEvent* c, const ComputedEvent* cEnd,
                   std::vector<ListEntry>& out) {
  out.resize(static_cast<std::size_t>((fEnd - f) + (cEnd - c)));
  ListEntry* o = out.data();
  const ComputedEvent* group = c;  // the first computed event of c's key
  while (f != fEnd || c != cEnd) {
    if (c == cEnd || (f != fEnd && f->key <= c->key)) {
      *o = *f++;
      for (const ComputedEvent* k = c; k != cEnd && k->key == o->key; ++k) {
        if (SameName(k->name, o->name)) {
          o->category = k->category;
          break;
        }
      }
    } else {
      if (group->key != c->key) group = c;
      *o = ListEntry{c->key, c->name, c->category};
      for (const ComputedEvent* k = group; k != c; ++k) {
        if (SameName(k->name, c->name)) {
          o->category = k->category;
          break;
        }
      }
      ++c;
    }
    ++o;
  }
}

}  // namespace

void RebuildListMap() { RebuildListMap(TheItem.LocalNow); }

void RebuildListMap(const SYSTEMTIME& now) {
  const int y = now.wYear;
  const int m = now.wMonth;
  const int today = DateKey(y, m, now.wDay);
  EventList& list = ListMap;
  list.addedNames.clear();

  EveryYearEntries& every = list.everyYear;
  if (ReloadEveryYearFile(Settings.DataFolder, FallbackFolder, every.file) || !every.built || every.year != y) {
    BuildEveryYear(every, y);
  }

  // The holiday and user maps change under the list (a new year, a reload):
  // their names from today on are copied.
  std::vector<ListEntry>& maps = list.runs[0];
  std::vector<ListEntry>& half = list.runs[1];
  std::vector<ListEntry>& files = list.runs[2];
  maps.clear();
  list.fileNames.clear();
  // Room for a day of many: a rebuild with room does not move the names.
  maps.reserve(HolidayMap.entries.size() + UserMap.entries.size());
  list.fileNames.reserve(maps.capacity() * 16);
  bool moved = TakeFileEntries(HolidayMap, today, maps, list.fileNames);
  const std::size_t holidays = maps.size();
  moved = TakeFileEntries(UserMap, today, maps, list.fileNames) || moved;
  if (moved) PointAtNames({&HolidayMap, &UserMap}, today, maps, list.fileNames);
  // The every-year file's, the holidays', the user's, each run in key order.
  Merge(FirstFrom(every.entries, today), every.entries.data() + every.entries.size(), maps.data(),
        maps.data() + holidays, half);
  Merge(half.data(), half.data() + half.size(), maps.data() + holidays, maps.data() + maps.size(), files);

  UpdateListMonthCache(y, m, Settings.ListMonth, MonthEventInputsOf(Settings), TheItem.MonthCache);
  const ComputedEvents* events = &TheItem.MonthCache.events;
  ComputedEvents sorted;
  if (!TheItem.MonthCache.sorted) {
    // Only a cache whose months overlap; never the months the calendar makes.
    sorted = *events;
    SortComputedEvents(sorted);
    events = &sorted;
  }
  const auto from = std::lower_bound(events->begin(), events->end(), today,
                                     [](const ComputedEvent& e, int k) { return e.key < k; });
  const ComputedEvent* const first = events->data() + (from - events->begin());
  MergeComputed(files.data(), files.data() + files.size(), first, events->data() + events->size(), list.entries);
}
