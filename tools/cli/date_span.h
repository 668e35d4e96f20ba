#pragma once
// The dates a command is asked about: none (today), a day, a month, a year, or a
// range of either ("2027-01-01..2027-03-31", "2027-01..2027-06").
#include <string>
#include <vector>

#include "platform/win_types.h"

struct DateSpan {
  int first;  // DayNumber
  int last;   // DayNumber, >= first
};

// The local time now, to the minute.
SYSTEMTIME LocalNow();

// Today, the day of LocalNow().
DateSpan TodaySpan();

// "YYYY-MM-DD", "YYYY-MM", "YYYY", or two of them joined by "..". An empty
// text is no date: a script's unset variable must not quietly mean today.
bool ParseDateSpan(const std::string& text, DateSpan& span);

// The spans of a command's date arguments (none: today). A usage error
// naming the bad argument, or 0.
int ParseDateSpans(const std::vector<std::string>& args, const char* command, std::vector<DateSpan>& spans);

// True when the arguments name more than one day (a range or several dates):
// then each line carries its date.
bool ManyDays(const std::vector<DateSpan>& spans);
