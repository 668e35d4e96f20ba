/*
 * Builds Windows time records from separate date and time parts, and formats minute counts as
 * clock text.
 */
#include "calendar/local_time.h"
#include "platform/decimal_text.h"

#include "calendar/day_number.h"

SYSTEMTIME MakeLocalTime(int year, int month, int day, int hour, int minute) {
  SYSTEMTIME t{};
  t.wYear = static_cast<WORD>(year);
  t.wMonth = static_cast<WORD>(month);
  t.wDay = static_cast<WORD>(day);
  // SYSTEMTIME also counts weekdays from Sunday = 0, so the number needs no shift.
  t.wDayOfWeek = static_cast<WORD>(WeekdayOfDayNumber(DayNumberFromDate(year, month, day)));
  t.wHour = static_cast<WORD>(hour);
  t.wMinute = static_cast<WORD>(minute);
  return t;
}

std::wstring HourMinuteText(int minutes) {
  std::wstring text;
  // Hours do not wrap at a day: 65 gives 1:05 and 1500 gives 25:00.
  AppendDecimal(text, minutes / 60);
  text += L':';
  AppendDecimal(text, minutes % 60, 2);
  return text;
}
