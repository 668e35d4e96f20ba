#include "sun/sun_times.h"

#include <cmath>
#include <cstring>

#include "sun/solar_position.h"

namespace {

constexpr int LastMinuteOfDay = 23 * 60 + 59;
constexpr double DaysPerSecond = 0.000011574074074074073;  // 1 / 86400
constexpr double DipDegreesPerRootMetre = 0.0353333;       // the horizon's dip, 2.12' times sqrt(metres)

// Minute of the JST day for a day fraction, seconds dropped; outside the
// day (or not a number) it is clamped, so no out-of-range double reaches an int.
int MinuteOfDay(double d) {
  if (!(d >= 0.0)) return 0;
  if (d >= 1.0) return LastMinuteOfDay;
  const double x = d * 24.0;
  const int hour = static_cast<int>(x);
  const int minute = static_cast<int>((x - hour) * 60.0);
  return hour * 60 + minute;
}

int EventMinute(const SunEventSolution& solution, int event) {
  if (solution.outcome == SunAlwaysUp) return event == SunRise ? 0 : LastMinuteOfDay;
  return MinuteOfDay(solution.d);
}

void WriteTime(SYSTEMTIME& out, int year, int month, int day, int minuteOfDay) {
  out.wYear = static_cast<WORD>(year);
  out.wMonth = static_cast<WORD>(month);
  out.wDay = static_cast<WORD>(day);
  out.wHour = static_cast<WORD>(minuteOfDay / 60);
  out.wMinute = static_cast<WORD>(minuteOfDay % 60);
}

}  // namespace

int ComputeSunTimes(int year, int month, int day, double lng, double lat, int altitude,
                    SYSTEMTIME& rise, SYSTEMTIME& set, SunTimesReport* report) {
  if (!IsSunPlace(lng, lat)) return 0;
  // Delta T: 57 s in 1990, 0.8 s more a year.
  SunEventContext.deltaT = (57.0 + 0.8 * (year - 1990)) * DaysPerSecond;
  SunEventContext.dip = DipDegreesPerRootMetre * std::sqrt(static_cast<double>(altitude > 0 ? altitude : 0));
  SunEventContext.epochDays = EpochDays(year - 2000, month, day);
  SunEventSolution first{};
  SunEventSolution second{};
  SolveSunEvents(lng, lat, first, second);
  const int riseMinute = EventMinute(first, SunRise);
  // Without a rise and set both solves land on the same transit; one minute
  // of convergence slack must not put the set before the rise.
  const int setMinute = first.outcome == SunNeverUp && second.outcome == SunNeverUp
                            ? riseMinute
                            : EventMinute(second, SunSet);
  WriteTime(rise, year, month, day, riseMinute);
  WriteTime(set, year, month, day, setMinute);
  if (report != nullptr) *report = {first, second};
  return 1;
}

namespace {

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

void ForgetSunBarTimes(SunBarState& bar) { bar.last.valid = false; }

void UpdateSunBarTimes(SunBarState& bar, const SYSTEMTIME& now, double lng, double lat, int altitude) {
  SunBarState::Memo& last = bar.last;
  int (&times)[6] = bar.times;
  if (last.valid && last.year == now.wYear && last.month == now.wMonth && last.day == now.wDay &&
      SameBits(last.lng, lng) && SameBits(last.lat, lat) && last.altitude == altitude) {
    // Put back, not trusted: others may have written the times since.
    std::memcpy(times, last.times, sizeof times);
    return;
  }
  const int months[3] = {now.wMonth, 6, 12};
  for (int i = 0; i < 3; ++i) {
    SYSTEMTIME rise = now;
    SYSTEMTIME set = now;
    if (!ComputeSunTimes(now.wYear, months[i], now.wDay, lng, lat, altitude, rise, set)) {
      // No place, no daylight: the bar shows what it shows before any computation.
      for (int& t : times) t = 0;
      break;
    }
    times[2 * i] = rise.wHour * 60 + rise.wMinute;
    times[2 * i + 1] = set.wHour * 60 + set.wMinute;
  }
  last = SunBarState::Memo{true, now.wYear, now.wMonth, now.wDay, lng, lat, altitude, {}};
  std::memcpy(last.times, times, sizeof times);
}
