#include "sun/sun_event.h"

#include <cmath>
#include <cstring>

#include "sun/polynomial_sine.h"
#include "sun/solar_position.h"
#include "sun/vector_build.h"

SunEventInputs SunEventContext = {0.0, 0.0, 0.0};

namespace {

constexpr double JulianYearsPerDay = 0.0027378507871321013;  // 1 / 365.25
constexpr double ParallaxDegrees = 0.0024428;       // the sun's horizontal parallax at 1 AU, 8.794"
constexpr double SemidiameterDegrees = 0.266994;    // the sun's semidiameter at 1 AU, 16' 1.18"
constexpr double DaysPerDegree = 0.002777777777777778;  // 1 / 360: the sun's hour angle turns 360 a day

// The hour angle's cosine at a step, clamped to -1..1, the angle (radians,
// 0..pi) and its sine.
struct HourAngle {
  double c;  // as computed: outside -1..1 the event does not happen
  double cosine;
  double angle;
  double sine;
};

[[gnu::always_inline]] inline double Clamped(double c) {
  // As fmax(-1, fmin(1, c)) would, a NaN to 1, but with no call.
  return c < 1.0 ? (c > -1.0 ? c : -1.0) : 1.0;
}

[[gnu::always_inline]] inline HourAngle HourAngleOf(double c) {
  const double cosine = Clamped(c);
  return HourAngle{c, cosine, std::acos(cosine), std::sqrt((1.0 - cosine) * (1.0 + cosine))};
}

// The next step's hour angle from the last: within one event the cosine moves
// by little (the sun's declination and altitude barely change), and the
// difference of the two angles is the arcsine of a small number, a short
// series where acos would be a call. Near 0 or pi, where the sines lose
// digits, and after a long step, the library's acos.
[[gnu::always_inline]] inline HourAngle NextHourAngle(double c, const HourAngle& last) {
  const double cosine = Clamped(c);
  const double sine = std::sqrt((1.0 - cosine) * (1.0 + cosine));
  const double x = sine * last.cosine - cosine * last.sine;  // sin(angle - last.angle)
  if (sine > 0.25 && last.sine > 0.25 && std::fabs(x) < 0.02) {
    // asin x to x^9; the next term is below 1e-20.
    const double x2 = x * x;
    const double asinX = x + x * x2 * ((1.0 / 6) + x2 * ((3.0 / 40) + x2 * ((5.0 / 112) + x2 * (35.0 / 1152))));
    return HourAngle{c, cosine, last.angle + asinX, sine};
  }
  return HourAngle{c, cosine, std::acos(cosine), sine};
}

[[gnu::always_inline]] inline double CosineAt(double sinDelta, double cosDelta, double sinH, double sinPhi, double cosPhi) {
  return (sinH - sinPhi * sinDelta) / (cosPhi * cosDelta);
}

// The correction in degrees that moves the sun's hour angle (theta - alpha)
// to the event's.
[[gnu::always_inline]] inline double CorrectionFor(const HourAngle& h, double alpha, double theta, int event) {
  double H = h.angle / DegToRad;
  if (event == SunRise && H > 0) H = -H;
  double r = H - (theta - alpha);
  // From valid positions |r| stays below 630; reduce anything larger first so
  // that the loops below always end.
  if (std::fabs(r) > 720.0) r = std::fmod(r, 360.0);
  while (r > 180.0) r -= 360.0;
  while (r < -180.0) r += 360.0;
  return r;
}

// What a step needs of the sun and the sky at day fraction d: everything but
// the event's own sign.
struct SkyAt {
  double alpha;
  double sinDelta;
  double cosDelta;
  double theta;
  double h;
  double sinH;  // of the event's altitude h
};

// What the steps of one day share: the sun near the first step's moment,
// and the event's altitude there, which moves by some 1e-4 degrees a day.
struct DayNear {
  SunNear sun;
  double h0, sinH0, cosH0;
};

[[gnu::always_inline]] inline double MomentOf(double d) {
  return ((SunEventContext.deltaT + SunEventContext.epochDays) + d) * JulianYearsPerDay;
}

[[gnu::always_inline]] inline SkyAt SkyFrom(double lng, double d, double T, double inverseDistance, const SkyAt& sun) {
  SkyAt sky = sun;
  const double q = inverseDistance;
  sky.theta = SiderealTime(lng, T, d);
  sky.h = q * ParallaxDegrees - ((q * SemidiameterDegrees + SunEventContext.dip) + RefractionDegrees);
  return sky;
}

// The first step's sky, and the sun near it for the steps after: within a
// day its longitude and distance barely move, and polynomials in the time
// stand in for the series.
[[gnu::always_inline]] inline SkyAt FirstSky(double lng, double d, DayNear& near) {
  const double T = MomentOf(d);
  SkyAt sun{};
  double r = 0.0;
  SunNearAt(T, near.sun, sun.alpha, sun.sinDelta, sun.cosDelta, r);
  SkyAt sky = SkyFrom(lng, d, T, 1.0 / r, sun);
  near.h0 = sky.h;
  PolySinCos(sky.h * DegToRad, near.sinH0, near.cosH0);
  sky.sinH = near.sinH0;
  return sky;
}

[[gnu::always_inline]] inline SkyAt Sky(double lng, double d, const DayNear& near) {
  const double T = MomentOf(d);
  SkyAt sun{};
  double q = 0.0;
  if (!SunNearMoment(near.sun, T, sun.alpha, sun.sinDelta, sun.cosDelta, q)) {
    double lambda = 0.0;
    double r = 0.0;
    SunPlace(T, lambda, r);
    SunEquatorial(lambda, T, sun.alpha, sun.sinDelta, sun.cosDelta);
    q = 1.0 / r;
  }
  SkyAt sky = SkyFrom(lng, d, T, q, sun);
  // sin(h0 + dh) to first order: dh below 1e-5 radians leaves 1e-11 of it.
  sky.sinH = near.sinH0 + near.cosH0 * ((sky.h - near.h0) * DegToRad);
  return sky;
}

struct Latitude {
  double sinPhi;
  double cosPhi;
};

// The last latitude asked for: the item asks at one place all day. Its
// start, 0, has the sine and cosine the library gives.
double LastLatitude = 0.0;
Latitude LastLatitudeSines = {0.0, 1.0};

Latitude LatitudeOf(double lat) {
  if (std::memcmp(&lat, &LastLatitude, sizeof lat) != 0) {
    LastLatitudeSines = Latitude{std::sin(lat * DegToRad), std::cos(lat * DegToRad)};
    LastLatitude = lat;
  }
  return LastLatitudeSines;
}

// One event's iteration, its first step's sky and hour angle given (both
// events start from the same day fraction, so they share them).
[[gnu::always_inline]] inline SunEventSolution Solve(double lng, const Latitude& lat, int event, const SkyAt& first, const HourAngle& firstAngle,
                       const DayNear& near) {
  HourAngle h = firstAngle;
  double delta = CorrectionFor(h, first.alpha, first.theta, event) * DaysPerDegree;
  double d = 0.5 + delta;
  int step = 1;
  bool converged = std::fabs(delta) <= ConvergenceDays;
  while (!converged && step < SunEventMaxSteps) {
    ++step;
    const SkyAt sky = Sky(lng, d, near);
    h = NextHourAngle(CosineAt(sky.sinDelta, sky.cosDelta, sky.sinH, lat.sinPhi, lat.cosPhi), h);
    delta = CorrectionFor(h, sky.alpha, sky.theta, event) * DaysPerDegree;
    d = d + delta;
    converged = std::fabs(delta) <= ConvergenceDays;
  }
  SunEventSolution solution{d, step, SunEventUnsettled};
  // The last step's cosine says whether the event exists at all.
  if (h.c < -1.0) {
    solution.outcome = SunAlwaysUp;
  } else if (h.c > 1.0) {
    solution.outcome = SunNeverUp;
  } else {
    solution.outcome = converged ? SunEventFound : SunEventUnsettled;
  }
  return solution;
}

[[gnu::always_inline]] inline HourAngle FirstHourAngle(const SkyAt& first, const Latitude& lat) {
  return HourAngleOf(CosineAt(first.sinDelta, first.cosDelta, first.sinH, lat.sinPhi, lat.cosPhi));
}

}  // namespace

