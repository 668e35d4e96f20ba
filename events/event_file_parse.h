#pragma once
#include <cstddef>
#include <vector>

#include "events/event_map.h"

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
