#include "sun/solar_position.h"

#include <cmath>

#include "sun/polynomial_sine.h"
#include "sun/vector_build.h"

namespace {

// The series' sine arguments, phase + rate * T degrees: the longitude's
// periodic terms, its equation of centre, then the distance's terms. One
// loop takes all their sines.
constexpr int LongitudeTermCount = 18;
constexpr int CentreTerm = 18;
constexpr int DistanceTermsFrom = 19;
constexpr int SineCount = 24;
constexpr int MoonTerm = 14;  // 4452.67 degrees a year

constexpr double Phase[SineCount] = {
    329.7, 352.5, 21.1,  157.3, 234.9, 291.2, 207.4, 29.8,  206.8, 153.3, 132.5,  81.4,
    343.2, 251.3, 297.8, 247.1, 234.95, 355.05, 357.538, 156.0, 254.0, 27.8, 265.1, 267.54};
constexpr double Rate[SineCount] = {
    44.43, 1079.97, 720.02, 299.3, 315.56, 22.81,  1.5,    337.18,  30.35,  90.38,   659.29, 225.18,
    450.37, 0.2,    4452.67, 329.64, 19.341, 719.981, 359.991, 329.6, 450.4, 4452.67, 719.98, 359.991};
constexpr double LongitudeAmplitude[LongitudeTermCount] = {
    0.0003, 0.0003, 0.0004, 0.0004, 0.0004, 0.0005, 0.0005, 0.0006, 0.0007,
    0.0007, 0.0008, 0.0013, 0.0015, 0.0018, 0.0018, 0.002,  0.0048, 0.02};

// 10^q; |q| stays below 0.0075 for thousands of years, where a short series
// is exact to the last bit or so and much cheaper than the library's call.
double TenToThe(double q) {
  const double x = q * 2.302585092994046;  // ln 10
  if (!(std::fabs(x) < 0.05)) return std::exp(x);
  // Taylor series to x^8: the next term is below 1e-18.
  const double x2 = x * x;
  const double x4 = x2 * x2;
  return 1.0 + x + x2 * ((0.5 + x * (1.0 / 6)) + x2 * (1.0 / 24 + x * (1.0 / 120))) +
         x4 * x2 * ((1.0 / 720 + x * (1.0 / 5040)) + x2 * (1.0 / 40320));
}

// The obliquity's sine and cosine about its value at J2000.0: for some 900
// years either side the change stays below 0.002 radians and a few terms do.
const double Obliquity2000 = 23.439291 * DegToRad;
const double SinObliquity2000 = std::sin(Obliquity2000);
const double CosObliquity2000 = std::cos(Obliquity2000);

void ObliquitySinCos(double T, double& s, double& c) {
  const double e = (23.439291 - 0.000130042 * T) * DegToRad;
  const double x = e - Obliquity2000;
  if (!(std::fabs(x) < 0.002)) {
    PolySinCos(e, s, c);
    return;
  }
  const double x2 = x * x;
  // sin(e0 + x) and cos(e0 + x) by the series of sin x and cos x to x^5 and
  // x^6; the next terms are below 1e-18.
  const double sinX = x - x * x2 * (1.0 / 6 - x2 * (1.0 / 120));
  const double cosX = 1.0 - x2 * (0.5 - x2 * (1.0 / 24 - x2 * (1.0 / 720)));
  s = SinObliquity2000 * cosX + CosObliquity2000 * sinX;
  c = CosObliquity2000 * cosX - SinObliquity2000 * sinX;
}

struct SunSeries {
  double longitude;  // degrees, not reduced
  double distance;   // AU
};

// The longitude and distance from the series' sines at T.
SUN_CLONED_INLINE SunSeries SumSeries(const double* sines, double T) {
  // The small terms (together below 0.03 degrees) in four sums side by
  // side: one chain of 18 additions would hold up all that follows.
  double part[4] = {0.0, 0.0, 0.0, 0.0};
  for (int i = 0; i < LongitudeTermCount; ++i) part[i % 4] += LongitudeAmplitude[i] * sines[i];
  double sum = (part[0] + part[1]) + (part[2] + part[3]);
  sum += (1.9146 - 0.00005 * T) * sines[CentreTerm];
  sum += NormalizeDegrees(280.4603 + 360.00769 * T);
  const double* d = sines + DistanceTermsFrom;
  // sin 90 = 1 for the series' constant term.
  const double q = 0.000007 * d[0] + 0.000007 * d[1] + 0.000013 * d[2] + 0.00003 + 0.000091 * d[3] +
                   (0.007256 - 0.0000002 * T) * d[4];
  return SunSeries{sum, TenToThe(q)};
}

SUN_SERIES_CLONES SunSeries SunSeriesAt(double T) {
  double sines[SineCount];
  for (int i = 0; i < SineCount; ++i) {
    // Reduced in degrees first: DegToRad is not quite pi / 180, so 360 more
    // degrees is not quite a turn more.
    const double x = Phase[i] + Rate[i] * T;
    sines[i] = PolySin((x - FloorSmall(x * 0.002777777777777778) * 360.0) * DegToRad);
  }
  return SumSeries(sines, T);
}

// The series' sines at T as SunSeriesAt takes them, and their cosines:
// those only scale the small steps away from T, where the cosine's series
// past a quarter turn (some 1e-15 off) does not show.
SUN_SERIES_CLONES void SeriesSinCos(double T, double* sines, double* cosines) {
  using namespace polynomial_sine;
  for (int i = 0; i < SineCount; ++i) {
    const double x = Phase[i] + Rate[i] * T;
    const double y = (x - FloorSmall(x * 0.002777777777777778) * 360.0) * DegToRad;
    sines[i] = PolySin(y);
    // The reduction PolySin makes: y = r + k pi, |r| <= pi / 2.
    const double shifted = y * 0.3183098861837907 + RoundingShift;
    const double k = shifted - RoundingShift;
    const double r = (y - k * (2 * HalfPiHigh)) - k * (2 * HalfPiLow);
    cosines[i] = FromBits(Bits(CosSeries(r * r)) ^ (Bits(shifted) << 63));
  }
}

// The longitude's Taylor coefficients, k = 0..5, per unit sine (even k) or
// cosine (odd k): amplitude times w^k / k! with the sign of the k-th
// derivative, w the argument's rate in radians a year.
struct TaylorFactors {
  double longitude[6][LongitudeTermCount];
};

constexpr TaylorFactors MakeTaylorFactors() {
  TaylorFactors f{};
  const double signs[6] = {1, 1, -1, -1, 1, 1};
  for (int i = 0; i < LongitudeTermCount; ++i) {
    const double w = Rate[i] * DegToRad;
    double p = LongitudeAmplitude[i];
    for (int k = 0; k < 6; ++k) {
      f.longitude[k][i] = signs[k] * p;
      p = p * w / (k + 1);
    }
  }
  return f;
}
constexpr TaylorFactors Factors = MakeTaylorFactors();

}  // namespace

