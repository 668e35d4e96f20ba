#pragma once
#include <cstddef>

#include "calendar/event_map.h"

// Reads the bytes of an event file of `kind` (EventFileKind) for `year` and
// inserts its entries into `map`. A file that opens with the UTF-8 byte-order
// mark, or is valid UTF-8 throughout, is taken as UTF-8, any other as the
// ANSI code page.
void ParseEventFile(const char* bytes, std::size_t size, int year, int kind, EventMap& map);
