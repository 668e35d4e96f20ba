#include "sun/temporal_boundary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "calendar/day_number.h"
#include "calendar/local_time.h"

namespace {

constexpr double TokyoLng = 139.75;
constexpr double TokyoLat = 35.68;

std::string Text(const SYSTEMTIME& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %d:%02d", t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute);
  return buf;
}

// 2013-06-21 in Tokyo: sunrise 4:25, sunset 19:00, so dawn 3:49 and dusk 19:36.
TEST(TemporalBoundary, TokyoAtMidsummer) {
  const struct {
    int n, hour, minute, number;
    const char* next;
  } cases[] = {
      {1, 0, 0, 37, "2013-06-21 0:03"},   {1, 3, 0, 46, "2013-06-21 3:07"},
      {1, 3, 48, 0, "2013-06-21 3:49"},   {1, 3, 49, 1, "2013-06-21 4:28"},
      {1, 12, 0, 13, "2013-06-21 12:21"}, {1, 19, 35, 24, "2013-06-21 19:36"},
      {1, 19, 36, 25, "2013-06-21 19:56"}, {1, 23, 50, 37, "2013-06-22 0:03"},
      {10, 12, 0, 125, "2013-06-21 12:02"}, {10, 23, 50, 364, "2013-06-21 23:50"},
  };
  for (const auto& c : cases) {
    SYSTEMTIME now = MakeLocalTime(2013, 6, 21, c.hour, c.minute);
    now.wSecond = 30;  // seconds are ignored and kept
    EXPECT_EQ(c.number, NextTemporalBoundary(now, TokyoLng, TokyoLat, 0, c.n)) << c.hour << ":" << c.minute;
    EXPECT_EQ(c.next, Text(now)) << c.n << " at " << c.hour << ":" << c.minute;
    EXPECT_EQ(5, now.wDayOfWeek);
    EXPECT_EQ(30, now.wSecond);
  }
}

TEST(TemporalBoundary, RollsOverMonthAndYearEnds) {
  SYSTEMTIME now = MakeLocalTime(2013, 12, 31, 23, 59);
  NextTemporalBoundary(now, TokyoLng, TokyoLat, 1, 1);
  EXPECT_EQ("2014-01-01", Text(now).substr(0, 10));
  now = MakeLocalTime(2012, 2, 28, 23, 59);
  NextTemporalBoundary(now, TokyoLng, TokyoLat, 1, 1);
  EXPECT_EQ("2012-02-29", Text(now).substr(0, 10));
}

TEST(TemporalBoundary, OffOrNoPlaceLeavesNowAlone) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double lng, lat;
    int n;
  } cases[] = {{TokyoLng, TokyoLat, 0}, {TokyoLng, TokyoLat, -1}, {TokyoLng, TokyoLat, -2147483647 - 1},
               {nan, TokyoLat, 1},      {TokyoLng, 91, 10},        {std::numeric_limits<double>::infinity(), 0, 1}};
  for (const auto& c : cases) {
    SYSTEMTIME now = MakeLocalTime(2013, 6, 21, 12, 0);
    EXPECT_EQ(-1, NextTemporalBoundary(now, c.lng, c.lat, 0, c.n)) << c.n;
    EXPECT_EQ("2013-06-21 12:00", Text(now));
  }
}

// Walks a day minute by minute: each answer lies at or after now, within a
// day, names a segment of the scale, and the scale only moves forward: by one
// segment, or by several where segments are shorter than a minute.
void CheckWholeDay(int y, int m, int d, double lng, double lat, int n) {
  const int total = 48 * n;
  const int today = DayNumberFromDate(y, m, d);
  int previousNumber = -1;
  int previousBoundary = -1;
  for (int minute = 0; minute < 1440; ++minute) {
    SYSTEMTIME now = MakeLocalTime(y, m, d, minute / 60, minute % 60);
    const int number = NextTemporalBoundary(now, lng, lat, 0, n);
    ASSERT_GE(number, 0);
    ASSERT_LT(number, total);
    ASSERT_LE(now.wHour, 23);
    ASSERT_LE(now.wMinute, 59);
    const int dayOffset = DayNumberFromDate(now.wYear, now.wMonth, now.wDay) - today;
    ASSERT_TRUE(dayOffset == 0 || dayOffset == 1) << lng << " " << lat;
    const int boundary = dayOffset * 1440 + now.wHour * 60 + now.wMinute;
    ASSERT_GE(boundary, minute) << lng << " " << lat << " at " << minute;
    ASSERT_LE(boundary, minute + 1440);
    if (previousBoundary >= 0 && previousBoundary < minute) {
      const int advance = ((number - previousNumber) % total + total) % total;
      const bool dawnAfterDusk = previousNumber == 24 * n && number == 1;
      ASSERT_GE(advance, 1) << lng << " " << lat << " at " << minute;
      ASSERT_TRUE(advance < total / 4 || dawnAfterDusk) << lng << " " << lat << " at " << minute;
      // Without a night the next dawn is numbered as the dusk it coincides with.
      if (n == 1 && !dawnAfterDusk) {
        ASSERT_EQ(1, advance) << lng << " " << lat << " at " << minute;
      }
    }
    previousNumber = number;
    previousBoundary = boundary;
  }
}

TEST(TemporalBoundary, WholeDaysStayOnTheScaleAnywhere) {
  const struct {
    double lng, lat;
    int m, d;
  } places[] = {
      {TokyoLng, TokyoLat, 6, 21}, {TokyoLng, TokyoLat, 12, 21},
      {25.8, 71.2, 6, 21},          // polar day
      {25.8, 71.2, 12, 21},         // polar night
      {25.8, 65.0, 6, 21},          // short night, dawn and dusk overlap
      {-74.0, 40.7, 6, 21},         // set before rise in the JST day
      {-120.0, 35.0, 3, 20},
      {-179.0, -10.0, 1, 5},        // near the date line
      {0.0, -89.0, 6, 21},
  };
  for (const auto& p : places) {
    for (int n : {1, 10}) CheckWholeDay(2013, p.m, p.d, p.lng, p.lat, n);
  }
  CheckWholeDay(2013, 6, 21, TokyoLng, TokyoLat, 3);
}

TEST(TemporalBoundary, AnyPositiveDivisionWorks) {
  SYSTEMTIME now = MakeLocalTime(2013, 6, 21, 12, 0);
  // Two segments a half-hour: 12:00 lies in segment 24 of 96 at n = 2,
  // the third quarter of the hour of the horse as at n = 1.
  EXPECT_EQ(25, NextTemporalBoundary(now, TokyoLng, TokyoLat, 0, 2));
  // Segments far shorter than a minute: the boundary is the current minute.
  for (int n : {1000, MaxTemporalDivisions, 2147483647}) {
    now = MakeLocalTime(2013, 6, 21, 12, 0);
    const int number = NextTemporalBoundary(now, TokyoLng, TokyoLat, 0, n);
    EXPECT_GT(number, 0) << n;
    EXPECT_EQ("2013-06-21 12:00", Text(now)) << n;
  }
}

}  // namespace