double EpochDays(int Y, int M, int D) {
  if (M >= 1 && M <= 12) {
    // Every partial sum of the general case is a whole or half number well
    // inside a double's exact range: the same value summed as integers.
    const long long m = M < 3 ? M + 12 : M;
    const long long y = M < 3 ? Y - 1LL : Y;
    const long long k = 30 * m + 365 * y + D + (m + 1) * 3 / 5 + (y >> 2);
    return static_cast<double>(k) - 33.875;
  }
  if (M < 3) {
    M += 12;
    Y -= 1;
  }
  double K = 30.0 * M + 365.0 * Y;
  K += D;
  K -= 33.5;
  K -= 0.375;
  K += std::floor((M + 1) * 0.6000000000000001);  // 3 / 5 as 0.2 * 3 rounds, one ulp over 0.6
  K += std::floor(Y * 0.25);
  return K;
}


double SunLongitude(double T) { return SunSeriesAt(T).longitude; }

double SunDistance(double T) { return SunSeriesAt(T).distance; }

void SunPlace(double T, double& longitude, double& distance) {
  const SunSeries s = SunSeriesAt(T);
  longitude = s.longitude;
  distance = s.distance;
}


void EclipticToEquatorial(double lambda, double beta, double T, EquatorialPosition& out) {
  const double e = (23.439291 - 0.000130042 * T) * DegToRad;
  const double l = lambda * DegToRad;
  const double b = beta * DegToRad;
  const double U = std::cos(l) * std::cos(b);
  const double V = (std::cos(e) * std::sin(l)) * std::cos(b) - std::sin(e) * std::sin(b);
  const double W = (std::sin(e) * std::sin(l)) * std::cos(b) + std::cos(e) * std::sin(b);
  double alpha = std::atan(V / U) / DegToRad;
  if (U < 0) alpha += 180.0;
  out.alpha = alpha;
  out.delta = std::atan(W / std::sqrt(V * V + U * U)) / DegToRad;
}

