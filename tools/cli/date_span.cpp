/*
 * Turns a command's date arguments into spans of day numbers, both ends included. ParseDateSpans
 * passes each argument to ParseDateSpan, which tries a single day first and otherwise has ParseEnd
 * read each end. Both write the caller's result only once everything has parsed, so a failure
 * leaves it as it was.
 */
#include "tools/cli/date_span.h"

#include <ctime>

#include "calendar/day_number.h"
#include "calendar/local_time.h"
#include "tools/cli/cli.h"

SYSTEMTIME LocalNow() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  // tm_year counts from 1900 and tm_mon from 0.
  return MakeLocalTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
}

namespace {

// One end of a span: a day, or a month (its first or last day).
bool ParseEnd(const std::string& text, bool last, int& dayNumber) {
  int y = 0, m = 0, d = 0;
  if (ParseDate(text, y, m, d)) {
    dayNumber = DayNumberFromDate(y, m, d);
    return dayNumber > 0;
  }
  // A month YYYY-MM, or a whole year YYYY.
  if ((text.size() != 7 || text[4] != '-') && text.size() != 4) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Index 4 is the dash of YYYY-MM, checked above; a four-character year never reaches it.
    if (i != 4 && (text[i] < '0' || text[i] > '9')) return false;
  }
  y = (text[0] - '0') * 1000 + (text[1] - '0') * 100 + (text[2] - '0') * 10 + (text[3] - '0');
  // "2027" means January as the first end and December as the last.
  m = text.size() == 4 ? (last ? 12 : 1) : (text[5] - '0') * 10 + (text[6] - '0');
  if (y < 1 || m < 1 || m > 12) return false;
  // As a last end, "2027-02" becomes 28 February 2027; as a first end, 1 February.
  dayNumber = DayNumberFromDate(y, m, last ? DaysInMonth(y, m) : 1);
  return dayNumber > 0;
}

}  // namespace

DateSpan TodaySpan() {
  const SYSTEMTIME now = LocalNow();
  DateSpan span{};
  span.first = span.last = DayNumberFromDate(now.wYear, now.wMonth, now.wDay);
  return span;
}

bool ParseDateSpan(const std::string& text, DateSpan& span) {
  const std::size_t dots = text.find("..");
  // A single day is both ends at once.
  int y = 0, m = 0, d = 0;
  if (dots == std::string::npos && ParseDate(text, y, m, d)) {
    const int dayNumber = DayNumberFromDate(y, m, d);
    if (dayNumber <= 0) return false;
    span.first = span.last = dayNumber;
    return true;
  }
  // Without dots the same text serves as both ends, so a lone "2027-02" covers the whole month.
  const std::string from = dots == std::string::npos ? text : text.substr(0, dots);
  const std::string to = dots == std::string::npos ? text : text.substr(dots + 2);
  DateSpan parsed{};
  if (!ParseEnd(from, false, parsed.first) || !ParseEnd(to, true, parsed.last)) return false;
  // A reversed range is refused, not swapped.
  if (parsed.last < parsed.first) return false;
  span = parsed;
  return true;
}

int ParseDateSpans(const std::vector<std::string>& args, const char* command, std::vector<DateSpan>& spans) {
  std::vector<DateSpan> parsed;
  if (args.empty()) parsed.push_back(TodaySpan());
  for (const std::string& arg : args) {
    DateSpan span{};
    if (!ParseDateSpan(arg, span)) {
      if (arg.empty()) return UsageError(std::string(command) + ": an empty date (leave it out for today)");
      return UsageError(std::string(command) + ": bad date " + arg +
                        " (YYYY-MM-DD, YYYY-MM, YYYY or FIRST..LAST, the first not after the last)");
    }
    parsed.push_back(span);
  }
  spans = parsed;
  return 0;
}

bool ManyDays(const std::vector<DateSpan>& spans) {
  // Two arguments count as many even when they name the same day; a single one counts when its
  // span is longer than a day.
  return spans.size() > 1 || (spans.size() == 1 && spans[0].last > spans[0].first);
}
