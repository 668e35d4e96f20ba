#include "moon/phase_table.h"

#include <algorithm>

#include "calendar/day_number.h"
#include "moon/moon_phase.h"

int TabledPhaseOfDay(int year, int month, int day, int& minute) {
  // Dates that run on into the next month are the series' to answer, as ever.
  if (year < PhaseTableFirstYear || year > PhaseTableLastYear || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month)) {
    return PrincipalPhaseOfDay(year, month, day, minute);
  }
  static const int first = DayNumberFromDate(PhaseTableFirstYear, 1, 1);
  const std::uint32_t days = static_cast<std::uint32_t>(DayNumberFromDate(year, month, day) - first);
  const std::uint32_t begin = days * 1440 * 4;
  const std::uint32_t* end = PhaseTable + PhaseTableSize;
  const std::uint32_t* at = std::lower_bound(PhaseTable, end, begin);
  if (at == end || *at >= begin + 1440 * 4) return -1;
  minute = static_cast<int>(*at / 4 - days * 1440);
  return static_cast<int>(*at % 4);
}
