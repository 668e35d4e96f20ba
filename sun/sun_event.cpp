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
constexpr double RadToDeg = 1.0 / DegToRad;  // a product where a quotient would hold up each step

// The hour angle's cosine at a step, clamped to -1..1, the angle (radians,
// 0..pi) and its sine.
struct HourAngle {
  double c;  // as computed: outside -1..1 the event does not happen
  double cosine;
  double angle;
  double sine;
};

SUN_CLONED_INLINE double Clamped(double c) {
  // As fmax(-1, fmin(1, c)) would, a NaN to 1, but with no call.
  return c < 1.0 ? (c > -1.0 ? c : -1.0) : 1.0;
}

SUN_CLONED_INLINE HourAngle HourAngleOf(double c) {
  const double cosine = Clamped(c);
  return HourAngle{c, cosine, std::acos(cosine), std::sqrt((1.0 - cosine) * (1.0 + cosine))};
}

// The next step's hour angle from the last: within one event the cosine moves
// by little (the sun's declination and altitude barely change), and the
// difference of the two angles is the arcsine of a small number, a short
// series where acos would be a call. Near 0 or pi, where the sines lose
// digits, and after a long step, the library's acos.
SUN_CLONED_INLINE HourAngle NextHourAngle(double c, const HourAngle& last) {
  const double cosine = Clamped(c);
  const double sine = std::sqrt((1.0 - cosine) * (1.0 + cosine));
  const double x = sine * last.cosine - cosine * last.sine;  // sin(angle - last.angle)
  if (sine > 0.25 && last.sine > 0.25 && std::fabs(x) < 0.02) {
    // asin x to x^9; the next term is below 1e-20. In pairs, for a shorter
    // chain: each step waits on this.
    const double x2 = x * x;
    const double x4 = x2 * x2;
    const double p = ((1.0 / 6) + x2 * (3.0 / 40)) + x4 * ((5.0 / 112) + x2 * (35.0 / 1152));
    const double asinX = x + (x * x2) * p;
    return HourAngle{c, cosine, last.angle + asinX, sine};
  }
  return HourAngle{c, cosine, std::acos(cosine), sine};
}

SUN_CLONED_INLINE double CosineAt(double sinDelta, double cosDelta, double sinH, double sinPhi, double cosPhi) {
  return (sinH - sinPhi * sinDelta) / (cosPhi * cosDelta);
}

