#include "moon/moon_rise_set.h"

#include <cmath>

#include "moon/moon_position.h"
#include "sun/nutation.h"
#include "sun/universal_time.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Radians = Pi / 180;
constexpr double EarthRadiusKm = 6378.1366;    // equatorial
constexpr double PolarAxisRatio = 0.99664719;  // polar / equatorial radius
constexpr double MoonRadiusKm = 1738.1;
constexpr double Refraction = 34.0 / 60;       // degrees of lift at the horizon
constexpr double DipPerRootMetre = 0.0353333;  // degrees, as the sun's times
constexpr int Steps = 72;                      // samples a day: a rise and a set are hours apart

// Greenwich apparent sidereal angle in degrees.
double SiderealAngle(double ut, const Nutation& n) {
  const double T = ut / 36525;
  const double mean = 280.46061837 + 360.98564736629 * ut + T * T * (0.000387933 - T / 38710000);
  return mean + n.longitude * std::cos((n.meanObliquity + n.obliquity) * Radians);
}

// The zero of f between a (value fa) and b (value fb) of opposite signs, by
// regula falsi with the Illinois step, to 0.1 s.
template <typename F>
double Root(F f, double a, double fa, double b, double fb) {
  int side = 0;
  for (int i = 0; i < 60 && b - a > 1e-6; ++i) {
    const double c = (a * fb - b * fa) / (fb - fa);
    const double fc = f(c);
    if ((fc < 0) == (fa < 0)) {
      a = c;
      fa = fc;
      if (side == -1) fb /= 2;
      side = -1;
    } else {
      b = c;
      fb = fc;
      if (side == 1) fa /= 2;
      side = 1;
    }
  }
  return (a * fb - b * fa) / (fb - fa);
}

}  // namespace

double MoonLimbAltitude(double ut, double lat, double lng, int altitude) {
  const double tt = TerrestrialTime(ut);
  const double T = tt / 36525;
  const MoonPlace moon = MoonPlaceAt(T);
  const Nutation n = NutationAt(T);
  const double eps = (n.meanObliquity + n.obliquity) * Radians;
  const double lambda = moon.longitude * Radians;
  const double beta = moon.latitude * Radians;
  // Apparent right ascension and declination.
  const double sinDelta = std::sin(beta) * std::cos(eps) + std::cos(beta) * std::sin(eps) * std::sin(lambda);
  const double delta = std::asin(sinDelta);
  const double alpha = std::atan2(std::sin(lambda) * std::cos(eps) - std::tan(beta) * std::sin(eps), std::cos(lambda));
  const double hourAngle = (SiderealAngle(ut, n) + lng) * Radians - alpha;

  // Earth radii, in the frame of the observer's meridian: x towards hour
  // angle 0 on the equator, z to the north pole.
  const double r = moon.distance / EarthRadiusKm;
  const double phi = lat * Radians;
  const double u = std::atan(PolarAxisRatio * std::tan(phi));
  const double h = (altitude > 0 ? altitude : 0) / (EarthRadiusKm * 1000);
  const double rhoSin = PolarAxisRatio * std::sin(u) + h * std::sin(phi);
  const double rhoCos = std::cos(u) + h * std::cos(phi);
  const double x = r * std::cos(delta) * std::cos(hourAngle) - rhoCos;
  const double y = -r * std::cos(delta) * std::sin(hourAngle);
  const double z = r * sinDelta - rhoSin;
  const double topo = std::sqrt(x * x + y * y + z * z);
  // Along the geodetic zenith.
  const double sinAltitude = (x * std::cos(phi) + z * std::sin(phi)) / topo;
  const double limb = std::asin(MoonRadiusKm / (topo * EarthRadiusKm));
  const double dip = DipPerRootMetre * std::sqrt(static_cast<double>(altitude > 0 ? altitude : 0));
  return (std::asin(sinAltitude) + limb) / Radians + Refraction + dip;
}

MoonRiseSet MoonRiseSetOfDay(int year, int month, int day, double lat, double lng, int altitude) {
  MoonRiseSet out{-1, -1, 0, 0};
  const double start = JstMidnightUt(year, month, day);
  auto f = [&](double ut) { return MoonLimbAltitude(ut, lat, lng, altitude); };
  double t0 = start;
  double f0 = f(t0);
  for (int i = 1; i <= Steps && (out.rise < 0 || out.set < 0); ++i) {
    const double t1 = start + static_cast<double>(i) / Steps;
    const double f1 = f(t1);
    const bool rising = f0 < 0 && f1 >= 0;
    const bool setting = f0 >= 0 && f1 < 0;
    if ((rising && out.rise < 0) || (setting && out.set < 0)) {
      const double t = Root(f, t0, f0, t1, f1);
      const int m = static_cast<int>((t - start) * 1440);
      const int minute = m < 0 ? 0 : (m > 1439 ? 1439 : m);
      (rising ? out.rise : out.set) = minute;
      (rising ? out.riseUt : out.setUt) = t;
    }
    t0 = t1;
    f0 = f1;
  }
  return out;
}
