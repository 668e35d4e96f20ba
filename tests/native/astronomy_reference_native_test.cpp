// The sun's and the moon's moments against a modern ephemeris over 1900-2100
// (scripts/astronomy-reference.sh writes the files: the sun from the IAU's
// models, the moon from a maintained library). Each test prints its worst error.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "moon/moon_phase.h"
#include "moon/moon_rise_set.h"
#include "sun/apparent_sun.h"
#include "sun/universal_time.h"

namespace {

// There are 10957 days from 1 January 1970 to 1 January 2000 (30 years of 365 days and 7 leap
// days), and J2000.0 is at noon, half a day later.
constexpr double UnixEpochUt = -10957.5;  // 1970-01-01 00:00 UT, days from J2000.0

std::string ReferencePath(const char* name) {
  return std::string(SORVEL_SOURCE_DIR) + "/tests/native/data/astronomy/" + name;
}

// For example, 946728000 seconds are 10957.5 days, which gives 0.
double UtOfUnix(long long seconds) { return UnixEpochUt + static_cast<double>(seconds) / 86400; }

TEST(AstronomyReference, SunReachesEveryFiveDegreesWithinHalfAMinute) {
  std::ifstream in(ReferencePath("terms.txt"));
  ASSERT_TRUE(in) << "missing reference file";
  int lon = 0, count = 0;
  long long seconds = 0;
  double worst = 0;
  std::string worstAt;
  while (in >> lon >> seconds) {
    const double ref = UtOfUnix(seconds);
    // The search starts 0.7 days off the true moment, so it has to find the crossing itself and
    // not hand the guess back. The sun takes about five days for five degrees, so the wanted
    // crossing is still the nearest.
    const double error = (SunLongitudeMoment(lon, ref + 0.7) - ref) * 86400;
    if (std::fabs(error) > std::fabs(worst)) {
      worst = error;
      worstAt = std::to_string(lon) + " at " + std::to_string(seconds);
    }
    ++count;
  }
  // Reading stops at the first line that doesn't parse. Without the count, a short or damaged file
  // would pass on the few rows it has.
  EXPECT_EQ(count, 14474);
  std::printf("sun longitude moments: %d, worst %.1f s (%s)\n", count, worst, worstAt.c_str());
  EXPECT_LT(std::fabs(worst), 30.0);
}

TEST(AstronomyReference, PhasesWithinFortySeconds) {
  std::ifstream in(ReferencePath("phases.txt"));
  ASSERT_TRUE(in) << "missing reference file";
  int elongation = 0, count = 0;
  long long seconds = 0;
  double worst = 0;
  std::string worstAt;
  while (in >> elongation >> seconds) {
    const double ref = UtOfUnix(seconds);
    // The file gives degrees and the function takes the quarter: 0, 90, 180 and 270 become 0 to 3.
    const double error = (PhaseMoment(elongation / 90, ref + 1.5) - ref) * 86400;
    if (std::fabs(error) > std::fabs(worst)) {
      worst = error;
      worstAt = std::to_string(elongation) + " at " + std::to_string(seconds);
    }
    ++count;
  }
  EXPECT_EQ(count, 9946);
  std::printf("phase moments: %d, worst %.1f s (%s)\n", count, worst, worstAt.c_str());
  EXPECT_LT(std::fabs(worst), 40.0);
}

TEST(AstronomyReference, MoonRiseAndSetWithinTenSeconds) {
  // Latitude and longitude, indexed by the first column of the file, so the order must stay as it
  // is.
  const double places[][2] = {{35.6895, 139.6917}, {43.0642, 141.3469}, {26.2124, 127.6792},
                              {60.0, 25.0},        {-60.0, -65.0},      {0.0, -78.5}};
  std::ifstream in(ReferencePath("moon.txt"));
  ASSERT_TRUE(in) << "missing reference file";
  int place = 0, key = 0, count = 0, mismatched = 0;
  long long rise = 0, set = 0;
  double worst = 0;
  std::string worstAt;
  while (in >> place >> key >> rise >> set) {
    // Here the key holds the full year: 20100203 is 3 February 2010.
    const int y = key / 10000, m = key / 100 % 100, d = key % 100;
    const MoonRiseSet got = MoonRiseSetOfDay(y, m, d, places[place][0], places[place][1], 0);
    const double start = JstMidnightUt(y, m, d);
    const long long refs[2] = {rise, set};
    const int minutes[2] = {got.rise, got.set};
    const double moments[2] = {got.riseUt, got.setUt};
    for (int i = 0; i < 2; ++i) {
      ++count;
      // A negative value on either side means that the day has no such event. If only one side has
      // it, there is no error to measure, so the row counts as a failure and is left out of the
      // worst.
      if ((refs[i] < 0) != (minutes[i] < 0)) {
        // A limb that grazes the horizon within seconds of the day's edge.
        ++mismatched;
        ADD_FAILURE() << "place " << place << " " << key << (i ? " set " : " rise ") << refs[i] << " s, got "
                      << minutes[i] << " min";
        continue;
      }
      if (refs[i] < 0) continue;
      // Uses the exact moment, since the whole minutes in the result are too coarse for a limit of
      // ten seconds. The reference counts seconds from the day's midnight in Japan.
      const double error = (moments[i] - start) * 86400 - static_cast<double>(refs[i]);
      if (std::fabs(error) > std::fabs(worst)) {
        worst = error;
        worstAt = std::to_string(place) + " " + std::to_string(key) + (i ? " set" : " rise");
      }
    }
  }
  EXPECT_EQ(count, 2 * 11668);
  std::printf("moon rise and set: %d, worst %.1f s (%s), %d disagree on whether\n", count, worst, worstAt.c_str(),
              mismatched);
  EXPECT_LT(std::fabs(worst), 10.0);
}

}  // namespace
