/*
 * Computes sunrise and sunset for chosen dates and places and compares them with known JST clock
 * times, range limits and clamping rules. ComputeSunTimes fills two SYSTEMTIMEs and an optional
 * report, and leaves its inputs in the shared SunEventContext, so tests read that context right
 * after the call they mean. Other tests go down to the single hour angle step, or up to
 * UpdateSunBarTimes, which stores the results as minutes since midnight and remembers its last
 * inputs in the SunBarState.
 */
#include "sun/sun_times.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "sun/solar_position.h"

namespace {

constexpr double TokyoLng = 139.75;
constexpr double TokyoLat = 35.68;

// The hour has no leading zero, so expected texts read "4:25", not "04:25".
std::string Hm(const SYSTEMTIME& t) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d:%02d", t.wHour, t.wMinute);
  return buf;
}

struct Times {
  int ok;
  std::string rise, set;
  SunTimesReport report;
};

// Runs one calculation from zeroed outputs and gathers the return value, both clock texts and the
// solver's report. It also replaces SunEventContext when the place is valid.
Times Sun(int y, int m, int d, double lng, double lat, int altitude) {
  SYSTEMTIME rise{};
  SYSTEMTIME set{};
  Times t{};
  t.ok = ComputeSunTimes(y, m, d, lng, lat, altitude, rise, set, &t.report);
  t.rise = Hm(rise);
  t.set = Hm(set);
  return t;
}

// At 100 of altitude the horizon lies lower, so the June sunrise comes 2 minutes earlier and the
// sunset 2 minutes later than at 0.
TEST(SunTimes, TokyoThroughTheYear) {
  const struct {
    int y, m, d, altitude;
    const char* rise;
    const char* set;
  } cases[] = {
      {2013, 6, 21, 0, "4:25", "19:00"},   {2013, 6, 21, 100, "4:23", "19:02"},
      {2013, 12, 21, 0, "6:46", "16:31"},  {2013, 3, 20, 0, "5:45", "17:52"},
      {2000, 1, 1, 0, "6:50", "16:37"},
  };
  for (const auto& c : cases) {
    const Times t = Sun(c.y, c.m, c.d, TokyoLng, TokyoLat, c.altitude);
    EXPECT_EQ(1, t.ok);
    EXPECT_EQ(c.rise, t.rise) << c.y << "-" << c.m << "-" << c.d << " at " << c.altitude;
    EXPECT_EQ(c.set, t.set) << c.y << "-" << c.m << "-" << c.d << " at " << c.altitude;
    EXPECT_EQ(SunEventFound, t.report.rise.outcome);
    EXPECT_EQ(SunEventFound, t.report.set.outcome);
  }
  // d is the event as a fraction of the JST day: 0.184253 * 1440 is about 265.3 minutes, which
  // gives the 4:25 above.
  EXPECT_NEAR(0.184253, Sun(2013, 6, 21, TokyoLng, TokyoLat, 0).report.rise.d, 1e-6);
}

TEST(SunTimes, WritesOnlyTheDateAndTimeFields) {
  // These fields are filled beforehand with values that must still be there after the call.
  SYSTEMTIME rise{};
  rise.wDayOfWeek = 5;
  rise.wSecond = 42;
  rise.wMilliseconds = 999;
  SYSTEMTIME set = rise;
  ASSERT_EQ(1, ComputeSunTimes(2013, 6, 21, TokyoLng, TokyoLat, 0, rise, set));
  EXPECT_EQ(2013, rise.wYear);
  EXPECT_EQ(6, rise.wMonth);
  EXPECT_EQ(21, rise.wDay);
  EXPECT_EQ(5, rise.wDayOfWeek);
  EXPECT_EQ(42, set.wSecond);
  EXPECT_EQ(999, set.wMilliseconds);
  // The context holds the date last computed.
  EXPECT_DOUBLE_EQ(EpochDays(13, 6, 21), SunEventContext.epochDays);
  // The difference is kept in days: 57 + 0.8 * 23 = 75.4 seconds, divided by 86400.
  EXPECT_DOUBLE_EQ((57.0 + 0.8 * 23) / 86400.0, SunEventContext.deltaT * 1.0);
  EXPECT_EQ(0.0, SunEventContext.dip);
}

