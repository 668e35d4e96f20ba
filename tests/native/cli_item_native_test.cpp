#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/native/cli_support.h"

namespace {

const std::string Heisei = " --set Gengo=平成 --set Gan=1989";

TEST(CliHeader, DateAndLunarLines) {
  CliRun r = RunSorvel("header 2013-03-05" + Heisei);
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_EQ("平成25年3月5日(火)\n正月二十四日 庚午 赤口\n", r.out);
  r = RunSorvel("header 2013-03-05 --set Year=2 --set KYear=3" + Heisei);
  EXPECT_EQ("平成24年度3月5日(火)\n平成25年1月24日 庚午 赤口\n", r.out);
  for (const char* bad : {"2013-03-06..2013-03-05", "2013-02-30", "2013-03-05 2013-03-06"}) {
    r = RunSorvel(std::string("header ") + bad);
    EXPECT_EQ(2, r.status) << bad;
    EXPECT_EQ("", r.out);
  }
}

class CliList : public testing::Test {
 protected:
  void SetUp() override {
    // Tests run in parallel processes: a folder each.
    dir = testing::TempDir() + "cli_item_" + testing::UnitTest::GetInstance()->current_test_info()->name();
    std::system(("mkdir -p '" + dir + "'").c_str());
    Write("holiday2013.ini", "\xEF\xBB\xBF[03]\n20=春分の日\n");
    Write("user2013.ini", "[03]\n8=mine\n31=late\n");
    Write("everyYear.ini", "[03]\n5=every\n");
    // An empty file of its own keeps the law's 2014 holidays out of the rows.
    Write("holiday2014.ini", "");
  }
  void TearDown() override {
    for (const char* f : {"holiday2013.ini", "holiday2014.ini", "user2013.ini", "everyYear.ini"}) {
      std::remove((dir + "/" + f).c_str());
    }
  }
  void Write(const char* name, const std::string& bytes) {
    std::FILE* f = std::fopen((dir + "/" + name).c_str(), "wb");
    ASSERT_NE(nullptr, f);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  std::string Run(const std::string& extra, int expectStatus = 0) {
    const CliRun r = RunSorvel("list \"2013-03-05 09:00\" --set ListMonth=0 --data '" + dir + "'" + extra);
    EXPECT_EQ(expectStatus, r.status) << r.err;
    return r.out;
  }
  std::string dir;
};

TEST_F(CliList, RowsAsDrawn) {
  EXPECT_EQ(
      "1\t1\t3/5火\t[0]\tevery\t#FF8080\n"
      "1\t2\t8金\t[3]\tmine\t#FFFFFF\n"
      "1\t3\t20水\t[15]\t春分の日\t#FF80C0\n"
      "1\t4\t31日\t[26]\tlate\t#FFFFFF\n"
      "1\t5\t5水\t[365]\tevery\t#FFFFFF\n",
      Run(""));
}

TEST_F(CliList, WidthScaleAndMissingColumns) {
  const std::string two = Run(" --set List=2");
  EXPECT_EQ(
      "1\t1\t3/5火\t[0]\tevery\t#FF8080\n"
      "1\t2\t8金\t[3]\tmine\t#FFFFFF\n"
      "122\t1\t20水\t[15]\t春分の日\t#FF80C0\n"
      "122\t2\t31日\t[26]\tlate\t#FFFFFF\n",
      two);
  // Too narrow for a second column.
  const std::string narrow = Run(" --set List=2 --width 150");
  EXPECT_EQ(2, std::count(narrow.begin(), narrow.end(), '\n'));
  // Scale 2 moves the first column and the second's start.
  const std::string scaled = Run(" --set List=2 --scale 2");
  EXPECT_EQ(0u, scaled.find("2\t1\t3/5火"));
  EXPECT_NE(std::string::npos, scaled.find("\n126\t1\t20水"));
  EXPECT_EQ("1\t1\t\t[0]\tevery\t#FF8080\n", Run(" --set LDateW=0 --set List=1 --width 80"));
  EXPECT_EQ("", Run(" --set List=0"));
}

TEST_F(CliList, BadArguments) {
  for (const char* extra : {" --width 0", " --width abc", " --scale 3", " extra"}) {
    Run(extra, 2);
  }
  const CliRun r = RunSorvel("list 2013-03-05");
  EXPECT_EQ(2, r.status);
  EXPECT_NE(std::string::npos, r.err.find("2013-03-05"));
}

TEST(CliToday, ReadsLikeTheItem) {
  const CliRun r = RunSorvel("today \"2013-03-05 12:00\" --no-color --set List=0" + Heisei);
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_EQ(std::string::npos, r.out.find('\x1b'));
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t nl; (nl = r.out.find('\n', start)) != std::string::npos; start = nl + 1) {
    lines.push_back(r.out.substr(start, nl - start));
  }
  ASSERT_EQ(4u, lines.size()) << r.out;
  EXPECT_NE(std::string::npos, lines[0].find('*'));  // the present time on the bar
  EXPECT_EQ(0u, lines[1].find("平成25年3月5日(火)"));
  EXPECT_NE(std::string::npos, lines[1].find("12:00"));
  EXPECT_EQ(0u, lines[2].find("正月二十四日 庚午"));  // the temporal clock overlaps its end
  EXPECT_EQ(0u, lines[3].find("日の出 6:"));
  EXPECT_NE(std::string::npos, lines[3].find("日の入 17:"));

  const CliRun bad = RunSorvel("today tomorrow");
  EXPECT_EQ(2, bad.status);
}

TEST(CliToday, ListRowsFollowTheHeader) {
  const CliRun r = RunSorvel("today \"2013-03-05 12:00\" --no-color --set ListMonth=1 --set SunBar=0" + Heisei);
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_EQ(0u, r.out.find("平成25年3月5日(火)"));
  EXPECT_NE(std::string::npos, r.out.find("\n3/5火 [0]"));
}

TEST(CliToday, ADateWiderThanItsColumnWidensTheColumn) {
  // "12/22日" is 42 pixels against a 34-pixel date column: the column takes
  // 42 for all its rows, so the date shows whole and the rows stay aligned.
  const CliRun r = RunSorvel("today \"2013-12-22 12:00\" --no-color --set ListMonth=1 --set SunBar=0");
  EXPECT_EQ(0, r.status) << r.err;
  // (The holidays by law fill a second column beside.)
  EXPECT_NE(std::string::npos, r.out.find("\n12/22日[0]冬至 ")) << r.out;
  EXPECT_NE(std::string::npos, r.out.find("\n   24火[2]クリスマス ")) << r.out;
}

}  // namespace
