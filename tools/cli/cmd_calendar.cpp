// sorvel lunar, sorvel gregorian.
#include <cstdio>
#include <cstdlib>

#include "calendar/almanac_names.h"
#include "calendar/date_text.h"
#include "calendar/day_number.h"
#include "calendar/lunar_calendar.h"
#include "calendar/lunar_table.h"
#include "platform/decimal_text.h"
#include "platform/utf8.h"
#include "tools/cli/commands.h"
#include "tools/cli/date_span.h"
#include "tools/cli/day_record.h"
#include "tools/cli/output_format.h"

namespace {

// Converts the six names once, at the first call, and then hands out references, so a long run of
// days does not convert a name for each line. The index is not checked and must lie in 0..5.
const std::string& RokuyoUtf8(int index) {
  static const std::string names[RokuyoCount] = {Utf8FromWide(RokuyoName(0)), Utf8FromWide(RokuyoName(1)),
                                                 Utf8FromWide(RokuyoName(2)), Utf8FromWide(RokuyoName(3)),
                                                 Utf8FromWide(RokuyoName(4)), Utf8FromWide(RokuyoName(5))};
  return names[index];
}

}  // namespace

int RunLunar(const CliOptions&, const std::vector<std::string>& args) {
  std::vector<DateSpan> spans;
  if (const int status = ParseDateSpans(args, "lunar", spans)) return status;
  int status = ExitOk;
  std::string line;  // one TSV record, its buffer kept from line to line
  for (const DateSpan& span : spans) {
    for (int n = span.first; n <= span.last; ++n) {
      NamedDate date = MakeNamedDate(0, 0, 0);
      DateFromDayNumber(n, date.year, date.month, date.day);
      // DayText(n), from the date already at hand.
      char record[96];
      // The buffer has no terminator; end marks how far it is filled, and the TSV branch goes on
      // writing from there.
      char* end = WriteDateText(record, date.year, date.month, date.day);
      const std::string day(record, end);
      // The conversion works in place: on success date holds the lunar year, month and day. The
      // Gregorian text has to be made before this call.
      if (!GregorianToLunar(date)) {
        // TSV has only the date and a - for a day outside the table.
        PrintRecord({TextField("date", day), LunarField(nullptr, true), JsonOnly(RokuyoField(nullptr))});
        // A day outside the table does not stop the run. The other days are still printed, and the
        // exit status tells that one was missing.
        status = ExitNotFound;
        continue;
      }
      if (!JsonOutput()) {
        // The TSV line written directly, the same as the record's: this
        // command may be given every day of many years.
        *end++ = '\t';
        end = WriteDecimal(end, date.year, 0);
        *end++ = '\t';
        end = WriteDecimal(end, date.month, 0);
        *end++ = '\t';
        end = WriteDecimal(end, date.day, 0);
        *end++ = '\t';
        line.assign(record, end);
        // After the conversion these are the lunar month and day, from which the 六曜 follows.
        line += RokuyoUtf8(RokuyoIndex(date.month, date.day));
        PrintLine(line);
        continue;
      }
      PrintRecord({TextField("date", day), LunarField(&date, true), RokuyoField(&date)});
    }
  }
  return status;
}

// A negative LM means a leap month: "2023 -2 1" asks for the first day of 閏2月.
int RunGregorian(const CliOptions&, const std::vector<std::string>& args) {
  if (args.size() != 3) return UsageError("gregorian needs LY LM LD");
  int v[3] = {};
  for (int i = 0; i < 3; ++i) {
    if (!ParseInt(args[static_cast<std::size_t>(i)], v[i])) {
      return UsageError("bad number " + args[static_cast<std::size_t>(i)]);
    }
  }
  if (v[1] == 0 || v[1] < -12 || v[1] > 12) return UsageError("bad lunar month " + args[1]);
  // 30 is the upper bound for any month; a shorter month is found out by the conversion below.
  if (v[2] < 1 || v[2] > 30) return UsageError("bad lunar day " + args[2]);
  NamedDate date = MakeNamedDate(v[0], v[1], v[2]);
  if (!LunarToGregorian(date)) {
    const std::string month = std::to_string(v[0]) + " " + (v[1] < 0 ? "閏" : "") + std::to_string(std::abs(v[1])) + "月";
    const int length = LunarMonthLength(v[0], v[1]);
    const int leap = LunarLeapMonth(v[0]);
    // The order of these tests picks the reason. A year out of range, or an ordinary month without
    // a length, lies outside the table. If the month does have a length, the day must be too high,
    // as day 30 in a month of 29. What remains is a leap month that the year does not have.
    if (v[0] < LunarFirstYear || v[0] > LunarLastYear || (v[1] > 0 && length == 0)) {
      std::fprintf(stderr, "sorvel: gregorian: %s is outside the table (%d..%d)\n", month.c_str(),
                   LunarFirstYear, LunarLastYear);
    } else if (length != 0) {
      std::fprintf(stderr, "sorvel: gregorian: %s has %d days\n", month.c_str(), length);
    } else if (leap != 0) {
      std::fprintf(stderr, "sorvel: gregorian: %d has no 閏%d月; its leap month is 閏%d月\n", v[0], std::abs(v[1]), leap);
    } else {
      std::fprintf(stderr, "sorvel: gregorian: %d has no 閏%d月 (no leap month that year)\n", v[0], std::abs(v[1]));
    }
    return ExitNotFound;
  }
  // LunarToGregorian also works in place, so date is now Gregorian.
  PrintRecord({TextField("date", DayText(DayNumberFromDate(date.year, date.month, date.day)))});
  return ExitOk;
}
