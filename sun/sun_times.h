#pragma once
#include "platform/win_types.h"

// Minutes after 0:00 JST: today's sunrise and sunset, then those of the same
// day of the month in June, then in December.
extern int SunBarTimes[6];

// Recomputes SunBarTimes for the date of now.
void UpdateSunBarTimes(const SYSTEMTIME& now, double lng, double lat, int altitude);