// The correction in degrees that moves the sun's hour angle (theta - alpha)
// to the event's.
SUN_CLONED_INLINE double CorrectionFor(const HourAngle& h, double alpha, double theta, int event) {
  double H = h.angle * RadToDeg;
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
// the event's altitude there (it moves by some 1e-4 degrees a day), and the
// cosine of the event's hour angle at the place as a series in the time
// since that moment (Julian years, u^0..u^5).
struct DayNear {
  SunNear sun;
  double h0, sinH0, cosH0;
  double cosine[6];
};

SUN_CLONED_INLINE double MomentOf(double d) {
  return ((SunEventContext.deltaT + SunEventContext.epochDays) + d) * JulianYearsPerDay;
}

SUN_CLONED_INLINE SkyAt SkyFrom(double lng, double d, double T, double inverseDistance, const SkyAt& sun) {
  SkyAt sky = sun;
  const double q = inverseDistance;
  sky.theta = SiderealTime(lng, T, d);
  sky.h = q * ParallaxDegrees - ((q * SemidiameterDegrees + SunEventContext.dip) + RefractionDegrees);
  return sky;
}

// sin x and cos x. The event's altitude lies within a degree of the horizon
// but on high ground: there short series (past them the terms are below
// 1e-18) give the first step its sine sooner than the general reduction.
SUN_CLONED_INLINE void SmallSinCos(double x, double& s, double& c) {
  if (!(std::fabs(x) < 0.1)) {
    PolySinCos(x, s, c);
    return;
  }
  const double z = x * x;
  const double z2 = z * z;
  s = x + (x * z) * ((-1.0 / 6 + z * (1.0 / 120)) + z2 * (-1.0 / 5040 + z * (1.0 / 362880)));
  c = 1.0 + z * ((-0.5 + z * (1.0 / 24)) + z2 * ((-1.0 / 720 + z * (1.0 / 40320)) + z2 * (-1.0 / 3628800)));
}

// The first step's sky, and the sun near it for the steps after: within a
// day its longitude and distance barely move, and polynomials in the time
// stand in for the series.
SUN_CLONED_INLINE SkyAt FirstSky(double lng, double d, DayNear& near) {
  const double T = MomentOf(d);
  SkyAt sun{};
  double r = 0.0;
  SunNearAt(T, near.sun, sun.alpha, sun.sinDelta, sun.cosDelta, r);
  SkyAt sky = SkyFrom(lng, d, T, 1.0 / r, sun);
  near.h0 = sky.h;
  SmallSinCos(sky.h * DegToRad, near.sinH0, near.cosH0);
  sky.sinH = near.sinH0;
  return sky;
}

// A polynomial of degree 5 by pairs (Estrin): a shorter chain than Horner's.
SUN_CLONED_INLINE double Estrin5(const double* p, double u) {
  const double u2 = u * u;
  return (p[0] + p[1] * u) + u2 * ((p[2] + p[3] * u) + u2 * (p[4] + p[5] * u));
}

struct Latitude {
  double sinPhi;
  double cosPhi;
};

// (sin h - sin phi sin delta) / (cos phi cos delta) as a series in u, from
// the series of sin delta and of the inverse distance: cos delta is the
// root of 1 - sin^2 delta, term by term, and sin h moves with the distance
// as the steps' sky has it (to first order in the altitude's change).
SUN_CLONED_INLINE void CosineSeries(DayNear& near, const Latitude& lat) {
  // Term by term in scalars: over small arrays in loops the compiler keeps
  // every value in memory.
  const double* S = near.sun.sinDelta;
  const double s0 = S[0], s1 = S[1], s2 = S[2], s3 = S[3], s4 = S[4], s5 = S[5];
  // 1 - S^2.
  const double w0 = 1.0 - s0 * s0;
  const double w1 = -(s0 * s1 + s1 * s0);
  const double w2 = -((s0 * s2 + s1 * s1) + s2 * s0);
  const double w3 = -(((s0 * s3 + s1 * s2) + s2 * s1) + s3 * s0);
  const double w4 = -((((s0 * s4 + s1 * s3) + s2 * s2) + s3 * s1) + s4 * s0);
  const double w5 = -(((((s0 * s5 + s1 * s4) + s2 * s3) + s3 * s2) + s4 * s1) + s5 * s0);
  // 1 / (cos phi cos delta) = (1 - S^2)^(-1/2) / cos phi in one recurrence
  // (f = w^a: k w0 f_k = sum over i of ((a + 1) i - k) w_i f_(k-i)), not the
  // root's and then its inverse's one after the other.
  const double iw0 = 1.0 / w0;
  const double v0 = 1.0 / (lat.cosPhi * std::sqrt(w0));
  const double v1 = iw0 * (-0.5 * w1 * v0);
  const double v2 = (iw0 * (1.0 / 2)) * (-1.5 * w1 * v1 - w2 * v0);
  const double v3 = (iw0 * (1.0 / 3)) * ((-2.5 * w1 * v2 - 2.0 * w2 * v1) - 1.5 * w3 * v0);
  const double v4 = (iw0 * (1.0 / 4)) * (((-3.5 * w1 * v3 - 3.0 * w2 * v2) - 2.5 * w3 * v1) - 2.0 * w4 * v0);
  const double v5 =
      (iw0 * (1.0 / 5)) * ((((-4.5 * w1 * v4 - 4.0 * w2 * v3) - 3.5 * w3 * v2) - 3.0 * w4 * v1) - 2.5 * w5 * v0);
  // sin h - sin phi sin delta; h - h0 = (q - q0) (parallax - semidiameter),
  // q the inverse distance.
  const double perInverse = near.cosH0 * ((ParallaxDegrees - SemidiameterDegrees) * DegToRad);
  const double* q = near.sun.inverseDistance;
  const double n0 = near.sinH0 - lat.sinPhi * s0;
  const double n1 = perInverse * q[1] - lat.sinPhi * s1;
  const double n2 = perInverse * q[2] - lat.sinPhi * s2;
  const double n3 = perInverse * q[3] - lat.sinPhi * s3;
  const double n4 = perInverse * q[4] - lat.sinPhi * s4;
  const double n5 = -lat.sinPhi * s5;
  double* c = near.cosine;
  c[0] = n0 * v0;
  c[1] = n0 * v1 + n1 * v0;
  c[2] = (n0 * v2 + n1 * v1) + n2 * v0;
  c[3] = ((n0 * v3 + n1 * v2) + n2 * v1) + n3 * v0;
  c[4] = (((n0 * v4 + n1 * v3) + n2 * v2) + n3 * v1) + n4 * v0;
  c[5] = ((((n0 * v5 + n1 * v4) + n2 * v3) + n3 * v2) + n4 * v1) + n5 * v0;
}

// What a step after the first needs: the sun's right ascension, the
// sidereal angle and the cosine of the event's hour angle.
struct StepSky {
  double alpha;
  double theta;
  double c;
};

SUN_CLONED_INLINE StepSky Sky(double lng, double d, const DayNear& near, const Latitude& lat) {
  const double T = MomentOf(d);
  const double u = T - near.sun.T0;
  StepSky sky{0.0, SiderealTime(lng, T, d), 0.0};
  if (std::fabs(u) <= SunNearYears) {
    sky.alpha = Estrin5(near.sun.alpha, u);
    sky.c = Estrin5(near.cosine, u);
    return sky;
  }
  // Far from noon (far from the JST meridian): the series itself.
  SkyAt sun{};
  double lambda = 0.0;
  double r = 0.0;
  SunPlace(T, lambda, r);
  SunEquatorial(lambda, T, sun.alpha, sun.sinDelta, sun.cosDelta);
  const SkyAt full = SkyFrom(lng, d, T, 1.0 / r, sun);
  // sin(h0 + dh) to first order: dh below 1e-5 radians leaves 1e-11 of it.
  const double sinH = near.sinH0 + near.cosH0 * ((full.h - near.h0) * DegToRad);
  sky.alpha = full.alpha;
  sky.c = CosineAt(full.sinDelta, full.cosDelta, sinH, lat.sinPhi, lat.cosPhi);
  return sky;
}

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

// One event's iteration: its last step's hour angle and day fraction.
struct Iteration {
  int event;
  int step;
  bool converged;
  double d;
  HourAngle h;
};

// The first step, from the sky and hour angle at noon (both events start
// from the same day fraction, so they share them).
SUN_CLONED_INLINE Iteration Begin(int event, const SkyAt& first, const HourAngle& firstAngle) {
  const double delta = CorrectionFor(firstAngle, first.alpha, first.theta, event) * DaysPerDegree;
  return Iteration{event, 1, std::fabs(delta) <= ConvergenceDays, 0.5 + delta, firstAngle};
}

SUN_CLONED_INLINE bool Open(const Iteration& it) {
  return !it.converged && it.step < SunEventMaxSteps;
}

SUN_CLONED_INLINE void Advance(Iteration& it, double lng, const Latitude& lat, const DayNear& near) {
  ++it.step;
  const StepSky sky = Sky(lng, it.d, near, lat);
  it.h = NextHourAngle(sky.c, it.h);
  const double delta = CorrectionFor(it.h, sky.alpha, sky.theta, it.event) * DaysPerDegree;
  it.d = it.d + delta;
  it.converged = std::fabs(delta) <= ConvergenceDays;
}

SUN_CLONED_INLINE SunEventSolution Finish(const Iteration& it) {
  SunEventSolution solution{it.d, it.step, SunEventUnsettled};
  // The last step's cosine says whether the event exists at all.
  if (it.h.c < -1.0) {
    solution.outcome = SunAlwaysUp;
  } else if (it.h.c > 1.0) {
    solution.outcome = SunNeverUp;
  } else {
    solution.outcome = it.converged ? SunEventFound : SunEventUnsettled;
  }
  return solution;
}

SUN_CLONED_INLINE HourAngle FirstHourAngle(const SkyAt& first, const Latitude& lat) {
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
  DayNear near;  // every field written before it is read
  const SkyAt first = FirstSky(lng, 0.5, near);
  CosineSeries(near, latitude);
  Iteration it = Begin(event, first, FirstHourAngle(first, latitude));
  while (Open(it)) Advance(it, lng, latitude, near);
  return Finish(it);
}

SUN_SERIES_CLONES void SolveSunEvents(double lng, double lat, SunEventSolution& rise, SunEventSolution& set) {
  const Latitude latitude = LatitudeOf(lat);
  DayNear near;  // every field written before it is read
  const SkyAt first = FirstSky(lng, 0.5, near);
  CosineSeries(near, latitude);
  const HourAngle angle = FirstHourAngle(first, latitude);
  Iteration up = Begin(SunRise, first, angle);
  Iteration down = Begin(SunSet, first, angle);
  // Side by side: the two iterations do not depend on each other, so the
  // processor overlaps their steps.
  while (Open(up) || Open(down)) {
    if (Open(up)) Advance(up, lng, latitude, near);
    if (Open(down)) Advance(down, lng, latitude, near);
  }
  rise = Finish(up);
  set = Finish(down);
}

bool IsSunPlace(double lng, double lat) {
  return std::isfinite(lng) && std::isfinite(lat) && std::fabs(lat) <= 90.0 && std::fabs(lng) <= 180.0;
}
