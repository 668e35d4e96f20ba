#pragma once
#include "calendar/lunar_calendar.h"

constexpr int LunarFirstYear = 2010;
constexpr int LunarYearCount = 31;  // 2010..2040
extern const LunarMonthEntry LunarYearTable[LunarYearCount][LunarMonthTableSize];
