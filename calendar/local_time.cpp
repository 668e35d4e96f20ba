#include "calendar/local_time.h"
#include "platform/format_text.h"

#include <cwchar>

#include "calendar/day_number.h"

SYSTEMTIME MakeLocalTime(int year, int month, int day, int hour, int minute) {
  SYSTEMTIME t{};
  t.wYear = static_cast<WORD>(year);
  t.wMonth = static_cast<WORD>(month);
  t.wDay = static_cast<WORD>(day);
  t.wDayOfWeek = static_cast<WORD>(WeekdayOfDayNumber(DayNumberFromDate(year, month, day)));
  t.wHour = static_cast<WORD>(hour);
  t.wMinute = static_cast<WORD>(minute);
  return t;
}

std::wstring HourMinuteText(int minutes) {
  wchar_t text[16];
  FormatInto(text, 16, L"%d:%02d", minutes / 60, minutes % 60);
  return text;
}
