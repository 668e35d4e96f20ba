// sorvel lunar, sorvel gregorian.
#include <cstdio>

#include "calendar/almanac_names.h"
#include "calendar/date_text.h"
#include "calendar/day_number.h"
#include "calendar/lunar_calendar.h"
#include "platform/decimal_text.h"
#include "platform/utf8.h"
#include "tools/cli/commands.h"
#include "tools/cli/date_span.h"
#include "tools/cli/output_format.h"

namespace {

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
      char* end = WriteDateText(record, date.year, date.month, date.day);
      const std::string day(record, end);
      if (!GregorianToLunar(date)) {
        if (JsonOutput()) {
          PrintRecord({TextField("date", day), NullField("year"), NullField("month"), NullField("leap"),
                       NullField("day"), NullField("rokuyo")});
        } else {
          PrintRecord({TextField("date", day), NullField("lunar")});
        }
        status = ExitNotFound;
        continue;
      }
      if (!JsonOutput()) {
        // The TSV record written directly: this command may be given every
        // day of many years.
        *end++ = '\t';
        end = WriteDecimal(end, date.year, 0);
        *end++ = '\t';
        end = WriteDecimal(end, date.month, 0);
        *end++ = '\t';
        end = WriteDecimal(end, date.day, 0);
        *end++ = '\t';
        line.assign(record, end);
        line += RokuyoUtf8(RokuyoIndex(date.month, date.day));
        PrintLine(line);
        continue;
      }
      PrintRecord({TextField("date", day), NumberField("year", date.year),
                   NumberField("month", date.month < 0 ? -date.month : date.month), FlagField("leap", date.month < 0),
                   NumberField("day", date.day),
                   TextField("rokuyo", std::wstring(RokuyoName(RokuyoIndex(date.month, date.day))))});
    }
  }
  return status;
}

int RunGregorian(const CliOptions&, const std::vector<std::string>& args) {
  if (args.size() != 3) return UsageError("gregorian needs LY LM LD");
  int v[3] = {};
  for (int i = 0; i < 3; ++i) {
    if (!ParseInt(args[static_cast<std::size_t>(i)], v[i])) {
      return UsageError("bad number " + args[static_cast<std::size_t>(i)]);
    }
  }
  if (v[1] == 0 || v[1] < -12 || v[1] > 12) return UsageError("bad lunar month " + args[1]);
  if (v[2] < 1 || v[2] > 30) return UsageError("bad lunar day " + args[2]);
  NamedDate date = MakeNamedDate(v[0], v[1], v[2]);
  if (!LunarToGregorian(date)) return ExitNotFound;
  PrintRecord({TextField("date", DayText(DayNumberFromDate(date.year, date.month, date.day)))});
  return ExitOk;
}
