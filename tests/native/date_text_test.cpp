/*
 * Checks date text made from a day number, from a date key and from separate numbers, at the edges
 * and then against snprintf.
 */
#include "calendar/date_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

#include "calendar/day_number.h"

namespace {

TEST(DateText, Edges) {
  EXPECT_EQ("0001-01-01", DayText(1));
  EXPECT_EQ("0001-01-01", DayText(-5));
  EXPECT_EQ("2000-02-29", DayText(DayNumberFromDate(2000, 2, 29)));
  // A negative key is split by flooring: -8769 is -1 * 10000 + 1231, so year 1999, month 12, day
  // 31.
  EXPECT_EQ("1999-12-31", KeyText(-8769));
  EXPECT_EQ("2000-00-00", KeyText(0));
  EXPECT_EQ("216748-36-47", KeyText(INT_MAX));
  EXPECT_EQ("-212749-63-52", KeyText(INT_MIN));
  char text[48];
  // The minus sign counts towards the four places of the year.
  EXPECT_EQ("-003-07-09", std::string(text, WriteDateText(text, -3, 7, 9)));
}

// Every day of 1900..2100 as "%04d-%02d-%02d" writes it, from its day number
// and from its key.
TEST(DateText, AgreesWithPrintf) {
  for (int n = DayNumberFromDate(1900, 1, 1); n <= DayNumberFromDate(2100, 12, 31); ++n) {
    int y = 0, m = 0, d = 0;
    DateFromDayNumber(n, y, m, d);
    char expected[32];
    std::snprintf(expected, sizeof expected, "%04d-%02d-%02d", y, m, d);
    ASSERT_EQ(expected, DayText(n));
    ASSERT_EQ(expected, KeyText(DateKey(y, m, d)));
  }
}

}  // namespace
