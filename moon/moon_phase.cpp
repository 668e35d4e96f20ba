#include "moon/moon_phase.h"

#include <cmath>

#include "moon/moon_position.h"
#include "sun/apparent_sun.h"
#include "sun/universal_time.h"

namespace {

constexpr double MeanRate = 360 / 29.530589;  // degrees of elongation a day
constexpr double SynodicMonth = 29.530589;    // days

}  // namespace

double Elongation(double ut) {
  const double tt = TerrestrialTime(ut);
  const double e = std::fmod(MoonPlaceAt(tt / 36525).longitude - ApparentSunLongitude(tt), 360.0);
  return e < 0 ? e + 360 : e;
}

double PhaseMoment(int quarter, double nearUt) {
  const double target = 90.0 * quarter;
  // Newton's step on the mean rate, then secant steps on the measured one.
  double t0 = nearUt;
  double f0 = AngleOffset(Elongation(t0) - target);
  double t1 = t0 - f0 / MeanRate;
  for (int i = 0; i < 20; ++i) {
    const double f1 = AngleOffset(Elongation(t1) - target);
    const double slope = (f1 - f0) / (t1 - t0);
    // Between 10 and 16 degrees a day; anything else is a wrapped offset.
    const double rate = slope > 9 && slope < 17 ? slope : MeanRate;
    const double t2 = t1 - f1 / rate;
    if (std::fabs(t2 - t1) < 1e-7) return t2;  // 0.01 s
    t0 = t1;
    f0 = f1;
    t1 = t2;
  }
  return t1;
}

double NewMoonBefore(double ut) {
  double t = PhaseMoment(0, ut - Elongation(ut) / MeanRate);
  if (t > ut) t = PhaseMoment(0, t - SynodicMonth);
  return t;
}

double MoonAgeAtNoon(int year, int month, int day) {
  const double noon = JstMidnightUt(year, month, day) + 0.5;
  return noon - NewMoonBefore(noon);
}

int PrincipalPhaseOfDay(int year, int month, int day, int& minute) {
  const double start = JstMidnightUt(year, month, day);
  const double e0 = Elongation(start);
  const double e1 = Elongation(start + 1);
  // The elongation grows 10-16 degrees a day: the quarter it enters, if any.
  const int q0 = static_cast<int>(e0 / 90);
  const int q1 = static_cast<int>(e1 / 90);
  if (q0 == q1) return -1;
  const int quarter = q1 % 4;
  const double t = PhaseMoment(quarter, start + 0.5);
  if (!(t >= start && t < start + 1)) return -1;
  const int m = static_cast<int>((t - start) * 1440);
  minute = m < 1439 ? m : 1439;
  return quarter;
}
