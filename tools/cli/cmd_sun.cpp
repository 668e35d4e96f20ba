// sorvel sun, sorvel sunbar, sorvel temporal.
#include <cstdio>
#include <string>

#include "calendar/date_text.h"
#include "calendar/day_number.h"
#include "item/item_state.h"
#include "item/update_temporal_clock.h"
#include "platform/utf8.h"
#include "settings/settings.h"
#include "sun/sun_times.h"
#include "sun/temporal_clock.h"
#include "tools/cli/commands.h"
#include "tools/cli/date_span.h"
#include "tools/cli/output_format.h"
#include "calendar/local_time.h"

namespace {

std::string HourMinute(int minuteOfDay) { return Utf8FromWide(HourMinuteText(minuteOfDay)); }

// Prints the message and gives the exit status in one, so the three commands can end with return
// NoPlace().
int NoPlace() {
  std::fprintf(stderr, "sorvel: Lat %g / Lng %g is no place on the earth\n", Settings.Lat, Settings.Lng);
  return ExitNotFound;
}

}  // namespace

int RunSun(const CliOptions&, const std::vector<std::string>& args) {
  std::vector<DateSpan> spans;
  if (const int status = ParseDateSpans(args, "sun", spans)) return status;
  // The place comes from the settings and is the same for each day, so one test before the loop is
  // enough, and a bad place prints no partial output.
  if (!IsSunPlace(Settings.Lng, Settings.Lat)) return NoPlace();
  for (const DateSpan& span : spans) {
    for (int n = span.first; n <= span.last; ++n) {
      int y = 0, m = 0, d = 0;
      DateFromDayNumber(n, y, m, d);
      SYSTEMTIME rise{};
      SYSTEMTIME set{};
      // A failure here ends the command at that day, after the lines of the earlier days have been
      // printed.
      if (!ComputeSunTimes(y, m, d, Settings.Lng, Settings.Lat, Settings.Altitude, rise, set)) return NoPlace();
      // Minutes from midnight, seconds dropped: 6:47 becomes 6 * 60 + 47 = 407. TimeField takes
      // this number together with its H:MM text.
      const int sunrise = rise.wHour * 60 + rise.wMinute;
      const int sunset = set.wHour * 60 + set.wMinute;
      PrintRecord({TextField("date", DayText(n)), TimeField("sunrise", sunrise, HourMinute(sunrise)),
                   TimeField("sunset", sunset, HourMinute(sunset))});
    }
  }
  return ExitOk;
}

int RunSunBar(const CliOptions&, const std::vector<std::string>& args) {
  std::vector<DateSpan> spans;
  if (const int status = ParseDateSpans(args, "sunbar", spans)) return status;
  if (!IsSunPlace(Settings.Lng, Settings.Lat)) return NoPlace();
  // One day prints the six minutes alone, as it always has; more days lead each line with its date.
  const bool dated = ManyDays(spans);
  // In the order of SunBarTimes, as one index serves both arrays; reordering one alone would put
  // times under the wrong names.
  static const char* const Names[6] = {"sunrise", "sunset", "june_sunrise", "june_sunset", "december_sunrise",
                                       "december_sunset"};
  for (const DateSpan& span : spans) {
    for (int n = span.first; n <= span.last; ++n) {
      int y = 0, m = 0, d = 0;
      DateFromDayNumber(n, y, m, d);
      // The result is read from the shared SunBarTimes, so this call must come before the loop
      // below and be made anew for each day.
      UpdateSunBarTimes(TheItem.SunBar, MakeLocalTime(y, m, d, 0, 0), Settings.Lng, Settings.Lat, Settings.Altitude);
      OutputRecord record{TextField("date", DayText(n))};
      // The date stays in the record even for a single day; only its TSV column is switched off.
      record[0].inTsv = dated;
      // TSV keeps the minutes of the day the bar is drawn from.
      for (int i = 0; i < 6; ++i) {
        record.push_back(TimeField(Names[i], SunBarTimes[i], std::to_string(SunBarTimes[i])));
      }
      PrintRecord(record);
    }
  }
  return ExitOk;
}

// Settles the moment first, from the argument or the clock, then checks the settings, so a
// mistyped time is reported even when the temporal clock is off.
int RunTemporal(const CliOptions&, const std::vector<std::string>& args) {
  if (args.size() > 1) return UsageError("temporal takes at most one \"YYYY-MM-DD HH:MM\" (none: now)");
  int y = 0, m = 0, d = 0, hour = 0, minute = 0;
  if (args.empty()) {
    // The clock is read once for all five values; separate reads around midnight could join the
    // old date to the new hour.
    const SYSTEMTIME now = LocalNow();
    y = now.wYear, m = now.wMonth, d = now.wDay, hour = now.wHour, minute = now.wMinute;
  } else if (!ParseDateTime(args[0], y, m, d, hour, minute)) {
    return UsageError("bad time " + args[0] + " (\"YYYY-MM-DD HH:MM\")");
  }
  if (Settings.Watokei <= 0) {
    std::fprintf(stderr, "sorvel: the temporal clock is off (Watokei %d)\n", Settings.Watokei);
    return ExitNotFound;
  }
  if (!IsSunPlace(Settings.Lng, Settings.Lat)) return NoPlace();
  // Has to run before the record is built: the text, the night flag and the validity are read from
  // the shared Temporal variables, not from a return value.
  UpdateTemporalClock(MakeLocalTime(y, m, d, hour, minute));
  // A TemporalValidDate of 0 means that there is no such date and is written as null; other values
  // are date keys for KeyText.
  PrintRecord({TextField("text", std::wstring(TemporalText)), FlagField("night", TemporalNight != 0),
               TemporalValidDate == 0 ? NullField("valid_date") : TextField("valid_date", KeyText(TemporalValidDate)),
               TimeField("valid_until", TemporalValidUntil, HourMinute(TemporalValidUntil))});
  return ExitOk;
}
