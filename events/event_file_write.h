#pragma once
#include <string>

#include "calendar/event_map.h"

enum class EventFileEncoding { Cp932, Utf8 };

// The bytes of an event file for `year` that the reader turns back into
// `map`: the sections [01] to [12] in order, a "day=name" line for each
// entry, CRLF line ends; code page 932, or UTF-8 after a byte-order mark.
// 1 on success. 0 when an entry cannot be written so that it reads back the
// same (a key that is no date of the year, a line break in the name, a
// character the encoding lacks, code page 932 bytes that the reader would
// take for UTF-8 ...): `problem` then names it and `bytes` is left as it was.
int WriteEventFile(const EventMap& map, int year, EventFileEncoding encoding, std::string& bytes,
                   std::wstring& problem);
