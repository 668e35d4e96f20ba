#include "calendar/lunar_calendar.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "calendar/day_number.h"

namespace {

// "Y M D" of the converted record, or "fail Y M D" with the record as left.
std::string ToLunar(int y, int m, int d) {
  NamedDate date = MakeNamedDate(y, m, d);
  const int ok = GregorianToLunar(date);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s%d %d %d", ok ? "" : "fail ", date.year, date.month, date.day);
  return buf;
}

TEST(GregorianToLunar, TableExamples) {
  const struct {
    int y, m, d;
    const char* lunar;
  } cases[] = {
      {2010, 1, 1, "2009 11 17"},   {2010, 2, 13, "2009 12 30"},  {2010, 2, 14, "2010 1 1"},
      {2012, 4, 21, "2012 -3 1"},   {2012, 5, 20, "2012 -3 30"},  {2012, 5, 21, "2012 4 1"},
      {2011, 12, 24, "2011 11 30"}, {2011, 12, 31, "2011 12 7"},  {2024, 12, 31, "2024 12 1"},
      {2014, 12, 22, "2014 11 1"},  {2014, 12, 31, "2014 11 10"}, {2033, 12, 22, "2033 -11 1"},
      {2034, 1, 1, "2033 -11 11"},  {2034, 1, 20, "2033 12 1"},   {2040, 12, 31, "2040 11 28"},
      {2009, 12, 31, "fail 2009 12 31"}, {2041, 1, 1, "fail 2041 1 1"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.lunar, ToLunar(c.y, c.m, c.d)) << c.y << "-" << c.m << "-" << c.d;
}

TEST(LunarToGregorian, TableExamples) {
  const struct {
    int y, m, d, key;
  } cases[] = {
      {2010, 12, 1, 110104}, {2011, 12, 1, 111225}, {2014, 12, 1, 150120}, {2033, -11, 1, 331222},
      {2033, 12, 1, 340120}, {2025, -6, 7, 250731}, {2010, 1, 30, 100315}, {2010, 1, 31, 100316},
      {2010, -6, 1, 0},      {2009, 1, 1, 0},       {2010, 0, 1, 0},       {2010, 13, 1, 0},
      {2010, -13, 1, 0},     {2010, 1, 2000000000, 0},
  };
  for (const auto& c : cases) {
    NamedDate date = MakeNamedDate(c.y, c.m, c.d);
    EXPECT_EQ(c.key, LunarToGregorian(date)) << c.y << " " << c.m << " " << c.d;
    if (c.key == 0) {
      EXPECT_TRUE(date.year == c.y && date.month == c.m && date.day == c.d) << "record changed";
    } else {
      EXPECT_EQ(c.key, DateKey(date.year, date.month, date.day));
    }
  }
}

TEST(LunarMonthTable, BuildsOnlySupportedYears) {
  ASSERT_EQ(1, BuildLunarMonthTable(2014));
  EXPECT_EQ(131203, LunarMonthTable[0].start);
  EXPECT_EQ(-9, LunarMonthTable[11].month);
  EXPECT_EQ(150120, LunarMonthTable[14].start);
  ASSERT_EQ(1, BuildLunarMonthTable(2010));
  EXPECT_EQ(0, LunarMonthTable[14].start);
  EXPECT_EQ(0, BuildLunarMonthTable(2041));
  EXPECT_EQ(91216, LunarMonthTable[0].start) << "a failed build leaves the table";
  EXPECT_EQ(1, BuildLunarMonthTable(2034));
  EXPECT_EQ(-11, LunarMonthTable[0].month);
}

// Every day of 2010..2040: the lunar day steps by one or starts a new month at
// 1 after a month of 29 or 30 days, and converting back gives the same day.
TEST(LunarCalendar, WalkEveryDayAndBack) {
  NamedDate previous = MakeNamedDate(0, 0, 0);
  for (int y = 2010; y <= 2040; ++y) {
    for (int m = 1; m <= 12; ++m) {
      for (int d = 1; d <= DaysInMonth(y, m); ++d) {
        NamedDate date = MakeNamedDate(y, m, d);
        ASSERT_TRUE(GregorianToLunar(date)) << y << "-" << m << "-" << d;
        if (previous.year != 0) {
          if (date.day == 1) {
            ASSERT_TRUE(previous.day == 29 || previous.day == 30) << y << "-" << m << "-" << d;
          } else {
            ASSERT_EQ(previous.day + 1, date.day) << y << "-" << m << "-" << d;
            ASSERT_EQ(previous.month, date.month);
          }
        }
        previous = date;
        NamedDate back = date;
        if (back.year >= 2010) {
          ASSERT_EQ(DateKey(y, m, d), LunarToGregorian(back)) << y << "-" << m << "-" << d;
        }
      }
    }
  }
}

TEST(Rokuyo, FromUnsignedMonthAndDay) {
  EXPECT_EQ(1, RokuyoIndex(-4, 3));  // 赤口
  EXPECT_EQ(1, RokuyoIndex(4, 3));
  EXPECT_EQ(2, RokuyoIndex(1, 1));   // 先勝 on New Year
  EXPECT_EQ(0, RokuyoIndex(12, 30));
}

}  // namespace
