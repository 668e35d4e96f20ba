#pragma once
#include "calendar/event_map.h"

// Adds the computed events of count Gregorian months from (year, month) on to
// map, the same entries in the same order as AddMonthEvents month by month.
void AddListMonthEvents(int year, int month, int count, EventMap& map);
