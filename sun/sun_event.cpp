#include "sun/sun_event.h"

#include <cmath>

#include "sun/solar_position.h"

SunEventInputs SunEventContext = {0.0, 0.0, 0.0};

namespace {

constexpr double JulianYearsPerDay = 0.0027378507871321013;  // 1 / 365.25
constexpr double ParallaxDegrees = 0.0024428;       // the sun's horizontal parallax at 1 AU, 8.794"
constexpr double SemidiameterDegrees = 0.266994;    // the sun's semidiameter at 1 AU, 16' 1.18"
constexpr double DaysPerDegree = 0.002777777777777778;  // 1 / 360: the sun's hour angle turns 360 a day

// The correction from the sine and cosine of the latitude, which a solve
// computes once; the same operations in the same order as below.
double CorrectionAt(double alpha, double delta, double theta, double h, double sinPhi, double cosPhi,
                    int event, double* cosine) {
  const double c = (std::sin(h * DegToRad) - sinPhi * std::sin(delta * DegToRad)) /
                   (cosPhi * std::cos(delta * DegToRad));
  if (cosine != nullptr) *cosine = c;
  double H = std::acos(std::fmax(-1.0, std::fmin(1.0, c))) / DegToRad;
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
  double delta;
  double theta;
  double h;
};

SkyAt Sky(double lng, double d) {
  const double T = ((SunEventContext.deltaT + SunEventContext.epochDays) + d) * JulianYearsPerDay;
  const double lambda = SunLongitude(T);
  const double r = SunDistance(T);
  const double theta = SiderealTime(lng, T, d);
  EquatorialPosition position{};
  SunEclipticToEquatorial(lambda, T, position);
  const double q = 1.0 / r;
  const double h = q * ParallaxDegrees - ((q * SemidiameterDegrees + SunEventContext.dip) + RefractionDegrees);
  return SkyAt{position.alpha, position.delta, theta, h};
}

struct Latitude {
  double phi;
  double sinPhi;
  double cosPhi;
};

Latitude LatitudeOf(double lat) { return Latitude{lat, std::sin(lat * DegToRad), std::cos(lat * DegToRad)}; }

// One event's iteration, its first step's sky given (both events start from
// the same day fraction, so they share it).
SunEventSolution Solve(double lng, const Latitude& lat, int event, const SkyAt& first) {
  SunEventSolution solution{0.5, 0, SunEventUnsettled};
  double d = 0.5;
  double c = 0.0;
  bool converged = false;
  for (int step = 1; step <= SunEventMaxSteps && !converged; ++step) {
    const SkyAt sky = step == 1 ? first : Sky(lng, d);
    const double delta =
        CorrectionAt(sky.alpha, sky.delta, sky.theta, sky.h, lat.sinPhi, lat.cosPhi, event, &c) * DaysPerDegree;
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
  return CorrectionAt(alpha, delta, theta, h, lat.sinPhi, lat.cosPhi, event, cosine);
}

SunEventSolution SolveSunEventDetailed(double lng, double lat, int event) {
  return Solve(lng, LatitudeOf(lat), event, Sky(lng, 0.5));
}

void SolveSunEvents(double lng, double lat, SunEventSolution& rise, SunEventSolution& set) {
  const Latitude latitude = LatitudeOf(lat);
  const SkyAt first = Sky(lng, 0.5);
  rise = Solve(lng, latitude, SunRise, first);
  set = Solve(lng, latitude, SunSet, first);
}

bool IsSunPlace(double lng, double lat) {
  return std::isfinite(lng) && std::isfinite(lat) && std::fabs(lat) <= 90.0 && std::fabs(lng) <= 180.0;
}
