#pragma once
#include "calendar/lunar_calendar.h"

// The Gregorian years the lunar table covers; every range check of the lunar
// calendar follows these two.
constexpr int LunarFirstYear = 1900;
constexpr int LunarLastYear = 2100;
constexpr int LunarYearCount = LunarLastYear - LunarFirstYear + 1;
extern const LunarMonthEntry LunarYearTable[LunarYearCount][LunarMonthTableSize];
