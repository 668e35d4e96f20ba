#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "calendar/event_map.h"
#include "events/event_file_kind.h"

// Entries a file gives at most; those past it are skipped. A year of events
// is a few hundred.
constexpr std::size_t EventFileEntryLimit = 10000;

enum class EventFileText {
  Read,
  Utf32,  // a UTF-32 byte-order mark: not read at all
};

// What a parse left out, for the tool to say.
struct EventFileSkips {
  std::vector<int> lines;  // 1-based lines naming a day their month does not have
  std::size_t overLimit = 0;  // entries past EventFileEntryLimit
};

// Reads the bytes of an event file of `kind` (EventFileKind) for `year` and
// inserts its entries into `map`. A file with a UTF-16 byte-order mark (LE or
// BE) is read as UTF-16; one that opens with the UTF-8 mark, or is valid
// UTF-8 throughout, is taken as UTF-8, any other as the ANSI code page. An
// entry on a day its month does not have (1/32, 2/30, 0, the 30th of a
// lunar month of 29 days) is skipped, not moved onto another day.
EventFileText ParseEventFile(const char* bytes, std::size_t size, int year, int kind, EventMap& map,
                             EventFileSkips* skips = nullptr);

// A file read once into its entries, for the every-year file that is read
// for every year a command or the item asks about: each year then costs its
// entries, not the file's bytes, and no name is decoded twice.
struct ScannedEntry {
  bool lunar;
  int month;  // of its section, 1..12
  int day;    // as written, not yet checked against a year
  int line;
  bool aged;  // an every-year name with a year after a tab: "(years since)" is added
  int since;  // that year (INT32_MIN or INT32_MAX for digits past an int)
  std::size_t nameAt;  // the decoded name in the file's names
  std::size_t nameSize;
};

struct ScannedEventFile {
  EventFileText text = EventFileText::Read;
  int kind = EventFileHoliday;  // EventFileKind: how its values are read
  bool utf8 = false;
  std::vector<ScannedEntry> entries;  // at most EventFileEntryLimit, in file order
  std::wstring names;                 // the entries' names in order (a code page file's each ended by L'\0')
  std::size_t overLimit = 0;
};

void ScanEventFile(const char* bytes, std::size_t size, int kind, ScannedEventFile& out);
// The entries for year into map, as ParseEventFile gives them.
void AddScannedEntries(const ScannedEventFile& file, int year, EventMap& map, EventFileSkips* skips);

struct KeyedName {
  int key;
  std::size_t nameAt;  // in names, with its terminator
};
// The same entries in file order (the order a map of several entries a key
// keeps for equal keys), their names after those in names.
void ScannedEntriesOfYear(const ScannedEventFile& file, int year, std::vector<KeyedName>& out,
                          std::vector<wchar_t>& names);
