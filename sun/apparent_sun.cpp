/*
 * Computes the sun's apparent longitude from the earth's place and the nutation, and inverts it by
 * iteration: SunLongitudeMoment turns the remaining angle, made signed by AngleOffset, into days
 * and tries again.
 */
#include "sun/apparent_sun.h"

#include <cmath>

#include "sun/earth_series.h"
#include "sun/nutation.h"
#include "sun/universal_time.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Degrees = 180 / Pi;
constexpr double MeanRate = 360 / 365.2422;  // degrees a day

}  // namespace

double AngleOffset(double x) {
  // fmod keeps the sign of x, so one turn either way is enough: 350 gives -10, and -180 gives 180.
  double d = std::fmod(x, 360.0);
  if (d <= -180) d += 360;
  if (d > 180) d -= 360;
  return d;
}

double ApparentSunLongitude(double tt) {
  const double T = tt / 36525;
  const EarthPlace earth = EarthPlaceAt(T / 10);
  // Seen from the earth, the sun stands opposite the earth's heliocentric place.
  double theta = earth.longitude * Degrees + 180;
  // From the VSOP frame to FK5.
  theta -= 0.09033 / 3600;
  const Nutation n = NutationAt(T);
  const double aberration = -20.4898 / 3600 / earth.distance;
  const double lon = std::fmod(theta + n.longitude + aberration, 360.0);
  return lon < 0 ? lon + 360 : lon;
}

double SunLongitudeMoment(double lon, double nearUt) {
  double ut = nearUt;
  for (int i = 0; i < 12; ++i) {
    // The signed offset carries the step across 0 degrees: from 359 to a target of 0 it is +1
    // degree, about 1.015 days.
    const double step = AngleOffset(lon - ApparentSunLongitude(TerrestrialTime(ut))) / MeanRate;
    ut += step;
    if (std::fabs(step) < 1e-7) break;  // 0.01 s
  }
  return ut;
}
