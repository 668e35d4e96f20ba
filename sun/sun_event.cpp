#include "sun/sun_event.h"

#include <cmath>

#include "sun/polynomial_sine.h"
#include "sun/solar_position.h"

SunEventInputs SunEventContext = {0.0, 0.0, 0.0};

namespace {

constexpr double JulianYearsPerDay = 0.0027378507871321013;  // 1 / 365.25
constexpr double ParallaxDegrees = 0.0024428;       // the sun's horizontal parallax at 1 AU, 8.794"
constexpr double SemidiameterDegrees = 0.266994;    // the sun's semidiameter at 1 AU, 16' 1.18"
constexpr double DaysPerDegree = 0.002777777777777778;  // 1 / 360: the sun's hour angle turns 360 a day

// The correction from the sines and cosines of the declination and the
// latitude, which the caller has; the same steps as HourAngleCorrection.
double CorrectionAt(double alpha, double sinDelta, double cosDelta, double theta, double sinH, double sinPhi,
                    double cosPhi, int event, double* cosine) {
  const double c = (sinH - sinPhi * sinDelta) / (cosPhi * cosDelta);
  if (cosine != nullptr) *cosine = c;
  // Clamped as fmax(-1, fmin(1, c)) would, a NaN to 1, but with no call.
  const double clamped = c < 1.0 ? (c > -1.0 ? c : -1.0) : 1.0;
  double H = std::acos(clamped) / DegToRad;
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

double MomentOf(double d) {
  return ((SunEventContext.deltaT + SunEventContext.epochDays) + d) * JulianYearsPerDay;
}

SkyAt SkyFrom(double lng, double d, double T, double r, const SkyAt& sun) {
  SkyAt sky = sun;
  const double q = 1.0 / r;
  sky.theta = SiderealTime(lng, T, d);
  sky.h = q * ParallaxDegrees - ((q * SemidiameterDegrees + SunEventContext.dip) + RefractionDegrees);
  return sky;
}

// The first step's sky, and the sun near it for the steps after: within a
// day its longitude and distance barely move, and a polynomial in the time
// stands in for the series.
SkyAt FirstSky(double lng, double d, DayNear& near) {
  const double T = MomentOf(d);
  SkyAt sun{};
  double r = 0.0;
  SunNearAt(T, near.sun, sun.alpha, sun.sinDelta, sun.cosDelta, r);
  SkyAt sky = SkyFrom(lng, d, T, r, sun);
  near.h0 = sky.h;
  PolySinCos(sky.h * DegToRad, near.sinH0, near.cosH0);
  sky.sinH = near.sinH0;
  return sky;
}

SkyAt Sky(double lng, double d, const DayNear& near) {
  const double T = MomentOf(d);
  SkyAt sun{};
  double r = 0.0;
  if (!SunNearMoment(near.sun, T, sun.alpha, sun.sinDelta, sun.cosDelta, r)) {
    double lambda = 0.0;
    SunPlace(T, lambda, r);
    SunEquatorial(lambda, T, sun.alpha, sun.sinDelta, sun.cosDelta);
  }
  SkyAt sky = SkyFrom(lng, d, T, r, sun);
  // sin(h0 + dh) to first order: dh below 1e-5 radians leaves 1e-11 of it.
  sky.sinH = near.sinH0 + near.cosH0 * ((sky.h - near.h0) * DegToRad);
  return sky;
}

struct Latitude {
  double sinPhi;
  double cosPhi;
};

Latitude LatitudeOf(double lat) { return Latitude{std::sin(lat * DegToRad), std::cos(lat * DegToRad)}; }

// One event's iteration, its first step's sky given (both events start from
// the same day fraction, so they share it).
SunEventSolution Solve(double lng, const Latitude& lat, int event, const SkyAt& first, const DayNear& near) {
  SunEventSolution solution{0.5, 0, SunEventUnsettled};
  double d = 0.5;
  double c = 0.0;
  bool converged = false;
  for (int step = 1; step <= SunEventMaxSteps && !converged; ++step) {
    const SkyAt sky = step == 1 ? first : Sky(lng, d, near);
    const double delta = CorrectionAt(sky.alpha, sky.sinDelta, sky.cosDelta, sky.theta, sky.sinH, lat.sinPhi,
                                      lat.cosPhi, event, &c) *
                         DaysPerDegree;
    d = d + delta;
    solution.steps = step;
    converged = std::fabs(delta) <= ConvergenceDays;
  }
  solution.d = d;
  // The last step's cosine says whether the event exists at all.
  if (c < -1.0) {
    solution.outcome = SunAlwaysUp;
  } else if (c > 1.0) {
    solution.outcome = SunNeverUp;
  } else {
    solution.outcome = converged ? SunEventFound : SunEventUnsettled;
  }
  return solution;
}

}  // namespace

double HourAngleCorrection(double alpha, double delta, double theta, double h, double phi,
                           int event, double* cosine) {
  const Latitude lat = LatitudeOf(phi);
  double sinDelta = 0.0;
  double cosDelta = 0.0;
  PolySinCos(delta * DegToRad, sinDelta, cosDelta);
  return CorrectionAt(alpha, sinDelta, cosDelta, theta, PolySin(h * DegToRad), lat.sinPhi, lat.cosPhi, event,
                      cosine);
}

SunEventSolution SolveSunEventDetailed(double lng, double lat, int event) {
  DayNear near{};
  const SkyAt first = FirstSky(lng, 0.5, near);
  return Solve(lng, LatitudeOf(lat), event, first, near);
}

void SolveSunEvents(double lng, double lat, SunEventSolution& rise, SunEventSolution& set) {
  const Latitude latitude = LatitudeOf(lat);
  DayNear near{};
  const SkyAt first = FirstSky(lng, 0.5, near);
  rise = Solve(lng, latitude, SunRise, first, near);
  set = Solve(lng, latitude, SunSet, first, near);
}

bool IsSunPlace(double lng, double lat) {
  return std::isfinite(lng) && std::isfinite(lat) && std::fabs(lat) <= 90.0 && std::fabs(lng) <= 180.0;
}
