/*
 * Pins down the calendar arithmetic: dates to day numbers and back, weekdays, sexagenary codes,
 * and integer date keys. Day 1 is 0001-01-01 in Gregorian rules carried back to year 1. Fixed
 * values cover the edges, while walks over whole centuries check that the conversions agree with
 * each other and advance in step.
 */
#include "calendar/day_number.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

namespace {

std::string Ymd(int n) {
  int y = 0, m = 0, d = 0;
  DateFromDayNumber(n, y, m, d);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", y, m, d);
  return buf;
}

TEST(DayNumber, KnownDays) {
  EXPECT_EQ(1, DayNumberFromDate(1, 1, 1));
  EXPECT_EQ(730120, DayNumberFromDate(2000, 1, 1));
  EXPECT_EQ(730179, DayNumberFromDate(2000, 2, 29));
  EXPECT_EQ(733726, DayNumberFromDate(2009, 11, 15));
  EXPECT_EQ(745095, DayNumberFromDate(2040, 12, 31));
  // 146097 is the length of 400 Gregorian years and 1461 that of the first four, so both must land
  // on the last day of a leap year and not spill into the next.
  EXPECT_EQ("0400-12-31", Ymd(146097));
  EXPECT_EQ("0400-12-30", Ymd(146096));
  EXPECT_EQ("0004-12-31", Ymd(1461));
  EXPECT_EQ("2000-02-29", Ymd(730179));
}

TEST(DayNumber, DaysRunPastTheMonth) {
  // Day 0 is the day before the 1st, and days past the end run on: 31 February 2010 is three days
  // after the 28th, 3 March.
  EXPECT_EQ(DayNumberFromDate(2010, 1, 31), DayNumberFromDate(2010, 2, 0));
  EXPECT_EQ(DayNumberFromDate(2010, 3, 3), DayNumberFromDate(2010, 2, 31));
}

TEST(DayNumber, RejectsWhatWouldOverflowOrIsNoMonth) {
  // Failure is 0, which no day has because numbering starts at 1. Month 0 fails here, though
  // SexagenaryIndex accepts it.
  EXPECT_EQ(0, DayNumberFromDate(2010, 1, INT_MAX));
  EXPECT_EQ(0, DayNumberFromDate(INT_MAX, 12, 31));
  EXPECT_EQ(0, DayNumberFromDate(2010, 0, 1));
  EXPECT_EQ(0, DayNumberFromDate(2010, 13, 1));
}

TEST(DayNumber, BelowOneIsTheFirstDay) {
  EXPECT_EQ("0001-01-01", Ymd(0));
  EXPECT_EQ("0001-01-01", Ymd(-5));
  EXPECT_EQ("0001-01-01", Ymd(INT_MIN));
}

// Every day of 1600..2400: the round trip, one day after the other, and the
// weekday and day cycle each stepping by one.
TEST(DayNumber, WalkOfEightCenturies) {
  // Starting from the last day of 1599 lets the walk's first day be compared with a predecessor
  // too.
  int previous = DayNumberFromDate(1599, 12, 31);
  int previousWeekday = WeekdayOfDayNumber(previous);
  int previousCycle = SexagenaryIndex(1599, 12, 31);
  for (int y = 1600; y <= 2400; ++y) {
    for (int m = 1; m <= 12; ++m) {
      for (int d = 1; d <= DaysInMonth(y, m); ++d) {
        const int n = DayNumberFromDate(y, m, d);
        ASSERT_EQ(previous + 1, n) << y << "-" << m << "-" << d;
        int ry = 0, rm = 0, rd = 0;
        DateFromDayNumber(n, ry, rm, rd);
        ASSERT_TRUE(ry == y && rm == m && rd == d) << y << "-" << m << "-" << d;
        const int weekday = WeekdayOfDayNumber(n);
        ASSERT_EQ((previousWeekday + 1) % 7, weekday);
        const int cycle = SexagenaryIndex(y, m, d);
        // The code packs two counters, 0 to 11 in code % 16 and 0 to 9 in code / 16, which wrap
        // separately: code 155 (11 and 9) is followed by code 0.
        ASSERT_EQ(((previousCycle % 16) + 1) % 12, cycle % 16);
        ASSERT_EQ(((previousCycle / 16) + 1) % 10, cycle / 16);
        previous = n;
        previousWeekday = weekday;
        previousCycle = cycle;
      }
    }
  }
}

TEST(DayNumber, Keys) {
  // A key is (year - 2000) * 10000 + month * 100 + day: 2010-01-15 gives 100000 + 115.
  EXPECT_EQ(100115, DateKey(2010, 1, 15));
  EXPECT_EQ(91216, DateKey(2009, 12, 16));
  EXPECT_EQ(101, DateKey(2000, 1, 1));
  EXPECT_EQ(-8769, DateKey(1999, 12, 31));
  // A year too large for an int key gives 0, which DayNumberOfKey refuses.
  EXPECT_EQ(0, DateKey(INT_MAX, 1, 1));
}

TEST(DayNumber, SplitKeysAreFloored) {
  struct Case {
    int key, year, month, day;
  };
  // Flooring keeps month and day within 0 to 99 for negative keys: -1 is -1 * 10000 + 9999, so
  // 1999, month 99, day 99. Splitting does not ask whether such a date exists.
  const Case cases[] = {
      {100115, 2010, 1, 15}, {101, 2000, 1, 1},        {0, 2000, 0, 0},
      {-8769, 1999, 12, 31}, {-9899, 1999, 1, 1},      {-649899, 1935, 1, 1},
      {-1, 1999, 99, 99},    {INT_MAX, 216748, 36, 47}, {INT_MIN, -212749, 63, 52},
  };
  for (const Case& c : cases) {
    int y = -1, m = -1, d = -1;
    SplitDateKey(c.key, y, m, d);
    EXPECT_TRUE(y == c.year && m == c.month && d == c.day) << c.key << ": " << y << "-" << m << "-" << d;
  }
  // Every day of 1900..2100 comes back from its key, and its key and day
  // number from each other.
  for (int y = 1900; y <= 2100; ++y) {
    for (int m = 1; m <= 12; ++m) {
      for (int d = 1; d <= DaysInMonth(y, m); ++d) {
        const int key = DateKey(y, m, d);
        int ry = 0, rm = 0, rd = 0;
        SplitDateKey(key, ry, rm, rd);
        ASSERT_TRUE(ry == y && rm == m && rd == d) << y << "-" << m << "-" << d;
        int n = 0;
        ASSERT_TRUE(DayNumberOfKey(key, n)) << key;
        ASSERT_EQ(DayNumberFromDate(y, m, d), n);
        ASSERT_EQ(key, DateKeyOfDay(n));
      }
    }
  }
}

TEST(DayNumber, KeysOfNoDayHaveNoDayNumber) {
  // 0, 2001-02-29, 2000-13-01, 2000-04-31, 2000-01-00
  for (const int key : {0, 10229, 1301, 431, 100}) {
    // The -7 is a marker: a refused key must leave the caller's number as it was.
    int n = -7;
    EXPECT_FALSE(DayNumberOfKey(key, n)) << key;
    EXPECT_EQ(-7, n) << key;
  }
}

TEST(DayNumber, FloorModIsNeverNegative) {
  EXPECT_EQ(3, FloorMod(3, 7));
  EXPECT_EQ(4, FloorMod(-3, 7));
  EXPECT_EQ(0, FloorMod(-14, 7));
  EXPECT_EQ(5, FloorMod(-1, 6));
  // The smallest 64-bit value, written as a subtraction because its magnitude fits no signed
  // literal. Its remainder by 7 is -1, lifted to 6.
  EXPECT_EQ(6, FloorMod(-1LL - 0x7FFFFFFFFFFFFFFFLL, 7));
  EXPECT_EQ(9999, FloorMod(-1, 10000));
}

// The branch is expected in code % 16 and the stem in code / 16; a negative branch asks for the
// range checks alone.
struct CycleCase {
  int y, m, d;
  int branch, stem;
};

TEST(Sexagenary, DaysAndYears) {
  const CycleCase cases[] = {
      {2009, 11, 15, 0, 0},  // 甲子
      {2010, 1, 1, 11, 7},   // 辛亥
      {2009, 11, 14, 11, 9}, // 癸亥
      {2010, 0, 0, 2, 6},    // 庚寅
      {1972, 0, 0, 0, 8},    // 壬子
      {1983, 0, 0, 11, 9},   // 癸亥
      {2010, 0, 5, 2, 6},    // a month of 0 selects the year
      {1, 1, 1, -1, -1},     // far before the epoch: still in range
  };
  for (const CycleCase& c : cases) {
    const int code = SexagenaryIndex(c.y, c.m, c.d);
    EXPECT_GE(code % 16, 0);
    EXPECT_LE(code % 16, 11);
    EXPECT_LE(code / 16, 9);
    if (c.branch >= 0) {
      EXPECT_EQ(c.branch, code % 16) << c.y << "-" << c.m << "-" << c.d;
      EXPECT_EQ(c.stem, code / 16) << c.y << "-" << c.m << "-" << c.d;
    }
  }
  // 2009-11-15 was a Sunday, so weekdays count from Sunday as 0 and a Friday is 5.
  EXPECT_EQ(0, WeekdayOfDayNumber(DayNumberFromDate(2009, 11, 15)));
  EXPECT_EQ(5, WeekdayOfDayNumber(DayNumberFromDate(2010, 1, 1)));
}

}  // namespace
