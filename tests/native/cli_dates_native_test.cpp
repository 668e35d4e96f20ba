/*
 * Runs the sorvel command and checks how it takes its dates: none at all, ranges of days, months
 * and years, and malformed ones. Many checks compare two runs that must agree, such as a bare
 * command under a faked clock and the same command with the day spelled out, while literal rows
 * pin the values themselves. The tests share no state and need no order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/native/cli_support.h"

namespace {

long Lines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

// The tool's clock set to a local moment (libfaketime, preloaded ahead of
// the sanitizer runtime).
std::string At(const char* moment) {
  // TZ makes the moment Japanese local time on any machine. ASan refuses to start when another
  // library comes before its runtime, as the preload does here, so its link order check is
  // switched off.
  return std::string("TZ=Asia/Tokyo ASAN_OPTIONS=verify_asan_link_order=0 faketime '") + moment + "'";
}

TEST(CliDates, NoneIsTodayOrNow) {
  const std::string env = At("2027-01-15 12:34:00");
  for (const char* command : {"lunar", "header", "sun", "sunbar"}) {
    const CliRun r = RunSorvelWith(env, command);
    EXPECT_EQ(0, r.status) << command << ": " << r.err;
    EXPECT_FALSE(r.out.empty()) << command;
    // The same as naming the day.
    EXPECT_EQ(RunSorvel(std::string(command) + " 2027-01-15").out, r.out) << command;
  }
  EXPECT_EQ(0u, RunSorvelWith(env, "lunar").out.find("2027-01-15\t"));
  EXPECT_EQ(RunSorvel("--set Watokei=1 temporal \"2027-01-15 12:34\"").out,
            RunSorvelWith(env, "--set Watokei=1 temporal").out);
  EXPECT_EQ(RunSorvel("list \"2027-01-15 12:34\"").out, RunSorvelWith(env, "list").out);
  EXPECT_EQ(RunSorvel("events 2027-01").out, RunSorvelWith(env, "events").out);
}

TEST(CliDates, RangesOfDaysMonthsAndYears) {
  CliRun r = RunSorvel("lunar 2027-01-30..2027-02-02");
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_EQ(
      "2027-01-30\t2026\t12\t23\t仏滅\n"
      "2027-01-31\t2026\t12\t24\t大安\n"
      "2027-02-01\t2026\t12\t25\t赤口\n"
      "2027-02-02\t2026\t12\t26\t先勝\n",
      r.out);
  // Months and years stand for all their days; mixed ends; the leap day.
  EXPECT_EQ(90, Lines(RunSorvel("lunar 2027-01-01..2027-03-31").out));
  EXPECT_EQ(RunSorvel("lunar 2027-01-01..2027-03-31").out, RunSorvel("lunar 2027-01..2027-03").out);
  EXPECT_EQ(29, Lines(RunSorvel("sun 2028-02").out));
  r = RunSorvel("lunar 2027");
  EXPECT_EQ(365, Lines(r.out));
  // The range runs past the last day with lunar data: the good row is still printed, the next has
  // "-" for its lunar fields, and the status becomes 1.
  r = RunSorvel("lunar 2100-12-31..2101-01-01");
  EXPECT_EQ(1, r.status);
  EXPECT_EQ(RunSorvel("lunar 2100-12-31").out + "2101-01-01\t-\n", r.out);

  r = RunSorvel("sun 2026-12-20..2026-12-22");
  EXPECT_EQ("2026-12-20\t6:45\t16:30\n2026-12-21\t6:46\t16:31\n2026-12-22\t6:47\t16:31\n", r.out);
  // More than one day: each line carries its date.
  r = RunSorvel("sunbar 2026-12-21..2026-12-22");
  // Columns two and three are the sun times above in minutes of the day: 6:46 is 6 * 60 + 46 =
  // 406, and 16:31 is 991.
  EXPECT_EQ("2026-12-21\t406\t991\t265\t1140\t406\t991\n2026-12-22\t407\t991\t265\t1140\t407\t991\n", r.out);
  r = RunSorvel("header 2025-03-05..2025-03-06");
  EXPECT_EQ(
      "2025-03-05\t令和7年3月5日(水)\t如月六日 癸酉 先勝\n"
      "2025-03-06\t令和7年3月6日(木)\t如月七日 甲戌 友引\n",
      r.out);
  // events over a range of days: the months it touches, cut to it.
  r = RunSorvel("events 2025-07-19..2025-07-31");
  EXPECT_EQ("2025-07-19\t土用丑の日\n2025-07-22\t大暑\n2025-07-31\t土用丑の日\n2025-07-31\t伝統的七夕\n", r.out);
  EXPECT_EQ(RunSorvel("events 2025-07 2").out, RunSorvel("events 2025-07..2025-08").out);
}

TEST(CliDates, BadDatesAndRangesNameTheArgument) {
  for (const char* bad : {"2027-01-02..2027-01-01", "2027-01..", "..2027-01", "2027-13", "2027-02-29",
                          "2027-1", "27", "2027-01-01...2027-01-02", "0000-01"}) {
    const CliRun r = RunSorvel(std::string("lunar ") + bad);
    EXPECT_EQ(2, r.status) << bad;
    EXPECT_EQ("", r.out) << bad;
    // Cut at " (" so that the hint in brackets can be reworded without breaking the test.
    EXPECT_EQ("sorvel: lunar: bad date " + std::string(bad), r.err.substr(0, r.err.find(" (")));
  }
}

}  // namespace
