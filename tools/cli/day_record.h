#pragma once
// The day record the listing commands share (docs/json.md): a day's date,
// weekday, lunar date, 六曜, 干支, holiday and events. Commands that print
// more of a day append their fields to it.
#include <cstddef>

#include "calendar/named_date.h"
#include "tools/cli/day_events.h"
#include "tools/cli/output_format.h"

// "lunar": {year, month, leap, day} or null in JSON. TSV shows the year (when
// tsvYear), the month (negative: leap) and the day, or "-" for each.
OutputField LunarField(const NamedDate* lunar, bool tsvYear);
// "rokuyo": the 六曜's name, or null ("-") outside the lunar table.
OutputField RokuyoField(const NamedDate* lunar);

// The record of a day, given its events in order (those of other days are
// not looked at). TSV: date, weekday, lunar month, lunar day, 六曜, 干支 and
// the events' names joined by 、.
OutputRecord DayRecord(int dayNumber, const DayEvent* events, std::size_t count);
