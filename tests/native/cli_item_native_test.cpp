#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
  // A subject too long for its column runs up to the next column, and ends
  // a cell before it.
  EXPECT_NE(std::string::npos, r.out.find("\n   24火[2]クリスマ… ")) << r.out;
}

// Cells a line of UTF-8 takes on a terminal: one for ASCII and "…", two for the rest.
std::size_t Cells(const std::string& line) {
  std::size_t cells = 0;
  for (std::size_t i = 0; i < line.size();) {
    const unsigned char lead = static_cast<unsigned char>(line[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    cells += lead < 0x80 || line.compare(i, length, "…") == 0 ? 1u : 2u;
    i += length;
  }
  return cells;
}

TEST(CliToday, TextsShowWholeUpToTheTerminalsWidth) {
  const std::string dir = testing::TempDir() + "cli_item_whole_texts";
  std::system(("mkdir -p '" + dir + "'").c_str());
  {
    std::FILE* f = std::fopen((dir + "/user2013.ini").c_str(), "wb");
    ASSERT_NE(nullptr, f);
    const std::string events = "[03]\n5=春の長い長い行事の名前\n6=ABCDEFGHIJKLMNOPQRSTUVWXYZ\n";
    std::fwrite(events.data(), 1, events.size(), f);
    std::fclose(f);
  }
  const std::string args = "today \"2013-03-05 12:00\" --no-color --set SunBar=0 --set ListMonth=0 --data '" + dir + "'";
  // The item's own pass cuts both at its 62-pixel subject column; a wide
  // terminal has room for them.
  CliRun r = RunSorvelWith("COLUMNS=80", args);
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_NE(std::string::npos, r.out.find("[0] 春の長い長い行事の名前 ")) << r.out;
  EXPECT_NE(std::string::npos, r.out.find("[1] ABCDEFGHIJKLMNOPQRSTUVWXYZ ")) << r.out;
  // Without a terminal or COLUMNS, the item's own width lays it out.
  const CliRun piped = RunSorvel(args);
  EXPECT_NE(std::string::npos, piped.out.find("[1] ABCDEFGHIJKL… ")) << piped.out;
  // A narrow one ends every line at its edge, at a whole character and a "…"
  // (at 20 and 25 cells half of a wide character would be left).
  for (const int columns : {20, 25}) {
    r = RunSorvelWith("COLUMNS=" + std::to_string(columns), args);
    EXPECT_EQ(0, r.status) << r.err;
    std::size_t start = 0;
    for (std::size_t nl; (nl = r.out.find('\n', start)) != std::string::npos; start = nl + 1) {
      const std::string line = r.out.substr(start, nl - start);
      EXPECT_LE(Cells(line), static_cast<std::size_t>(columns)) << line;
    }
    const std::size_t row = r.out.find("[1] ABCDEFGHI");
    ASSERT_NE(std::string::npos, row) << r.out;
    EXPECT_EQ(r.out.find('\n', row) - std::strlen("…"), r.out.find("…\n", row)) << r.out;
  }
}

}  // namespace
