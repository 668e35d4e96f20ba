#include "moon/phase_table.h"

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
  // A phase every 7.38 days on the mean: the first entry at or after the day
  // is a step or two from where the mean puts it.
  std::size_t i = static_cast<std::size_t>(days * (4 / 29.530589));
  if (i > PhaseTableSize) i = PhaseTableSize;
  while (i > 0 && PhaseTable[i - 1] >= begin) --i;
  while (i < PhaseTableSize && PhaseTable[i] < begin) ++i;
  if (i == PhaseTableSize || PhaseTable[i] >= begin + 1440 * 4) return -1;
  minute = static_cast<int>(PhaseTable[i] / 4 - days * 1440);
  return static_cast<int>(PhaseTable[i] % 4);
}
