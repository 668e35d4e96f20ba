#pragma once
#include "calendar/event_map.h"
#include "calendar/named_date.h"

// Adds the computed events of one Gregorian month (1..12) to map.
void AddMonthEvents(int year, int month, EventMap& map);

// In: year. Out: month and day of Easter Sunday; returns its DateKey.
int EasterDate(NamedDate& date);
