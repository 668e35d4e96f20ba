#pragma once
#include <string>
#include <vector>

enum EventFileKind {
  EventFileHoliday = 0,    // "holiday%d.ini" into HolidayMap
  EventFileUser = 1,       // "user%d.ini" into UserMap
  EventFileEveryYear = 2,  // "everyYear.ini" into ListMap
};

// Reads one event file of the DataFolder setting for that year into the map
// of its kind. 1 when the file was opened and read, 0 when it could not be opened.
int LoadEventFile(int year, int kind);

// Event files that exist but were refused (not a regular file, larger than
// the limit, unreadable), "path: why", each once and at most 16, for the tool
// to report; the item skips them.
extern std::vector<std::string> RefusedEventFiles;
