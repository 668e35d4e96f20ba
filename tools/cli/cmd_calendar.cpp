// sorvel lunar, sorvel gregorian.
#include <cstdio>
#include <cstdlib>

#include "calendar/day_number.h"
#include "calendar/lunar_calendar.h"
#include "calendar/lunar_table.h"
#include "platform/decimal_text.h"
#include "platform/utf8.h"
#include "tools/cli/commands.h"
#include "tools/cli/date_span.h"
#include "tools/cli/output_format.h"

namespace {
const wchar_t* const RokuyoNames[6] = {L"大安", L"赤口", L"先勝", L"友引", L"先負", L"仏滅"};

const std::string& RokuyoUtf8(int index) {
  static const std::string names[6] = {Utf8FromWide(RokuyoNames[0]), Utf8FromWide(RokuyoNames[1]),
                                       Utf8FromWide(RokuyoNames[2]), Utf8FromWide(RokuyoNames[3]),
                                       Utf8FromWide(RokuyoNames[4]), Utf8FromWide(RokuyoNames[5])};
  return names[index];
}
}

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
      char* end = WriteDecimal(record, date.year, 4);
      *end++ = '-';
      end = WriteDecimal(end, date.month, 2);
      *end++ = '-';
      end = WriteDecimal(end, date.day, 2);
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
      const std::wstring rokuyo = RokuyoNames[RokuyoIndex(date.month, date.day)];
      if (JsonOutput()) {
        PrintRecord({TextField("date", day), NumberField("year", date.year),
                     NumberField("month", date.month < 0 ? -date.month : date.month),
                     FlagField("leap", date.month < 0), NumberField("day", date.day), TextField("rokuyo", rokuyo)});
      } else {
        PrintRecord({TextField("date", day), NumberField("year", date.year), NumberField("month", date.month),
                     NumberField("day", date.day), TextField("rokuyo", rokuyo)});
      }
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
  if (!LunarToGregorian(date)) {
    const std::string month = std::to_string(v[0]) + " " + (v[1] < 0 ? "閏" : "") + std::to_string(std::abs(v[1])) + "月";
    const int length = LunarMonthLength(v[0], v[1]);
    const int leap = LunarLeapMonth(v[0]);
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
  PrintRecord({TextField("date", DayText(DayNumberFromDate(date.year, date.month, date.day)))});
  return ExitOk;
}
