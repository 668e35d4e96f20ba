#pragma once
#include <cstddef>
#include <forward_list>
#include <string>
#include <vector>

#include "events/event_file.h"

// One entry of the item's list: small, so that the daily rebuild moves
// records and no text. Name and category point into what the list's sources
// keep: static texts for computed events, the list's own copies for the
// files' names.
struct ListEntry {
  int key;                   // DateKey
  const wchar_t* name;       // never nullptr
  const wchar_t* category;   // of the first computed event of this key and name; nullptr: none
};

// The every-year file's entries for a year and the next, kept while the
// file's bytes and the year stay.
struct EveryYearEntries {
  EveryYearFile file;
  bool built = false;
  int year = 0;
  std::vector<ListEntry> entries;  // in key order, the year's before the next year's
  std::vector<wchar_t> names;      // their names, each with its terminator
};

// Everything the list shows, in key order; equal keys in the order of the
// sources: the every-year file, the holidays, the user's, the computed ones.
// Moved, never copied: the entries point into its own stores.
struct EventList {
  std::vector<ListEntry> entries;
  std::vector<wchar_t> fileNames;        // the holiday and user names of the last rebuild
  std::forward_list<std::wstring> addedNames;  // names added one by one
  EveryYearEntries everyYear;
  std::vector<ListEntry> runs[3];        // the rebuild's scratch, kept for its room

  EventList() = default;
  EventList(EventList&&) = default;
  EventList& operator=(EventList&&) = default;
  EventList(const EventList&) = delete;
  EventList& operator=(const EventList&) = delete;
};

// Empties the list (what it keeps of the every-year file stays).
void ListMapClear(EventList& list);
// A copy of name under key, after the entries of that key: a list made by
// hand, without the sources.
void ListMapInsert(EventList& list, int key, const wchar_t* name);
// The first name under key, or nullptr.
const wchar_t* ListMapFind(const EventList& list, int key);
bool ListMapEmpty(const EventList& list);
std::size_t ListMapSize(const EventList& list);
