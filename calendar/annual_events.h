#pragma once
#include "calendar/computed_event.h"
#include "calendar/month_event_inputs.h"
#include "calendar/named_date.h"

// Adds the computed events of one Gregorian month (1..12) to out, each with
// its category.
void AddMonthEvents(int year, int month, const MonthEventInputs& inputs, ComputedEvents& out);

// In: year. Out: month and day of Easter Sunday; returns its DateKey.
int EasterDate(NamedDate& date);
