// sorvel rekichu, sorvel sekki, sorvel kou, sorvel moon.
#include <cstdio>
#include <string>

#include "calendar/date_text.h"
#include "calendar/day_number.h"
#include "calendar/kyusei.h"
#include "calendar/local_time.h"
#include "calendar/rekichu.h"
#include "calendar/seasonal_points.h"
#include "moon/phase_table.h"
#include "moon/moon_rise_set.h"
#include "platform/format_text.h"
#include "platform/utf8.h"
#include "item/item_state.h"
#include "settings/settings.h"
#include "sun/sun_event.h"
#include "sun/universal_time.h"
#include "tools/cli/cli.h"
#include "tools/cli/commands.h"
#include "tools/cli/date_span.h"
#include "tools/cli/output_format.h"
#include "tools/cli/rekichu_fields.h"

namespace {

// Indexed by the quarter that TabledPhaseOfDay returns in RunMoon, so the order is fixed: 0 is 新月,
// 1 上弦, 2 満月 and 3 下弦.
const wchar_t* const PhaseNames[4] = {L"新月", L"上弦", L"満月", L"下弦"};

// Both ends count as inside. ParseSeasonalYear turns a year outside into a usage error, while
// RunMoon prints nulls for its days.
bool InSeasonalYears(int year) { return year >= SeasonalFirstYear && year <= SeasonalLastYear; }

// Gives 0 with year set, or the status of the usage error already reported, which the caller
// returns as it is. ParseInt stands first in the test so that the range is judged on the parsed
// number.
int ParseSeasonalYear(const std::vector<std::string>& args, const char* command, int& year) {
  if (args.size() != 1) return UsageError(std::string(command) + " takes one YEAR");
  if (!ParseInt(args[0], year) || !InSeasonalYears(year)) {
    char range[40];
    FormatInto(range, sizeof range, "%d..%d", SeasonalFirstYear, SeasonalLastYear);
    return UsageError("bad year " + args[0] + " (" + range + ")");
  }
  return 0;
}

// A universal time as JST text, or "-" when it has no JST moment. m.minute counts from midnight,
// so 545 prints as 09:05 (545 / 60 = 9, 545 % 60 = 5).
std::string Moment(double ut) {
  JstMoment m{};
  if (!JstMomentOf(ut, m)) return "-";
  char text[32];
  FormatInto(text, sizeof text, "%04d-%02d-%02d %02d:%02d", m.year, m.month, m.day, m.minute / 60, m.minute % 60);
  return text;
}


}  // namespace

int RunRekichu(const CliOptions&, const std::vector<std::string>& args) {
  std::vector<DateSpan> spans;
  if (const int status = ParseDateSpans(args, "rekichu", spans)) return status;
  for (const DateSpan& span : spans) {
    // Day numbers run on without gaps, so adding 1 crosses month and year ends; the last day is
    // included.
    for (int n = span.first; n <= span.last; ++n) {
      int y = 0, m = 0, d = 0;
      DateFromDayNumber(n, y, m, d);
      Rekichu r{};
      // A day without a Rekichu gets no line at all, and the exit status stays ExitOk.
      if (!RekichuOfDay(y, m, d, r)) continue;
      OutputRecord record{TextField("date", DayText(n))};
      AppendRekichuFields(record, r, y, m, d);
      PrintRecord(record);
    }
  }
  return ExitOk;
}

int RunSekki(const CliOptions&, const std::vector<std::string>& args) {
  int year = 0;
  if (const int status = ParseSeasonalYear(args, "sekki", year)) return status;
  // A 節気 begins with every third 候, so entry i takes its moment from 候 3 * i: 0 for the first
  // name, 69 for the last (i = 23).
  for (int i = 0; i < 24; ++i)
    PrintRecord({TextField("moment", Moment(KouMoment(year, 3 * i))), TextField("name", SekkiNames[i])});
  return ExitOk;
}

int RunKou(const CliOptions&, const std::vector<std::string>& args) {
  int year = 0;
  if (const int status = ParseSeasonalYear(args, "kou", year)) return status;
  for (int i = 0; i < 72; ++i)
    PrintRecord({TextField("date", KeyText(KouDateKey(year, i))), TextField("name", KouNames[i])});
  return ExitOk;
}

int RunMoon(const CliOptions&, const std::vector<std::string>& args) {
  std::vector<DateSpan> spans;
  if (const int status = ParseDateSpans(args, "moon", spans)) return status;
  if (!IsSunPlace(Settings.Lng, Settings.Lat)) {
    std::fprintf(stderr, "sorvel: Lat %g / Lng %g is no place on the earth\n", Settings.Lat, Settings.Lng);
    return ExitNotFound;
  }
  for (const DateSpan& span : spans) {
    for (int n = span.first; n <= span.last; ++n) {
      int y = 0, m = 0, d = 0;
      DateFromDayNumber(n, y, m, d);
      // Such a day keeps its line, with the same four fields as the others, so the output still
      // has one record for each day asked for.
      if (!InSeasonalYears(y)) {
        PrintRecord({TextField("date", DayText(n)), NullField("moonrise"), NullField("moonset"), NullField("phase")});
        continue;
      }
      // rise and set are minutes of the day, negative when there is none. 0 is a real time,
      // midnight, hence the tests with >= 0 below.
      const MoonRiseSet times = MoonRiseSetOfDay(y, m, d, Settings.Lat, Settings.Lng, Settings.Altitude);
      int minute = 0;
      const int quarter = TabledPhaseOfDay(y, m, d, minute);
      // Filled only when quarter is 0 or more, and read below under the same condition; otherwise
      // its content is undefined.
      wchar_t phase[16];
      if (quarter >= 0) FormatInto(phase, 16, L"%ls %02d:%02d", PhaseNames[quarter], minute / 60, minute % 60);
      PrintRecord({TextField("date", DayText(n)),
                   times.rise >= 0 ? TextField("moonrise", HourMinuteText(times.rise)) : NullField("moonrise"),
                   times.set >= 0 ? TextField("moonset", HourMinuteText(times.set)) : NullField("moonset"),
                   quarter >= 0 ? TextField("phase", std::wstring(phase)) : NullField("phase")});
    }
  }
  return ExitOk;
}
