#pragma once
#include <string>

#include "platform/win_types.h"

// A local-time record of that date and time, its weekday filled in.
SYSTEMTIME MakeLocalTime(int year, int month, int day, int hour = 0, int minute = 0);

// "H:MM" of minutes after 0:00 (no leading zero on the hour).
std::wstring HourMinuteText(int minutes);
