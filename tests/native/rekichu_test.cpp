// The 暦注 against the worked dates of the almanac rules, and their cycles
// over every day of 1900-2100.
#include <gtest/gtest.h>

#include <string>

#include "calendar/day_number.h"
#include "calendar/kyusei.h"
#include "calendar/rekichu.h"
#include "calendar/seasonal_points.h"

namespace {

std::wstring Senjitsu(unsigned bits) {
  wchar_t text[200];
  JoinSenjitsu(bits, text, 200);
  return text[0] ? text : L"-";
}

struct DayCase {
  int y, m, d;
  const wchar_t* choku;
  const wchar_t* shuku;
  int kyusei;  // 0: not checked
  const wchar_t* senjitsu;  // nullptr: not checked
  unsigned has = 0;         // bits that must be there
  unsigned hasNot = 0;      // bits that must not
};

TEST(Rekichu, WorkedDates) {
  const DayCase cases[] = {
      {2021, 3, 4, L"納", nullptr, 0, nullptr},
      {2021, 3, 5, L"納", nullptr, 0, nullptr},  // 啓蟄: the 直 repeats
      {2021, 3, 6, L"開", nullptr, 0, nullptr},
      {2022, 9, 7, L"平", nullptr, 0, nullptr},
      {2022, 9, 8, L"平", nullptr, 0, nullptr},  // 白露 00:32 JST
      {2010, 3, 17, nullptr, L"参", 0, nullptr},
      {2022, 10, 22, nullptr, L"氐", 0, nullptr},
      {2024, 1, 1, nullptr, L"畢", 1, nullptr},
      {2024, 6, 29, nullptr, nullptr, 9, nullptr},
      {2020, 6, 19, nullptr, nullptr, 3, nullptr},
      {2020, 6, 20, nullptr, nullptr, 3, nullptr},  // the 甲午 of a 閏 repeats
      {2020, 7, 20, nullptr, nullptr, 9, nullptr},
      {2008, 12, 19, nullptr, nullptr, 7, nullptr},
      {2008, 12, 20, nullptr, nullptr, 7, nullptr},
      {2023, 10, 5, nullptr, nullptr, 0, nullptr, Ichiryumanbai},
      {2023, 10, 15, nullptr, nullptr, 0, nullptr, Ichiryumanbai},  // 戌月 from 寒露 10-08
      {2023, 10, 17, nullptr, nullptr, 0, nullptr, Tensha},
      {2022, 5, 4, nullptr, nullptr, 0, L"母倉日・不成就日・八専・巳の日"},
      {2022, 5, 5, nullptr, nullptr, 0, L"大明日"},
      {2022, 5, 11, nullptr, nullptr, 0, L"天恩日・甲子の日"},
      {2023, 5, 11, nullptr, nullptr, 0, L"大明日・己巳の日"},
      {2023, 5, 23, nullptr, nullptr, 0, L"天恩日・不成就日・巳の日"},
      {2023, 4, 30, nullptr, nullptr, 0, nullptr, 0, Hassen},  // 戊午, a 間日
      {2022, 1, 7, nullptr, nullptr, 0, nullptr, Hassen | KoshinNoHi},
      {2079, 7, 16, nullptr, nullptr, 0, nullptr, Bosou},  // a 巳 day of 未月 before 土用
  };
  for (const DayCase& c : cases) {
    Rekichu r{};
    ASSERT_TRUE(RekichuOfDay(c.y, c.m, c.d, r));
    const std::string at = std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d);
    if (c.choku) {
      EXPECT_STREQ(ChokuNames[r.choku], c.choku) << at;
    }
    if (c.shuku) {
      EXPECT_STREQ(ShukuNames[r.shuku], c.shuku) << at;
    }
    if (c.kyusei) {
      EXPECT_EQ(r.kyusei, c.kyusei) << at;
    }
    EXPECT_EQ(r.senjitsu & c.has, c.has) << at;
    EXPECT_EQ(r.senjitsu & c.hasNot, 0u) << at;
    if (c.senjitsu) {
      EXPECT_EQ(Senjitsu(r.senjitsu), c.senjitsu) << at;
    }
  }
}

TEST(Rekichu, OctoberOf2023HasItsFiveIchiryumanbaiDays) {
  std::wstring days;
  for (int d = 1; d <= 31; ++d) {
    Rekichu r{};
    ASSERT_TRUE(RekichuOfDay(2023, 10, d, r));
    if (r.senjitsu & Ichiryumanbai) days += std::to_wstring(d) + L" ";
  }
  EXPECT_EQ(days, L"5 15 18 27 30 ");
}

