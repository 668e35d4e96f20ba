#pragma once
#include "platform/win_types.h"

// A local-time record of that date and time, its weekday filled in.
SYSTEMTIME MakeLocalTime(int year, int month, int day, int hour = 0, int minute = 0);
