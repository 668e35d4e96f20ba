#include "sun/solar_position.h"

#include <cmath>

// The sums below are written term by term in a fixed order: a different
// order changes the last bits, and the sun times depend on them.

namespace {

struct PeriodicTerm {
  double amplitude;
  double phase;
  double rate;
};

constexpr PeriodicTerm LongitudeTerms[18] = {
    {0.0003, 329.7, 44.43},    {0.0003, 352.5, 1079.97},  {0.0004, 21.1, 720.02},
    {0.0004, 157.3, 299.3},    {0.0004, 234.9, 315.56},   {0.0005, 291.2, 22.81},
    {0.0005, 207.4, 1.5},      {0.0006, 29.8, 337.18},    {0.0007, 206.8, 30.35},
    {0.0007, 153.3, 90.38},    {0.0008, 132.5, 659.29},   {0.0013, 81.4, 225.18},
    {0.0015, 343.2, 450.37},   {0.0018, 251.3, 0.2},      {0.0018, 297.8, 4452.67},
    {0.002, 247.1, 329.64},    {0.0048, 234.95, 19.341},  {0.02, 355.05, 719.981},
};

double SinDegrees(double degrees) { return std::sin(NormalizeDegrees(degrees) * DegToRad); }

double Term(const PeriodicTerm& t, double T) { return t.amplitude * SinDegrees(t.phase + t.rate * T); }

// The distance series' constant term, computed once.
const double SinOfNinety = SinDegrees(90.0);

}  // namespace

double EpochDays(int Y, int M, int D) {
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

double NormalizeDegrees(double x) {
  return x - std::floor(x * 0.002777777777777778) * 360.0;  // 1 / 360
}

double SunLongitude(double T) {
  double sum = Term(LongitudeTerms[0], T) + Term(LongitudeTerms[1], T);
  for (int i = 2; i < 18; ++i) sum += Term(LongitudeTerms[i], T);
  sum += (1.9146 - 0.00005 * T) * SinDegrees(357.538 + 359.991 * T);
  sum += NormalizeDegrees(280.4603 + 360.00769 * T);
  return sum;
}

double SunDistance(double T) {
  double q = 0.000007 * SinDegrees(156.0 + 329.6 * T);
  q += 0.000007 * SinDegrees(254.0 + 450.4 * T);
  q += 0.000013 * SinDegrees(27.8 + 4452.67 * T);
  q += 0.00003 * SinOfNinety;
  q += 0.000091 * SinDegrees(265.1 + 719.98 * T);
  q += (0.007256 - 0.0000002 * T) * SinDegrees(267.54 + 359.991 * T);
  return std::pow(10.0, q);
}

double SiderealTime(double lng, double T, double d) {
  return NormalizeDegrees(((0.00000003879 * T + 360.007700536) * T + 360.0 * d + lng) + 325.4606);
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

void SunEclipticToEquatorial(double lambda, double T, EquatorialPosition& out) {
  // With beta 0 its cosine is exactly 1 and its sine exactly 0; the products
  // by 0 stay, as they can turn a zero's sign.
  const double e = (23.439291 - 0.000130042 * T) * DegToRad;
  const double l = lambda * DegToRad;
  const double sinL = std::sin(l);
  const double sinE = std::sin(e);
  const double cosE = std::cos(e);
  const double U = std::cos(l);
  const double V = cosE * sinL - sinE * 0.0;
  const double W = sinE * sinL + cosE * 0.0;
  double alpha = std::atan(V / U) / DegToRad;
  if (U < 0) alpha += 180.0;
  out.alpha = alpha;
  out.delta = std::atan(W / std::sqrt(V * V + U * U)) / DegToRad;
}
