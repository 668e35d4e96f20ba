#pragma once
#include <string>
#include <vector>

#include "calendar/event_map.h"
#include "events/event_file_kind.h"
#include "events/event_file_parse.h"

// Reads the event file of that kind and year in folder (a DataFolder: a
// terminator within its 260, a trailing backslash allowed) into map; where
// folder lacks the file, the one in fallback (empty: none), and where neither
// has a holiday file, the year's holidays by law. 1 when a file was opened
// and read, 0 when none could be or the kind is none of the three.
int LoadEventFile(const wchar_t (&folder)[260], const wchar_t (&fallback)[260], int year, int kind, EventMap& map);
// The same with no fallback folder.
int LoadEventFile(const wchar_t (&folder)[260], int year, int kind, EventMap& map);

// Event files that exist but were refused (not a regular file, larger than
// the limit, unreadable), "path: why", each once and at most 16, for the tool
// to report; the item skips them.
extern std::vector<std::string> RefusedEventFiles;

// The every-year file as the last reload found it. The item's list reads it
// each day, the entries change only when its bytes do.
struct EveryYearFile {
  bool read = false;  // the bytes were read (a file that is missing or refused is not)
  std::string bytes;
  ScannedEventFile scanned;
  std::string next;  // the bytes of a reload, before they are compared
};

// Reads the every-year file again from folder (or fallback, as LoadEventFile
// does) and scans it again when its bytes changed; true when they did, or a
// file was there and is no longer. Refusals are noted as LoadEventFile notes
// them.
bool ReloadEveryYearFile(const wchar_t (&folder)[260], const wchar_t (&fallback)[260], EveryYearFile& file);
