/*
 * Checks the sun times, the sun bar and the temporal clock for a place and a day. The tests list
 * their cases as data, and RunCases runs them in turn, comparing the exit status and the whole of
 * standard output. Standard error is shown when a status is wrong and is checked separately where
 * a message must name its setting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/native/cli_support.h"

namespace {

// what is only the label shown on failure. args goes through the shell, so a date with a time
// needs its own double quotes.
struct SunCase {
  const char* what;
  std::string args;
  int status;
  std::string out;
};

void RunCases(const std::vector<SunCase>& cases) {
  for (const SunCase& c : cases) {
    const CliRun r = RunSorvel(c.args);
    EXPECT_EQ(c.status, r.status) << c.what << ": " << r.err;
    EXPECT_EQ(c.out, r.out) << c.what;
  }
}

TEST(CliSun, RiseSetSunBarAndTemporalClock) {
  // The sun bar's figures are minutes since midnight: 265 is 4 * 60 + 25, the 4:25 of the first
  // case, and 406 is 6:46. A temporal line ends with the date and time at which its answer
  // changes, which may fall on the next day.
  RunCases({
      {"Tokyo, midsummer", "sun 2013-06-21", 0, "2013-06-21\t4:25\t19:00\n"},
      {"100 m up", "--set Altitude=100 sun 2013-06-21", 0, "2013-06-21\t4:23\t19:02\n"},
      {"below sea level counts as 0", "sun 2013-12-21 --set Altitude=-50", 0, "2013-12-21\t6:46\t16:31\n"},
      {"polar day at North Cape", "--set Lat=71.2 --set Lng=25.8 sun 2013-06-21", 0,
       "2013-06-21\t0:00\t23:59\n"},
      {"sun bar minutes", "sunbar 2013-06-21", 0, "265\t1140\t265\t1140\t406\t991\n"},
      {"temporal noon", "temporal \"2013-06-21 12:00\"", 0, "昼九ツ 正午戊\t0\t2013-06-21\t12:02\n"},
      {"temporal midnight, next day", "--set Watokei=1 temporal \"2013-06-21 23:50\"", 0,
       "夜九ツ 正子\t1\t2013-06-22\t0:03\n"},
      {"temporal before dawn", "--set Watokei=1 temporal \"2013-06-21 03:48\"", 0,
       "暁七ツ半 卯二\t1\t2013-06-21\t3:49\n"},
      // The boundary it prints can be asked for again.
      {"one-digit hour", "--set Watokei=1 temporal \"2013-06-21 3:49\"", 0, "明六ツ 卯三\t0\t2013-06-21\t4:28\n"},
      {"valid into the next year", "--set Watokei=1 temporal \"1999-12-31 23:50\"", 0,
       "夜九ツ 正子\t1\t2000-01-01\t0:16\n"},
  });
}

TEST(CliSun, OffNoPlaceAndBadArguments) {
  std::vector<SunCase> cases;
  for (const char* watokei : {"0", "-1"}) {
    cases.push_back({"temporal clock off", std::string("--set Watokei=") + watokei + " temporal \"2013-06-21 12:00\"",
                     1, ""});
  }
  // The expected text comes from a run at exactly -90, so this checks that the two agree, not what
  // the times are.
  for (const char* command : {"sun 2013-06-21", "sunbar 2013-06-21", "temporal \"2013-06-21 12:00\""}) {
    // A latitude beyond the pole is held to it.
    cases.push_back({"held to the pole", std::string("--set Lat=-91 ") + command, 0,
                     RunSorvel(std::string("--set Lat=-90 ") + command).out});
  }
  // Usage errors give status 2 and no output, unlike the clock switched off, which gives 1.
  for (const char* bad : {"sun 2013-06-22..2013-06-21", "sun 2013-02-30", "sun 2013-06-21..", "sunbar today",
                          "temporal 2013-06-21", "temporal \"2013-06-21 24:00\"",
                          "temporal \"2013-06-21 :49\"", "temporal \"2013-06-21 123:49\"",
                          // A coordinate that is not a number is refused where settings are read.
                          "--set Lat=nan sun 2013-06-21"}) {
    cases.push_back({"usage", bad, 2, ""});
  }
  RunCases(cases);
  // The refusals say which setting is at fault.
  EXPECT_NE(std::string::npos, RunSorvel("--set Watokei=0 temporal \"2013-06-21 12:00\"").err.find("Watokei"));
  EXPECT_NE(std::string::npos, RunSorvel("--set Lat=-91 sun 2013-06-21")
                                    .err.find("--set Lat=-91: outside -90.000000..90.000000, held to -90.000000"));
}

}  // namespace
