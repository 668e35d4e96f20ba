#pragma once
#include "calendar/named_date.h"

// Adds the computed events of one Gregorian month (1..12) to ListMap.
void AddMonthEvents(int year, int month);

// In: year. Out: month and day of Easter Sunday; returns its DateKey.
int EasterDate(NamedDate& date);