namespace {

// SunEquatorial, handing back the sines and cosines it took on the way.
SUN_CLONED_INLINE void Equatorial(double lambda, double T, double& alpha, double& sinDelta, double& cosDelta, double& sinL,
                double& U, double& sinE, double& cosE) {
  PolySinCos(lambda * DegToRad, sinL, U);
  ObliquitySinCos(T, sinE, cosE);
  const double V = cosE * sinL;
  const double W = sinE * sinL;
  // To degrees by a product: the day's first step waits on this.
  alpha = std::atan(V / U) * (1.0 / DegToRad);
  if (U < 0) alpha += 180.0;
  // (U, V, W) is a unit vector but for rounding: the declination's sine and
  // cosine without taking the angle itself.
  const double across = std::sqrt(V * V + U * U);
  const double length = std::sqrt(across * across + W * W);
  sinDelta = W / length;
  cosDelta = across / length;
}

}  // namespace

void SunEquatorial(double lambda, double T, double& alpha, double& sinDelta, double& cosDelta) {
  double sinL = 0.0, U = 0.0, sinE = 0.0, cosE = 0.0;
  Equatorial(lambda, T, alpha, sinDelta, cosDelta, sinL, U, sinE, cosE);
}

namespace {

// Power series in u to u^5, as arrays of their coefficients.

// The right ascension and the declination's sine as series in u, from the
// longitude's turn P (radians, no constant term; P[1..5]) about the place at
// T0: sin and cos of P by their series (P is below 0.02 in a day), the
// ecliptic turned to the equator, and the right ascension's turn the
// arctangent of its tangent. Terms past u^5, and those of P^6 and beyond,
// are below 1e-13 radians in a day. Written out term by term: in loops over
// small arrays the compiler leaves the values in memory, a long wait each.
SUN_CLONED_INLINE void EquatorialSeries(const double* P, double sinLambda, double cosLambda, double sinE,
                                                    double cosE, double alpha0, double* alpha, double* sinDelta) {
  const double p1 = P[1], p2 = P[2], p3 = P[3], p4 = P[4], p5 = P[5];
  // P^2, P^3, P^4 from their lowest terms.
  const double a2 = p1 * p1;
  const double a3 = p1 * p2 + p2 * p1;
  const double a4 = (p1 * p3 + p2 * p2) + p3 * p1;
  const double a5 = ((p1 * p4 + p2 * p3) + p3 * p2) + p4 * p1;
  const double b3 = a2 * p1;
  const double b4 = a2 * p2 + a3 * p1;
  const double b5 = (a2 * p3 + a3 * p2) + a4 * p1;
  const double c4 = a2 * a2;
  const double c5 = a2 * a3 + a3 * a2;
  // sin P = P - P^3 / 6 + P^5 / 120, cos P = 1 - P^2 / 2 + P^4 / 24.
  const double sinP[6] = {0.0, p1, p2, p3 - b3 * (1.0 / 6), p4 - b4 * (1.0 / 6),
                          (p5 - b5 * (1.0 / 6)) + (c4 * p1) * (1.0 / 120)};
  const double cosP[6] = {1.0, 0.0, -a2 * 0.5, -a3 * 0.5, -a4 * 0.5 + c4 * (1.0 / 24), -a5 * 0.5 + c5 * (1.0 / 24)};
  // sin L, cos L for L = lambda + P; the declination's sine is sin e sin L.
  // The turn of the right ascension has the tangent cos e sin P / D.
  const double cos2E = cosE * cosE;
  double D[6];
  for (int k = 0; k < 6; ++k) {
    const double sinL = sinLambda * cosP[k] + cosLambda * sinP[k];
    const double cosL = cosLambda * cosP[k] - sinLambda * sinP[k];
    sinDelta[k] = sinE * sinL;
    D[k] = cosLambda * cosL + cos2E * sinLambda * sinL;
  }
  // Q = N / D, N = cos e sin P, term by term.
  const double inverseD0 = 1.0 / D[0];
  const double d1 = D[1], d2 = D[2], d3 = D[3], d4 = D[4];
  const double q1 = (cosE * sinP[1]) * inverseD0;
  const double q2 = (cosE * sinP[2] - d1 * q1) * inverseD0;
  const double q3 = ((cosE * sinP[3] - d1 * q2) - d2 * q1) * inverseD0;
  const double q4 = (((cosE * sinP[4] - d1 * q3) - d2 * q2) - d3 * q1) * inverseD0;
  const double q5 = ((((cosE * sinP[5] - d1 * q4) - d2 * q3) - d3 * q2) - d4 * q1) * inverseD0;
  // atan Q = Q - Q^3 / 3 + Q^5 / 5.
  const double e2 = q1 * q1;
  const double e3 = q1 * q2 + q2 * q1;
  const double e4 = (q1 * q3 + q2 * q2) + q3 * q1;
  const double f4 = e2 * q2 + e3 * q1;
  const double f5 = (e2 * q3 + e3 * q2) + e4 * q1;
  alpha[0] = alpha0;
  alpha[1] = q1 / DegToRad;
  alpha[2] = q2 / DegToRad;
  alpha[3] = (q3 - (e2 * q1) * (1.0 / 3)) / DegToRad;
  alpha[4] = (q4 - f4 * (1.0 / 3)) / DegToRad;
  alpha[5] = (q5 - f5 * (1.0 / 3)) / DegToRad + (e2 * e2 * q1) * (0.2 / DegToRad);
}

}  // namespace