TEST(SunTimes, NegativeAltitudeIsSeaLevel) {
  const Times sea = Sun(2013, 6, 21, TokyoLng, TokyoLat, 0);
  for (int altitude : {-1, -100, -2147483647 - 1}) {
    const Times t = Sun(2013, 6, 21, TokyoLng, TokyoLat, altitude);
    EXPECT_EQ(sea.rise, t.rise) << altitude;
    EXPECT_EQ(sea.set, t.set) << altitude;
    // Each call renews the context, so this dip belongs to the altitude just tried.
    EXPECT_EQ(0.0, SunEventContext.dip);
  }
}

TEST(SunTimes, PolarDayIsDaylightAllDayAndPolarNightHasNone) {
  // North Cape in June and December; the South Pole in June.
  Times t = Sun(2013, 6, 21, 25.8, 71.2, 0);
  EXPECT_EQ("0:00", t.rise);
  EXPECT_EQ("23:59", t.set);
  EXPECT_EQ(SunAlwaysUp, t.report.rise.outcome);
  EXPECT_EQ(SunAlwaysUp, t.report.set.outcome);
  t = Sun(2013, 12, 21, 25.8, 71.2, 0);
  EXPECT_EQ(SunNeverUp, t.report.rise.outcome);
  // A polar night is given as equal rise and set, an empty span of daylight, whereas polar day
  // spans 0:00 to 23:59.
  EXPECT_EQ(t.rise, t.set);
  // The sun's highest point there: 12:00 UTC less 25.8 degrees of longitude
  // (1 h 43 min) less the equation of time (2 min), in JST about 19:15.
  EXPECT_GE(t.rise, "19:12");
  EXPECT_LE(t.rise, "19:18");
  // The poles are valid places although the cosine of their latitude is practically zero, which
  // makes them the extreme case for the hour angle formula.
  t = Sun(2013, 6, 21, 139.75, -90, 0);
  EXPECT_EQ(SunNeverUp, t.report.set.outcome);
  EXPECT_EQ(t.rise, t.set);
  t = Sun(2013, 6, 21, 139.75, 90, 0);
  EXPECT_EQ("0:00", t.rise);
  EXPECT_EQ("23:59", t.set);
}

TEST(SunTimes, EverywhereAndEveryDayEndsQuicklyInRange) {
  int maxSteps = 0;
  for (int lat = -90; lat <= 90; lat += 5) {
    for (int lng = -180; lng <= 180; lng += 20) {
      // The month stays January while the day runs to 365, so day serves as the day of the year:
      // day 32 is February 1.
      for (int day = 1; day <= 365; day += 7) {
        SYSTEMTIME rise{};
        SYSTEMTIME set{};
        SunTimesReport report{};
        ASSERT_EQ(1, ComputeSunTimes(2013, 1, day, lng, lat, 0, rise, set, &report));
        ASSERT_LE(rise.wHour, 23);
        ASSERT_LE(set.wHour, 23);
        ASSERT_LE(rise.wMinute, 59);
        ASSERT_LE(set.wMinute, 59);
        // Rise before set is required only for polar day and night. Elsewhere the JST day can
        // begin in local daylight, so a set at 7:00 may rightly come before a rise at 19:00.
        if (report.rise.outcome == SunAlwaysUp || report.set.outcome == SunNeverUp) {
          ASSERT_LE(rise.wHour * 60 + rise.wMinute, set.wHour * 60 + set.wMinute) << lat << " " << lng;
        }
        maxSteps = std::max({maxSteps, report.rise.steps, report.set.steps});
      }
    }
  }
  EXPECT_LE(maxSteps, SunEventMaxSteps);
}

