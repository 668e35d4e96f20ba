#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "calendar/day_number.h"
#include "calendar/seasonal_points.h"
#include "sun/universal_time.h"

namespace {

std::string Moment(double ut) {
  JstMoment m{};
  if (!JstMomentOf(ut, m)) return "?";
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", m.year, m.month, m.day, m.minute / 60, m.minute % 60);
  return text;
}

// Published moments, truncated to the minute; two ephemerides may differ by
// one (冬至 2025 is 00:02:59 by the IAU models).
TEST(SeasonalPoints, SekkiMomentsWithinAMinuteOfThePublishedOnes) {
  struct Case {
    int year, sekki;
    int y, m, d, hour, minute;
  } cases[] = {
      {2025, 2, 2025, 2, 3, 23, 10},   // 立春
      {2025, 11, 2025, 6, 21, 11, 42},  // 夏至
      {2025, 23, 2025, 12, 22, 0, 3},   // 冬至
      {2022, 16, 2022, 9, 8, 0, 32},    // 白露, minutes after a JST midnight
  };
  for (const Case& c : cases) {
    const double published = JstMidnightUt(c.y, c.m, c.d) + (c.hour * 60 + c.minute) / 1440.0;
    const double got = KouMoment(c.year, 3 * c.sekki);
    EXPECT_LT(std::fabs(got - published) * 1440, 1.0) << Moment(got);
    EXPECT_EQ(Moment(got).substr(0, 10), Moment(published).substr(0, 10));
  }
}

TEST(SeasonalPoints, KouRunFromSeriToYukiwataruIntoNextYear) {
  EXPECT_EQ(KouDateKey(1901, 0), DateKey(1901, 1, 6));
  EXPECT_EQ(KouDateKey(1901, 71), DateKey(1902, 1, 1));
  EXPECT_EQ(KouDateKey(2025, 0), DateKey(2025, 1, 5));
  EXPECT_EQ(KouDateKey(2025, 71), DateKey(2025, 12, 31));
  EXPECT_STREQ(KouNames[0], L"芹乃栄");
  EXPECT_STREQ(KouNames[6], L"東風解凍");
  EXPECT_STREQ(KouNames[71], L"雪下出麦");
  // Every year's 72 dates in order, a few days apart.
  for (int year = 1900; year <= 2100; ++year) {
    for (int i = 1; i < 72; ++i) {
      int y0, m0, d0, y1, m1, d1;
      SplitDateKey(KouDateKey(year, i - 1), y0, m0, d0);
      SplitDateKey(KouDateKey(year, i), y1, m1, d1);
      const int gap = DayNumberFromDate(y1, m1, d1) - DayNumberFromDate(y0, m0, d0);
      ASSERT_TRUE(gap >= 4 && gap <= 6) << year << " " << i;
    }
  }
}

TEST(SeasonalPoints, SetsuMonthTurnsOnTheSetsuDay) {
  int opened = 0;
  EXPECT_EQ(SetsuMonthBranch(2023, 10, 7), 9);  // 酉
  EXPECT_EQ(SetsuMonthBranch(2023, 10, 8, &opened), 10);  // 寒露: 戌
  EXPECT_EQ(opened, DateKey(2023, 10, 8));
  EXPECT_EQ(SetsuMonthBranch(2025, 1, 4, &opened), 0);  // before 小寒: 子, from last year's 大雪
  EXPECT_EQ(opened, DateKey(2024, 12, 7));
  EXPECT_EQ(SetsuMonthBranch(2025, 2, 3), 2);  // 立春: 寅
  EXPECT_EQ(SetsuMonthBranch(SeasonalLastYear + 1, 1, 1), -1);
  EXPECT_EQ(KouMoment(SeasonalFirstYear - 1, 0), 0);
  EXPECT_EQ(KouDateKey(2025, 72), 0);
}

}  // namespace
