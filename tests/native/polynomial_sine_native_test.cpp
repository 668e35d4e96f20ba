/*
 * Holds the polynomial sine, cosine and floor to the C library's answers, on chosen edge values
 * and on random ones. The generators have fixed seeds, so a failure comes back on the next run
 * with the same library.
 */
#include "sun/polynomial_sine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

TEST(PolynomialSine, FloorSmallIsFloor) {
  // Tiny values of either sign matter here: -1e-300 must give -1, not 0. The largest cases are
  // 2^51 - 0.5 and its negative, where a double still holds the half. Equality takes -0.0 and 0.0
  // as the same.
  const double cases[] = {0.0,  -0.0, 0.5,  -0.5, 1.5,       -1.5,       2.5,  -2.5,   0.9999999999999999,
                          -1e-300, 1e-300, 359.99999999999994, -720.0, 1e15 + 0.5, -1e15 - 0.5,
                          2251799813685247.5, -2251799813685247.5};
  for (const double y : cases) EXPECT_EQ(std::floor(y), FloorSmall(y)) << y;
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> any(-1e6, 1e6);
  for (int i = 0; i < 100000; ++i) {
    const double y = any(random);
    ASSERT_EQ(std::floor(y), FloorSmall(y)) << y;
  }
}

// Within about an ulp of the library everywhere the sun's series reach (a
// few turns) and far beyond; odd and even exactly, so no quadrant's sign slips.
TEST(PolynomialSine, AgreesWithTheLibrary) {
  std::mt19937_64 random(11);
  for (const double range : {7.0, 100.0, 1e5}) {
    std::uniform_real_distribution<double> any(-range, range);
    double worst = 0.0;
    for (int i = 0; i < 200000; ++i) {
      const double x = any(random);
      double s = 0.0;
      double c = 0.0;
      PolySinCos(x, s, c);
      // The error is absolute, not relative to a small sine. std::fmax passes over a NaN, so the
      // equality checks below are what would catch one.
      worst = std::fmax(worst, std::fabs(s - std::sin(x)));
      worst = std::fmax(worst, std::fabs(c - std::cos(x)));
      worst = std::fmax(worst, std::fabs(PolySin(x) - std::sin(x)));
      ASSERT_EQ(-PolySin(x), PolySin(-x)) << x;
      double s2 = 0.0;
      double c2 = 0.0;
      PolySinCos(-x, s2, c2);
      ASSERT_EQ(-s, s2) << x;
      ASSERT_EQ(c, c2) << x;
    }
    EXPECT_LE(worst, 4.5e-16) << "range " << range;  // two ulps of 1
  }
  // The double nearest a quarter turn, not the exact one: its true cosine is about 6e-17, so the
  // zeros in the table need the 1e-15 tolerance.
  const double quarter = 1.5707963267948966;
  const struct {
    double x, sin, cos;
  } exact[] = {{0.0, 0.0, 1.0}, {quarter, 1.0, 0.0}, {2 * quarter, 0.0, -1.0}, {3 * quarter, -1.0, 0.0},
               {4 * quarter, 0.0, 1.0}, {-quarter, -1.0, 0.0}};
  for (const auto& e : exact) {
    double s = 0.0;
    double c = 0.0;
    PolySinCos(e.x, s, c);
    EXPECT_NEAR(e.sin, s, 1e-15) << e.x;
    EXPECT_NEAR(e.cos, c, 1e-15) << e.x;
    EXPECT_NEAR(e.sin, PolySin(e.x), 1e-15) << e.x;
  }
}

}  // namespace