double HourAngleCorrection(double alpha, double delta, double theta, double h, double phi,
                           int event, double* cosine) {
  const Latitude lat = LatitudeOf(phi);
  double sinDelta = 0.0;
  double cosDelta = 0.0;
  PolySinCos(delta * DegToRad, sinDelta, cosDelta);
  const HourAngle angle = HourAngleOf(CosineAt(sinDelta, cosDelta, PolySin(h * DegToRad), lat.sinPhi, lat.cosPhi));
  if (cosine != nullptr) *cosine = angle.c;
  return CorrectionFor(angle, alpha, theta, event);
}

SUN_SERIES_CLONES SunEventSolution SolveSunEventDetailed(double lng, double lat, int event) {
  const Latitude latitude = LatitudeOf(lat);
  DayNear near{};
  const SkyAt first = FirstSky(lng, 0.5, near);
  return Solve(lng, latitude, event, first, FirstHourAngle(first, latitude), near);
}

SUN_SERIES_CLONES void SolveSunEvents(double lng, double lat, SunEventSolution& rise, SunEventSolution& set) {
  const Latitude latitude = LatitudeOf(lat);
  DayNear near{};
  const SkyAt first = FirstSky(lng, 0.5, near);
  const HourAngle angle = FirstHourAngle(first, latitude);
  rise = Solve(lng, latitude, SunRise, first, angle, near);
  set = Solve(lng, latitude, SunSet, first, angle, near);
}

bool IsSunPlace(double lng, double lat) {
  return std::isfinite(lng) && std::isfinite(lat) && std::fabs(lat) <= 90.0 && std::fabs(lng) <= 180.0;
}
