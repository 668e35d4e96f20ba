#include "sun/solar_position.h"

#include <gtest/gtest.h>

namespace {

TEST(SolarPosition, ConversionFactorIsTheTruncatedPi) {
  EXPECT_EQ(0.017453292519444445, DegToRad);
  EXPECT_NE(3.14159265358979323846 / 180.0, DegToRad);
}

TEST(SolarPosition, EpochDaysFloorsAndRunsOn) {
  EXPECT_DOUBLE_EQ(-0.875, EpochDays(0, 1, 1));
  EXPECT_DOUBLE_EQ(59.125, EpochDays(0, 3, 1));
  // 1999-12-31: the quarter-year term is a floor (-1), not a truncation (0).
  EXPECT_DOUBLE_EQ(-1.875, EpochDays(-1, 12, 31));
  EXPECT_DOUBLE_EQ(-365.875, EpochDays(-1, 1, 1));
  EXPECT_EQ(EpochDays(13, 7, 1), EpochDays(13, 6, 31));
  EXPECT_EQ(EpochDays(12, 3, 1), EpochDays(12, 2, 30));
  // One day apart across a month and a year end.
  EXPECT_DOUBLE_EQ(1.0, EpochDays(13, 3, 1) - EpochDays(13, 2, 28));
  EXPECT_DOUBLE_EQ(1.0, EpochDays(14, 1, 1) - EpochDays(13, 12, 31));
}

TEST(SolarPosition, NormalizeDegrees) {
  const struct {
    double in, out;
  } cases[] = {{-30, 330}, {720, 0}, {359.5, 359.5}, {0, 0}, {360, 0}, {-360, 0}, {-0.25, 359.75}, {1000, 280}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.out, NormalizeDegrees(c.in)) << c.in;
}

TEST(SolarPosition, SeriesAtTheEpoch) {
  EXPECT_NEAR(280.36808, SunLongitude(0), 5e-6);
  EXPECT_NEAR(0.983314, SunDistance(0), 5e-7);
  // Half a year on (2 July) the earth is near aphelion and the sun some
  // eleven days past the solstice's 90 degrees.
  EXPECT_NEAR(1.0167, SunDistance(0.5), 1e-3);
  EXPECT_NEAR(100.5, SunLongitude(0.5), 0.1);
}

TEST(SolarPosition, LongitudeIsNotReduced) {
  // Just after the vernal equinox of a year the mean longitude has wrapped
  // but the periodic terms carry the sum below 0 or above 360 nearby.
  bool below = false;
  bool above = false;
  for (int i = 0; i < 2000; ++i) {
    const double T = i * 0.0005;
    const double l = SunLongitude(T);
    below = below || l < 0;
    above = above || l >= 360;
    EXPECT_GT(l, -3.0);
    EXPECT_LT(l, 363.0);
  }
  EXPECT_TRUE(below || above);
}

TEST(SolarPosition, SiderealTime) {
  const double t = SiderealTime(139.75, 0, 0.5);
  EXPECT_NEAR(NormalizeDegrees(180.0 + 139.75 + 325.4606), t, 1e-9);
  EXPECT_GE(SiderealTime(-179.9, 0.3, 0.99), 0.0);
  EXPECT_LT(SiderealTime(179.9, 0.3, 0.99), 360.0);
}

TEST(SolarPosition, EclipticToEquatorialHasOnlyTheHalfTurnForNegativeU) {
  const struct {
    double lambda, alpha, delta;
  } cases[] = {{180, 180, 0}, {300, -57.8187, -20.1504}, {45, 42.5358, 16.3361}, {0, 0, 0}, {90, 90, 23.4393}};
  for (const auto& c : cases) {
    EquatorialPosition p{};
    EclipticToEquatorial(c.lambda, 0, 0, p);
    EXPECT_NEAR(c.alpha, p.alpha, 1e-4) << c.lambda;
    EXPECT_NEAR(c.delta, p.delta, 1e-4) << c.lambda;
  }
  EquatorialPosition p{};
  EclipticToEquatorial(200, 0, 0, p);
  EXPECT_GT(p.alpha, 180.0);
  EXPECT_LT(p.alpha, 270.0);
}

}  // namespace
