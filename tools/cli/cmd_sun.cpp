// sorvel sun, sorvel sunbar, sorvel temporal.
#include <cstdio>
#include <string>

#include "calendar/day_number.h"
#include "platform/utf8.h"
#include "settings/settings.h"
#include "sun/sun_times.h"
#include "sun/temporal_clock.h"
#include "tools/cli/commands.h"
#include "calendar/local_time.h"

namespace {

std::string HourMinute(int minuteOfDay) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d:%02d", minuteOfDay / 60, minuteOfDay % 60);
  return buf;
}

std::string DateOfKey(int key) {
  int year = 0, month = 0, day = 0;
  SplitDateKey(key, year, month, day);
  char buf[24];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
  return buf;
}

int NoPlace() {
  std::fprintf(stderr, "sorvel: Lat %g / Lng %g is no place on the earth\n", Settings.Lat, Settings.Lng);
  return ExitNotFound;
}

int ParseOneDate(const std::vector<std::string>& args, const char* command, int& y, int& m, int& d) {
  if (args.size() != 1) return UsageError(std::string(command) + " needs one DATE (YYYY-MM-DD)");
  if (!ParseDate(args[0], y, m, d)) return UsageError("bad date " + args[0] + " (YYYY-MM-DD)");
  return 0;
}

}  // namespace

int RunSun(const CliOptions&, const std::vector<std::string>& args) {
  int y = 0, m = 0, d = 0;
  if (const int status = ParseOneDate(args, "sun", y, m, d)) return status;
  SYSTEMTIME rise{};
  SYSTEMTIME set{};
  if (!ComputeSunTimes(y, m, d, Settings.Lng, Settings.Lat, Settings.Altitude, rise, set)) return NoPlace();
  PrintLine(args[0] + "\t" + HourMinute(rise.wHour * 60 + rise.wMinute) + "\t" +
            HourMinute(set.wHour * 60 + set.wMinute));
  return ExitOk;
}

int RunSunBar(const CliOptions&, const std::vector<std::string>& args) {
  int y = 0, m = 0, d = 0;
  if (const int status = ParseOneDate(args, "sunbar", y, m, d)) return status;
  if (!IsSunPlace(Settings.Lng, Settings.Lat)) return NoPlace();
  UpdateSunBarTimes(MakeLocalTime(y, m, d, 0, 0), Settings.Lng, Settings.Lat, Settings.Altitude);
  std::string line;
  for (int i = 0; i < 6; ++i) line += (i ? "\t" : "") + std::to_string(SunBarTimes[i]);
  PrintLine(line);
  return ExitOk;
}

int RunTemporal(const CliOptions&, const std::vector<std::string>& args) {
  if (args.size() != 1) return UsageError("temporal needs one \"YYYY-MM-DD HH:MM\"");
  int y = 0, m = 0, d = 0, hour = 0, minute = 0;
  if (!ParseDateTime(args[0], y, m, d, hour, minute)) {
    return UsageError("bad time " + args[0] + " (\"YYYY-MM-DD HH:MM\")");
  }
  if (Settings.Watokei <= 0) {
    std::fprintf(stderr, "sorvel: the temporal clock is off (Watokei %d)\n", Settings.Watokei);
    return ExitNotFound;
  }
  if (!IsSunPlace(Settings.Lng, Settings.Lat)) return NoPlace();
  UpdateTemporalClock(MakeLocalTime(y, m, d, hour, minute));
  PrintLine(std::wstring(TemporalText) + L"\t" + (TemporalNight ? L"1" : L"0") + L"\t" +
            WideFromUtf8(DateOfKey(TemporalValidDate) + "\t" + HourMinute(TemporalValidUntil)));
  return ExitOk;
}
