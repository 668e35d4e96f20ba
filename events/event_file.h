#pragma once
#include <string>
#include <vector>

enum EventFileKind {
  EventFileHoliday = 0,    // "holiday%d.ini" into HolidayMap
  EventFileUser = 1,       // "user%d.ini" into UserMap
  EventFileEveryYear = 2,  // "everyYear.ini" into ListMap
};

// Reads one event file of the DataFolder setting for that year into the map
// of its kind; a file the folder lacks is read from EventFileFallbackFolder
// when that is set, and a holiday file nobody has is the year's holidays by
// law. 1 when a file was opened and read, else 0.
int LoadEventFile(int year, int kind);

// The folder read where the data folder lacks a file: the command-line
// tool's installed data. Empty (the item's case): none.
extern std::wstring EventFileFallbackFolder;

// Event files that exist but were refused (not a regular file, larger than
// the limit, unreadable), "path: why", each once and at most 16, for the tool
// to report; the item skips them.
extern std::vector<std::string> RefusedEventFiles;