TEST(Rekichu, FujojuInLeapMonthsFollowsTheirMonth) {
  // 閏6月14日 and 閏11月13日.
  const int dates[][3] = {{2025, 8, 7}, {2034, 1, 3}};
  for (const auto& date : dates) {
    Rekichu r{};
    ASSERT_TRUE(RekichuOfDay(date[0], date[1], date[2], r));
    EXPECT_TRUE(r.senjitsu & Fujoju) << date[0] << "-" << date[1] << "-" << date[2];
  }
}

TEST(Rekichu, OutsideTheLunarTableNoSenjitsuButTheCyclesGoOn) {
  Rekichu r{};
  ASSERT_TRUE(RekichuOfDay(1899, 12, 31, r));
  EXPECT_FALSE(r.hasSenjitsu);
  EXPECT_GE(r.choku, 0);
  EXPECT_GE(r.kyusei, 1);
  ASSERT_TRUE(RekichuOfDay(2101, 1, 1, r));
  EXPECT_FALSE(r.hasSenjitsu);
  ASSERT_TRUE(RekichuOfDay(9999, 12, 31, r));
  EXPECT_EQ(r.choku, -1);
  EXPECT_EQ(r.kyusei, 0);
  EXPECT_GE(r.shuku, 0);
}

// Every day of 1900-2100: 十二直 steps by one except on a 節 day, where it
// repeats; 二十八宿 steps by one; 九星 steps by one in its 遁's direction
// except where a 遁 turns; 房 虚 昴 星 fall on Sundays.
TEST(Rekichu, CyclesHoldOnEveryDay) {
  const int first = DayNumberFromDate(1900, 1, 1), last = DayNumberFromDate(2100, 12, 31);
  Rekichu prev{};
  int y = 0, m = 0, d = 0;
  DateFromDayNumber(first, y, m, d);
  ASSERT_TRUE(RekichuOfDay(y, m, d, prev));
  int turns = 0, setsuDays = 0, leaps = 0;
  for (int n = first + 1; n <= last; ++n) {
    DateFromDayNumber(n, y, m, d);
    Rekichu r{};
    ASSERT_TRUE(RekichuOfDay(y, m, d, r));
    const std::string at = std::to_string(y) + "-" + std::to_string(m) + "-" + std::to_string(d);
    int opened = 0;
    SetsuMonthBranch(y, m, d, &opened);
    const bool setsuDay = opened == DateKey(y, m, d);
    setsuDays += setsuDay;
    ASSERT_EQ(r.choku, setsuDay ? prev.choku : (prev.choku + 1) % 12) << at;
    ASSERT_EQ(r.shuku, (prev.shuku + 1) % 28) << at;
    if (r.shuku == 3 || r.shuku == 10 || r.shuku == 17 || r.shuku == 24) {
      ASSERT_EQ(WeekdayOfDayNumber(n), 0) << at;
    }
    int start = 0;
    bool yang = false;
    ASSERT_TRUE(TonStart(n, start, yang)) << at;
    const int up = prev.kyusei % 9 + 1, down = (prev.kyusei + 7) % 9 + 1;
    if (r.kyusei != (yang ? up : down)) {
      // A turn: the 甲子 itself, or the 甲午 that opens a 閏 and repeats.
      ++turns;
      if (n == start - 30) {
        ++leaps;
        ASSERT_EQ(r.kyusei, prev.kyusei) << at;
        ASSERT_EQ(r.kyusei, yang ? 7 : 3) << at;
      } else {
        ASSERT_EQ(n, start) << at;
        ASSERT_EQ(DayKanshi(n), 0) << at;
        ASSERT_EQ(r.kyusei, yang ? 1 : 9) << at;
      }
    }
    prev = r;
  }
  EXPECT_EQ(setsuDays, 201 * 12);
  // Two turns a year, give or take the ones whose new 遁 runs on unbroken.
  EXPECT_GT(turns, 300);
  EXPECT_EQ(leaps, 18);
}

}  // namespace

namespace {

// Published yearly counts of 母倉日 (the 季月 reading gives these four).
TEST(Rekichu, BosouDaysAYearMatchThePublishedCounts) {
  const int counts[][2] = {{2020, 69}, {2021, 75}, {2022, 68}, {2023, 74}};
  for (const auto& c : counts) {
    int n = 0;
    for (int m = 1; m <= 12; ++m) {
      for (int d = 1; d <= DaysInMonth(c[0], m); ++d) {
        Rekichu r{};
        ASSERT_TRUE(RekichuOfDay(c[0], m, d, r));
        n += (r.senjitsu & Bosou) != 0;
      }
    }
    EXPECT_EQ(n, c[1]) << c[0];
  }
}

}  // namespace
