#pragma once
// Sine and cosine by polynomial, for the sun's series. The library's calls
// would be most of a sunrise's time; these agree with them to an ulp or two,
// some 1e-15 of a degree in the sun's place, far below a second. Branch-free,
// so that a loop of them vectorises.

#include <cstdint>
#include <cstring>

namespace polynomial_sine {

// pi/2 in two parts; the first has 32 significant bits, so a small integer
// times it (or twice it) is exact.
constexpr double HalfPiHigh = 1.5707963267341256;
constexpr double HalfPiLow = 6.077100506506192e-11;
// Added to a double below 2^51 in size, it rounds it to an integer held in
// the low bits of the sum.
constexpr double RoundingShift = 6755399441055744.0;  // 1.5 * 2^52

inline std::uint64_t Bits(double x) {
  std::uint64_t b = 0;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

inline double FromBits(std::uint64_t b) {
  double x = 0.0;
  std::memcpy(&x, &b, sizeof x);
  return x;
}

// Taylor series about 0; past the last terms they are below 1e-18. Summed
// in pairs (Estrin's scheme) for a shorter chain of dependent steps.
inline double SinSeries(double r, double z) {  // |r| <= pi/2, z = r * r
  const double z2 = z * z;
  const double z4 = z2 * z2;
  const double z8 = z4 * z4;
  const double p01 = -1.0 / 6 + z * (1.0 / 120);
  const double p23 = -1.0 / 5040 + z * (1.0 / 362880);
  const double p45 = -1.0 / 39916800 + z * (1.0 / 6227020800);
  const double p67 = -1.0 / 1307674368000 + z * (1.0 / 355687428096000);
  const double p89 = -1.0 / 121645100408832000 + z * (1.0 / 51090942171709440000.0);
  const double p = (p01 + z2 * p23) + z4 * (p45 + z2 * p67) + z8 * p89;
  return r + r * z * p;
}

inline double CosSeries(double z) {  // z = r * r, |r| <= pi/4
  return 1.0 + z * (-0.5 +
                    z * (1.0 / 24 +
                         z * (-1.0 / 720 +
                              z * (1.0 / 40320 +
                                   z * (-1.0 / 3628800 +
                                        z * (1.0 / 479001600 +
                                             z * (-1.0 / 87178291200 + z * (1.0 / 20922789888000))))))));
}

}  // namespace polynomial_sine

// floor y for |y| below 2^51, without a call or a branch.
inline double FloorSmall(double y) {
  using namespace polynomial_sine;
  const double nearest = (y + RoundingShift) - RoundingShift;
  // One less when rounding went up: the difference's sign bit says so, and
  // bits, unlike a comparison, let the compiler vectorise the loop.
  // (+ 0.0 turns the -0 of y = -0 into +0.)
  const std::uint64_t up = Bits((y - nearest) + 0.0) >> 63;
  return nearest - FromBits(Bits(1.0) & (0 - up));
}

// sin x, x in radians, |x| below a million.
inline double PolySin(double x) {
  using namespace polynomial_sine;
  constexpr double OneOverPi = 0.3183098861837907;
  const double shifted = x * OneOverPi + RoundingShift;
  const double k = shifted - RoundingShift;
  const double r = (x - k * (2 * HalfPiHigh)) - k * (2 * HalfPiLow);
  // sin(r + k pi) is sin r with the sign of (-1)^k.
  return FromBits(Bits(SinSeries(r, r * r)) ^ (Bits(shifted) << 63));
}

// sin x and cos x, x in radians, |x| below a million.
inline void PolySinCos(double x, double& s, double& c) {
  using namespace polynomial_sine;
  constexpr double TwoOverPi = 0.6366197723675814;
  const double shifted = x * TwoOverPi + RoundingShift;
  const double k = shifted - RoundingShift;
  const double r = (x - k * HalfPiHigh) - k * HalfPiLow;
  const double z = r * r;
  const double sr = SinSeries(r, z);
  const double cr = CosSeries(z);
  const std::uint64_t quadrant = Bits(shifted) & 3;
  const double a = (quadrant & 1) ? cr : sr;
  const double b = (quadrant & 1) ? sr : cr;
  s = (quadrant & 2) ? -a : a;
  c = ((quadrant + 1) & 2) ? -b : b;
}
