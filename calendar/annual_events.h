#pragma once
#include "calendar/computed_event.h"
#include "calendar/month_event_inputs.h"
#include "calendar/named_date.h"

// The years the computed events are right for: the solar terms' formula
// counts every fourth year a leap year and was fitted to these years; past
// them its days drift off by one and more (docs/event-files.md).
constexpr int ComputedEventsFirstYear = 1900;
constexpr int ComputedEventsLastYear = 2099;

inline bool ComputedEventsKnown(int year) {
  return year >= ComputedEventsFirstYear && year <= ComputedEventsLastYear;
}

// Adds the computed events of one Gregorian month (1..12) to out, each with
// its category; none outside the years above.
void AddMonthEvents(int year, int month, const MonthEventInputs& inputs, ComputedEvents& out);

// In: year. Out: month and day of Easter Sunday; returns its DateKey.
int EasterDate(NamedDate& date);