TEST(SunTimes, EventsOutsideTheJstDayAreClamped) {
  // The solver looks for the event nearest JST noon; near the date line the
  // correction can carry it across midnight. Find such days and check the clamp.
  bool sawEarly = false;
  bool sawLate = false;
  for (int lat = -60; lat <= 60 && !(sawEarly && sawLate); lat += 2) {
    for (int lng = -180; lng <= 180; lng += 5) {
      for (int day = 1; day <= 365; day += 5) {
        SYSTEMTIME rise{};
        SYSTEMTIME set{};
        SunTimesReport r{};
        ComputeSunTimes(2013, 1, day, lng, lat, 0, rise, set, &r);
        for (const auto& e : {std::make_pair(r.rise, rise), std::make_pair(r.set, set)}) {
          // Only a found event has a moment to clamp; polar outcomes follow their own rules.
          if (e.first.outcome != SunEventFound) continue;
          // A negative d lies before JST midnight: -0.01 is about 14 minutes early and shows as
          // 0:00. From 1 upward the event belongs to the next day and shows as 23:59.
          if (e.first.d < 0) {
            sawEarly = true;
            EXPECT_EQ(0, e.second.wHour * 60 + e.second.wMinute);
          } else if (e.first.d >= 1) {
            sawLate = true;
            EXPECT_EQ(23 * 60 + 59, e.second.wHour * 60 + e.second.wMinute);
          }
        }
      }
    }
  }
  // Without at least one such day the checks inside the loops would never have run.
  EXPECT_TRUE(sawEarly || sawLate);
}

TEST(SunTimes, NoPlaceLeavesEverythingAlone) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double lng, lat;
  } places[] = {{nan, 35}, {139, nan}, {inf, 35}, {139, -inf}, {139, 90.5}, {139, -91}, {180.5, 35}, {-1e300, 0}};
  // A valid 2013 run gives the context a known date. The refused calls ask for 2014, so a context
  // written too early would show in epochDays.
  Sun(2013, 6, 21, TokyoLng, TokyoLat, 0);
  const SunEventInputs before = SunEventContext;
  for (const auto& p : places) {
    SYSTEMTIME rise{};
    rise.wHour = 7;
    SYSTEMTIME set = rise;
    EXPECT_EQ(0, ComputeSunTimes(2014, 1, 1, p.lng, p.lat, 0, rise, set)) << p.lng << " " << p.lat;
    EXPECT_EQ(7, rise.wHour);
    EXPECT_EQ(0, rise.wYear);
    EXPECT_EQ(before.epochDays, SunEventContext.epochDays);
  }
  EXPECT_TRUE(IsSunPlace(-180, -90));
  EXPECT_TRUE(IsSunPlace(180, 90));
}

// The correction is folded into -180 to 180, since an unfolded one could carry the solver to an
// event on another day.
TEST(SunEvent, CorrectionStaysInAHalfTurnAndSurvivesHugeInput) {
  // These angles differ by as much as 359.9 + 89 = 448.9 degrees, more than a full turn, so
  // folding is really needed.
  for (double theta : {0.0, 90.0, 359.9}) {
    for (double alpha : {-89.0, 0.0, 269.0}) {
      for (int event : {SunRise, SunSet}) {
        const double r = HourAngleCorrection(alpha, 10, theta, -0.8, 35, event);
        EXPECT_GE(r, -180.0);
        EXPECT_LE(r, 180.0);
      }
    }
  }
  double c = 0;
  // In a double, 1e300 - 360 is still 1e300, so folding by repeated subtraction would never end.
  const double r = HourAngleCorrection(0, 20, 1e300, -0.8, 80, SunRise, &c);
  EXPECT_GE(r, -180.0);
  EXPECT_LE(r, 180.0);
  // Polar day at 80 N with the sun 20 degrees north: under the acos lies less than -1.
  EXPECT_LT(c, -1.0);
  // A set with the sun on the meridian lies about a quarter turn ahead.
  EXPECT_NEAR(90.0, HourAngleCorrection(0, 0, 0, 0, 0, SunSet), 1e-6);
  EXPECT_NEAR(-90.0, HourAngleCorrection(0, 0, 0, 0, 0, SunRise), 1e-6);
}

