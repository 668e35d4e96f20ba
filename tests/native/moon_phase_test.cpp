#include <gtest/gtest.h>

#include <cmath>

#include "calendar/lunar_calendar.h"
#include "moon/moon_phase.h"
#include "moon/moon_rise_set.h"
#include "sun/universal_time.h"

namespace {

TEST(MoonPhase, AgeAtNoonOfPublishedDays) {
  const struct {
    int y, m, d;
    double age;
  } cases[] = {{2022, 1, 7, 4.4}, {2022, 1, 17, 14.4}, {2025, 8, 25, 1.9}};
  for (const auto& c : cases) EXPECT_NEAR(MoonAgeAtNoon(c.y, c.m, c.d), c.age, 0.1) << c.y << "-" << c.m << "-" << c.d;
}

TEST(MoonPhase, PrincipalPhaseOfTheDay) {
  int minute = -1;
  EXPECT_EQ(PrincipalPhaseOfDay(2026, 1, 3, minute), 2);
  EXPECT_NEAR(minute, 19 * 60 + 3, 1);  // 満月 19:03
  EXPECT_EQ(PrincipalPhaseOfDay(2026, 1, 2, minute), -1);
  EXPECT_EQ(PrincipalPhaseOfDay(2026, 1, 4, minute), -1);
  // Each day of a lunation holds at most one phase, and the four come in order.
  int seen = 0, last = -1;
  for (int d = 1; d <= 31; ++d) {
    const int q = PrincipalPhaseOfDay(2026, 1, d, minute);
    if (q < 0) continue;
    if (last >= 0) {
      EXPECT_EQ(q, (last + 1) % 4) << d;
    }
    last = q;
    ++seen;
  }
  EXPECT_EQ(seen, 4);
}

// A phase a few minutes from a JST midnight lands on the day its moment falls.
TEST(MoonPhase, PhaseNearMidnightKeepsItsDate) {
  // Look for the phase nearest any midnight over some years; both sides of it.
  double best = 1;
  double bestMoment = 0;
  double t = NewMoonBefore(JstMidnightUt(2020, 1, 1));
  for (int i = 1; i < 4 * 12 * 10; ++i) {
    t = PhaseMoment(i % 4, t + 7.38);
    const double local = t + 0.375 + 0.5;  // JST days from a midnight
    const double off = std::fabs(local - std::round(local));
    if (off < best) {
      best = off;
      bestMoment = t;
    }
  }
  ASSERT_LT(best * 1440, 30);
  JstMoment m{};
  ASSERT_TRUE(JstMomentOf(bestMoment, m));
  int minute = -1;
  const int q = PrincipalPhaseOfDay(m.year, m.month, m.day, minute);
  EXPECT_GE(q, 0) << m.year << "-" << m.month << "-" << m.day;
  EXPECT_EQ(minute, m.minute);
}

TEST(MoonRiseSet, TokyoOnNewYearsDay2026) {
  const MoonRiseSet t = MoonRiseSetOfDay(2026, 1, 1, 35.6895, 139.6917, 0);
  EXPECT_NEAR(t.rise, 14 * 60 + 2, 1);
  EXPECT_NEAR(t.set, 4 * 60 + 22, 1);
}

TEST(MoonRiseSet, DaysWithoutARiseOrASet) {
  // About once a month each; none at the same time.
  int noRise = 0, noSet = 0;
  for (int d = 1; d <= 31; ++d) {
    const MoonRiseSet t = MoonRiseSetOfDay(2026, 1, d, 35.6895, 139.6917, 0);
    noRise += t.rise < 0;
    noSet += t.set < 0;
    EXPECT_FALSE(t.rise < 0 && t.set < 0) << d;
  }
  EXPECT_EQ(noRise + noSet, 2);
}

}  // namespace

namespace {

// The lunar table (from another ephemeris) starts its months on the JST date
// of each new moon: every new moon of 1900-2100 falls on a lunar day 1, but
// for one within a minute of a JST midnight, where the two may differ.
TEST(MoonPhase, EveryNewMoonIsTheFirstOfALunarMonth) {
  double t = PhaseMoment(0, JstMidnightUt(1900, 1, 15));
  int count = 0, nearMidnight = 0;
  while (true) {
    JstMoment m{};
    ASSERT_TRUE(JstMomentOf(t, m));
    if (m.year > 2100) break;
    NamedDate lunar = MakeNamedDate(m.year, m.month, m.day);
    if (m.year >= 1900 && GregorianToLunar(lunar) && lunar.day != 1) {
      const double local = (t - JstMidnightUt(m.year, m.month, m.day)) * 1440;
      ASSERT_TRUE(local < 1 || local > 1439) << m.year << "-" << m.month << "-" << m.day << " " << m.minute;
      ++nearMidnight;
    }
    ++count;
    t = PhaseMoment(0, t + 29.53);
  }
  EXPECT_GT(count, 2480);
  EXPECT_LE(nearMidnight, 2);
}

}  // namespace
