/*
 * Writes dates as text into a caller's buffer or a string, after splitting a day number or key
 * into its parts.
 */
#include "calendar/date_text.h"

#include "calendar/day_number.h"
#include "platform/decimal_text.h"

char* WriteDateText(char* out, int year, int month, int day) {
  out = WriteDecimal(out, year, 4);
  *out++ = '-';
  out = WriteDecimal(out, month, 2);
  *out++ = '-';
  return WriteDecimal(out, day, 2);
}

namespace {

std::string Text(int year, int month, int day) {
  char text[48];
  // The returned end bounds the string, so the buffer needs no terminating null.
  return std::string(text, WriteDateText(text, year, month, day));
}

}  // namespace

std::string DayText(int dayNumber) {
  int y = 0, m = 0, d = 0;
  DateFromDayNumber(dayNumber, y, m, d);
  return Text(y, m, d);
}

std::string KeyText(int key) {
  int y = 0, m = 0, d = 0;
  // Key 0 is not refused here: it reads 2000-00-00.
  SplitDateKey(key, y, m, d);
  return Text(y, m, d);
}
