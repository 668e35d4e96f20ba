#include <gtest/gtest.h>

#include <string>

#include "tests/native/cli_support.h"

namespace {

TEST(CliSun, RiseAndSetAtTheSettingsPlace) {
  CliRun r = RunSorvel("sun 2013-06-21");
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_EQ("2013-06-21\t4:25\t19:00\n", r.out);
  r = RunSorvel("--set Altitude=100 sun 2013-06-21");
  EXPECT_EQ("2013-06-21\t4:23\t19:02\n", r.out);
  r = RunSorvel("sun 2013-12-21 --set Altitude=-50");
  EXPECT_EQ("2013-12-21\t6:46\t16:31\n", r.out);
  // Polar day at North Cape.
  r = RunSorvel("--set Lat=71.2 --set Lng=25.8 sun 2013-06-21");
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_EQ("2013-06-21\t0:00\t23:59\n", r.out);
}

TEST(CliSun, SunBarMinutes) {
  const CliRun r = RunSorvel("sunbar 2013-06-21");
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_EQ("265\t1140\t265\t1140\t406\t991\n", r.out);
}

TEST(CliSun, TemporalClock) {
  CliRun r = RunSorvel("temporal \"2013-06-21 12:00\"");
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_EQ("昼九ツ 正午戊\t0\t2013-06-21\t12:02\n", r.out);
  r = RunSorvel("--set Watokei=1 temporal \"2013-06-21 23:50\"");
  EXPECT_EQ("夜九ツ 正子\t1\t2013-06-22\t0:03\n", r.out);
  r = RunSorvel("--set Watokei=1 temporal \"2013-06-21 03:48\"");
  EXPECT_EQ("暁七ツ半 卯二\t1\t2013-06-21\t3:49\n", r.out);
  // The boundary it prints can be asked for again.
  r = RunSorvel("--set Watokei=1 temporal \"2013-06-21 3:49\"");
  EXPECT_EQ("明六ツ 卯三\t0\t2013-06-21\t4:28\n", r.out);
  r = RunSorvel("--set Watokei=1 temporal \"1999-12-31 23:50\"");
  EXPECT_EQ(0, r.status);
  EXPECT_EQ("2000-01-01", r.out.substr(r.out.find('\t', r.out.find('\t') + 1) + 1, 10));
}

TEST(CliSun, OffNoPlaceAndBadArguments) {
  for (const char* watokei : {"0", "-1"}) {
    const CliRun r = RunSorvel(std::string("--set Watokei=") + watokei + " temporal \"2013-06-21 12:00\"");
    EXPECT_EQ(1, r.status) << watokei;
    EXPECT_EQ("", r.out);
    EXPECT_NE(std::string::npos, r.err.find("Watokei")) << r.err;
  }
  for (const char* command : {"sun 2013-06-21", "sunbar 2013-06-21", "temporal \"2013-06-21 12:00\""}) {
    const CliRun r = RunSorvel(std::string("--set Lat=-91 ") + command);
    EXPECT_EQ(1, r.status) << command;
    EXPECT_EQ("", r.out) << command;
    EXPECT_NE(std::string::npos, r.err.find("Lat")) << r.err;
  }
  for (const char* bad : {"sun 2013-06-22..2013-06-21", "sun 2013-02-30", "sun 2013-06-21..", "sunbar today",
                          "temporal 2013-06-21", "temporal \"2013-06-21 24:00\"",
                          "temporal \"2013-06-21 :49\"", "temporal \"2013-06-21 123:49\""}) {
    const CliRun r = RunSorvel(bad);
    EXPECT_EQ(2, r.status) << bad;
    EXPECT_EQ("", r.out) << bad;
  }
  // A coordinate that is not a number is refused where settings are read.
  EXPECT_EQ(2, RunSorvel("--set Lat=nan sun 2013-06-21").status);
}

}  // namespace