TEST(SunBarTimes, TodayJuneAndDecember) {
  SunBarState bar{};
  // No real time is -1, so a slot left unwritten would show.
  for (int& t : bar.times) t = -1;
  SYSTEMTIME now{};
  now.wYear = 2013;
  now.wMonth = 6;
  now.wDay = 21;
  UpdateSunBarTimes(bar, now, TokyoLng, TokyoLat, 0);
  EXPECT_EQ(265, bar.times[SunriseToday]);
  EXPECT_EQ(1140, bar.times[SunsetToday]);
  EXPECT_EQ(265, bar.times[SunriseJune]);
  EXPECT_EQ(1140, bar.times[SunsetJune]);
  EXPECT_EQ(406, bar.times[SunriseDecember]);
  EXPECT_EQ(991, bar.times[SunsetDecember]);

  // The 31st runs on into July 1 for June.
  now.wMonth = 3;
  now.wDay = 31;
  // June and December take today's day number, so March 31 asks for June 31, which counts as July
  // 1.
  UpdateSunBarTimes(bar, now, TokyoLng, TokyoLat, 0);
  SYSTEMTIME rise{};
  SYSTEMTIME set{};
  ComputeSunTimes(2013, 7, 1, TokyoLng, TokyoLat, 0, rise, set);
  EXPECT_EQ(rise.wHour * 60 + rise.wMinute, bar.times[SunriseJune]);
  EXPECT_EQ(set.wHour * 60 + set.wMinute, bar.times[SunsetJune]);

  // No place: no daylight anywhere on the bar.
  UpdateSunBarTimes(bar, now, std::numeric_limits<double>::quiet_NaN(), TokyoLat, 0);
  for (int t : bar.times) EXPECT_EQ(0, t);
}

// The bar remembers its last day and place: asked again it gives the same
// times even when they were overwritten since, and any other input recomputes.
TEST(SunBarTimes, SameDayAndPlaceGiveTheSameTimesAnyOtherRecomputes) {
  SunBarState bar{};
  SYSTEMTIME now{};
  now.wYear = 2013;
  now.wMonth = 6;
  now.wDay = 21;
  UpdateSunBarTimes(bar, now, TokyoLng, TokyoLat, 0);
  int tokyo[6];
  for (int i = 0; i < 6; ++i) tokyo[i] = bar.times[i];
  for (int& t : bar.times) t = -1;
  // The times must come back from a copy kept apart from bar.times; merely skipping the work would
  // leave the -1 values.
  UpdateSunBarTimes(bar, now, TokyoLng, TokyoLat, 0);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(tokyo[i], bar.times[i]) << i;

  // Compares the bar with a direct calculation. Each call below changes one input from the call
  // before, so a comparison that overlooked that input would keep the old times.
  const auto expectFresh = [&](const SYSTEMTIME& when, double lng, double lat, int altitude) {
    UpdateSunBarTimes(bar, when, lng, lat, altitude);
    SYSTEMTIME rise{};
    SYSTEMTIME set{};
    ComputeSunTimes(when.wYear, when.wMonth, when.wDay, lng, lat, altitude, rise, set);
    EXPECT_EQ(rise.wHour * 60 + rise.wMinute, bar.times[SunriseToday]);
    EXPECT_EQ(set.wHour * 60 + set.wMinute, bar.times[SunsetToday]);
  };
  expectFresh(now, TokyoLng, 43.06, 0);     // another latitude
  expectFresh(now, 141.35, 43.06, 0);       // another longitude
  expectFresh(now, 141.35, 43.06, 900);     // another altitude
  now.wDay = 22;
  expectFresh(now, 141.35, 43.06, 900);     // another day
  now.wYear = 2014;
  expectFresh(now, 141.35, 43.06, 900);     // another year
  EXPECT_NE(tokyo[SunsetToday], bar.times[SunsetToday]);

  // After a location reload the same inputs are computed again.
  for (int& t : bar.times) t = -1;
  ForgetSunBarTimes(bar);
  now.wYear = 2013;
  now.wDay = 21;
  UpdateSunBarTimes(bar, now, TokyoLng, TokyoLat, 0);
  // All six slots must match the values saved at the start, June and December included.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(tokyo[i], bar.times[i]) << i;
}

}  // namespace
