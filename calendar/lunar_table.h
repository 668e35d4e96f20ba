#pragma once
#include <cstdint>

#include "calendar/lunar_calendar.h"

// The Gregorian years the lunar table covers; every range check of the lunar
// calendar follows these two.
constexpr int LunarFirstYear = 1900;
constexpr int LunarLastYear = 2100;
constexpr int LunarYearCount = LunarLastYear - LunarFirstYear + 1;

// An entry in one word, half the size of the record: the start key times 32
// plus the month's low five bits. The padding {0, 0} is the zero word.
constexpr std::int32_t PackLunarEntry(int start, int month) { return start * 32 + (month & 31); }
constexpr LunarMonthEntry UnpackLunarEntry(std::int32_t word) {
  return {word >> 5, ((word & 31) ^ 16) - 16};
}
extern const std::int32_t LunarYearTable[LunarYearCount][LunarMonthTableSize];

// The row of year LunarFirstYear + y, unpacked.
inline void LunarTableRow(int y, LunarMonthEntry (&row)[LunarMonthTableSize]) {
  for (int i = 0; i < LunarMonthTableSize; ++i) row[i] = UnpackLunarEntry(LunarYearTable[y][i]);
}