SUN_SERIES_CLONES void SunNearAt(double T0, SunNear& n, double& alpha, double& sinDelta, double& cosDelta, double& distance) {
  double sines[SineCount];
  double cosines[SineCount];
  SeriesSinCos(T0, sines, cosines);
  const SunSeries exact = SumSeries(sines, T0);
  distance = exact.distance;
  // The place at T0, which the later moments turn from.
  double sinLambda = 0.0, cosLambda = 0.0, sinE = 0.0, cosE = 0.0;
  Equatorial(exact.longitude, T0, alpha, sinDelta, cosDelta, sinLambda, cosLambda, sinE, cosE);
  n.T0 = T0;
  // The longitude's periodic terms as a series in u, from u^1: the turn
  // from T0 has no constant.
  double periodic[4];
  for (int k = 1; k < 4; ++k) {
    const double* unit = k % 2 == 0 ? sines : cosines;
    double sum = 0.0;
    for (int i = 0; i < LongitudeTermCount; ++i) sum += Factors.longitude[k][i] * unit[i];
    periodic[k] = sum;
  }
  // The centre's amplitude moves with T too: (a - b T0 - b u) times its
  // sine, whose series is sin(x + w u) about sin x and cos x.
  const double cs = sines[CentreTerm];
  const double cc = cosines[CentreTerm];
  const double cw = Rate[CentreTerm] * DegToRad;
  const double cw2 = cw * cw;
  const double centre[6] = {cs,
                            cw * cc,
                            -(cw2 * cs * (1.0 / 2)),
                            -(cw2 * cw * cc * (1.0 / 6)),
                            cw2 * cw2 * cs * (1.0 / 24),
                            cw2 * cw2 * cw * cc * (1.0 / 120)};
  const double centreAmplitude = 1.9146 - 0.00005 * T0;
  // Past the cube only the moon's term, 12 degrees a day, still counts
  // (the next, 3 degrees a day, adds 1e-10 of a degree in a day).
  const double periodic4 = Factors.longitude[4][MoonTerm] * sines[MoonTerm];
  const double periodic5 = Factors.longitude[5][MoonTerm] * cosines[MoonTerm];
  // The turn of the longitude from T0, radians: the mean longitude runs on
  // exactly linearly, its turns left out.
  const double P[6] = {
      0.0,
      (periodic[1] + (centreAmplitude * centre[1] - 0.00005 * centre[0])) * DegToRad + 360.00769 * DegToRad,
      (periodic[2] + (centreAmplitude * centre[2] - 0.00005 * centre[1])) * DegToRad,
      (periodic[3] + (centreAmplitude * centre[3] - 0.00005 * centre[2])) * DegToRad,
      (periodic4 + (centreAmplitude * centre[4] - 0.00005 * centre[3])) * DegToRad,
      (periodic5 + (centreAmplitude * centre[5] - 0.00005 * centre[4])) * DegToRad};
  EquatorialSeries(P, sinLambda, cosLambda, sinE, cosE, alpha, n.alpha, n.sinDelta);
  // The distance's exponent to u^2: the cube's term moves the event's
  // altitude by some 1e-9 degrees in a day. Its constant is in distance.
  const double distanceAmplitude[4] = {0.000007, 0.000007, 0.000013, 0.000091};
  double q1 = 0.0;
  double q2 = 0.0;
  for (int j = 0; j < 4; ++j) {
    const int i = DistanceTermsFrom + j;
    const double w = Rate[i] * DegToRad;
    const double a = distanceAmplitude[j];
    q1 += a * w * cosines[i];
    q2 -= a * w * w * sines[i] * (1.0 / 2);
  }
  {
    // The last term's amplitude moves with T: (a - b T0 - b u) times its sine.
    const int i = DistanceTermsFrom + 4;
    const double w = Rate[i] * DegToRad;
    const double last0 = sines[i];
    const double last1 = w * cosines[i];
    const double last2 = -(w * w * sines[i] * (1.0 / 2));
    const double lastAmplitude = 0.007256 - 0.0000002 * T0;
    q1 += lastAmplitude * last1 - 0.0000002 * last0;
    q2 += lastAmplitude * last2 - 0.0000002 * last1;
  }
  const double q[3] = {0.0, q1, q2};
  // 1 / r = 10^-q = (1 / r0) e^y, y = -ln 10 (q1 u + q2 u^2), to u^4 (y
  // stays below 3e-4 in a day, its u^2 part near 1e-6).
  const double y1 = -2.302585092994046 * q[1];
  const double y2 = -2.302585092994046 * q[2];
  const double y11 = y1 * y1;
  const double inverse0 = 1.0 / distance;
  double* r = n.inverseDistance;
  r[0] = inverse0;
  r[1] = inverse0 * y1;
  r[2] = inverse0 * (y2 + y11 * 0.5);
  r[3] = inverse0 * (y1 * y2 + y11 * y1 * (1.0 / 6));
  r[4] = inverse0 * (y2 * y2 * 0.5 + y11 * y2 * 0.5 + y11 * y11 * (1.0 / 24));
}
