#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/native/cli_support.h"

namespace {

std::vector<std::string> Column(const std::string& out, int index) {
  std::vector<std::string> values;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string field;
    for (int i = 0; i <= index; ++i) std::getline(fields, field, '\t');
    values.push_back(field);
  }
  return values;
}

TEST(CliFind, RokuyoAndWeekdayWithinARange) {
  const CliRun r = RunSorvel("find --rokuyo 大安 --weekday 土 2027-01..2027-06");
  ASSERT_EQ(0, r.status) << r.err;
  const std::vector<std::string> dates = Column(r.out, 0);
  ASSERT_FALSE(dates.empty());
  EXPECT_EQ("2027-01-02\t土\t11\t25\t大安\t辛巳\t\n", r.out.substr(0, r.out.find('\n') + 1));
  // Each is a Saturday and 大安 by the lunar command, and none is missed.
  const CliRun all = RunSorvel("lunar 2027-01..2027-06");
  int expected = 0;
  std::istringstream in(all.out);
  int weekday = 5;  // 2027-01-01 is a Friday
  for (std::string line; std::getline(in, line); weekday = (weekday + 1) % 7) {
    if (weekday == 6 && line.find("\t大安") != std::string::npos) {
      ++expected;
      EXPECT_NE(dates.end(), std::find(dates.begin(), dates.end(), line.substr(0, 10))) << line;
    }
  }
  EXPECT_EQ(static_cast<std::size_t>(expected), dates.size());
  EXPECT_EQ(RunSorvel("find --rokuyo 安 --weekday sat 2027-01..2027-06").out, r.out);
  EXPECT_EQ(RunSorvel("find --rokuyo 安 --weekday Saturday 2027-01..2027-06").out, r.out);
  // Lists are either-or.
  const CliRun two = RunSorvel("find --weekday 土,日 2027-01");
  EXPECT_EQ(10u, Column(two.out, 0).size());
}

TEST(CliFind, KanshiEventAndHoliday) {
  // 甲子 comes every sixty days.
  const std::vector<std::string> kanshi = Column(RunSorvel("find --kanshi 甲子 2027").out, 0);
  ASSERT_EQ(6u, kanshi.size());
  EXPECT_EQ("2027-02-14", kanshi[0]);
  EXPECT_EQ("2027-04-15", kanshi[1]);
  // A branch alone: the 丑 days, among them every 土用丑の日.
  const std::string ox = RunSorvel("find --kanshi 丑 --event 土用 2027").out;
  EXPECT_EQ("2027-07-21\t水\t6\t18\t大安\t辛丑\t土用丑の日\n2027-08-02\t月\t7\t1\t先勝\t癸丑\t土用丑の日\n", ox);
  // A day's events all stand in the last field.
  EXPECT_EQ("2026-02-03\t火\t12\t16\t先負\t戊申\t節分、恵方巻（南南東）\n", RunSorvel("find --event 節分 2026").out);

  const std::string dir = testing::TempDir() + "cli_find_holidays";
  std::system(("mkdir -p '" + dir + "'").c_str());
  std::ofstream(dir + "/holiday2027.ini", std::ios::binary) << "\xEF\xBB\xBF[01]\n1=元日\n11=成人の日\n[02]\n11=建国記念の日\n";
  const CliRun holidays = RunSorvel("find --holiday --data '" + dir + "' 2026-12..2027-02");
  EXPECT_EQ((std::vector<std::string>{"2027-01-01", "2027-01-11", "2027-02-11"}), Column(holidays.out, 0));
  EXPECT_EQ("元日、お正月", Column(holidays.out, 6)[0]);  // the holiday first
  // A key that is no date of the year belongs to no day, not to the one it would run into.
  std::ofstream(dir + "/user2027.ini", std::ios::binary) << "[02]\n30=nosuchday\n";
  std::ofstream(dir + "/everyYear.ini", std::ios::binary) << "[04]\n31=nosuchday\n";
  const CliRun noDay = RunSorvel("find --event nosuchday --data '" + dir + "' 2027");
  EXPECT_EQ(1, noDay.status) << noDay.out;
  EXPECT_EQ("", noDay.out);
  std::system(("rm -rf '" + dir + "'").c_str());

  // Nothing passes: exit 1 and no output.
  const CliRun none = RunSorvel("find --kanshi 甲子 2027-01");
  EXPECT_EQ(1, none.status);
  EXPECT_EQ("", none.out);
}

TEST(CliFind, BadTestsNameTheArgument) {
  for (const char* bad : {"--rokuyo 大吉", "--weekday 月曜x", "--weekday monkey", "--weekday s", "--kanshi 甲丑", "--kanshi 子子", "--kanshi xyz",
                          "--rokuyo 大安,", "2027-02..2027-01", "2027-01 2027-02"}) {
    const CliRun r = RunSorvel(std::string("find ") + bad);
    EXPECT_EQ(2, r.status) << bad;
    EXPECT_EQ("", r.out) << bad;
    EXPECT_EQ(1, std::count(r.err.begin(), r.err.end(), '\n')) << r.err;
  }
  EXPECT_NE(std::string::npos, RunSorvel("find --rokuyo 大吉").err.find("大吉"));
  EXPECT_NE(std::string::npos, RunSorvel("find --kanshi 甲丑").err.find("甲丑"));
}

}  // namespace
