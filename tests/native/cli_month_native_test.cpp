/*
 * Runs the month command and compares the text calendar it prints: the grid of days, the event
 * lists under it, colours, ranges of months and layouts for narrow terminals. The fixture gives
 * each test its own data folder with holidays and one user event for September 2026, and Month
 * runs the command on that month. Terminal width is set through COLUMNS and the current day
 * through faketime, both passed as environment in front of the command. Columns and Widest measure
 * the output in display columns, since byte counts say nothing about the width of Japanese text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/native/cli_support.h"

namespace {

class CliMonth : public testing::Test {
 protected:
  void SetUp() override {
    // The folder carries the test's name so that tests running at the same time in separate
    // processes do not delete each other's files.
    dir = testing::TempDir() + "cli_month_" + testing::UnitTest::GetInstance()->current_test_info()->name();
    std::system(("rm -rf '" + dir + "' && mkdir -p '" + dir + "'").c_str());
    // The stream is a temporary, closed at the end of the statement, so the file is complete on
    // disk before a command reads it.
    std::ofstream(dir + "/holiday2026.ini", std::ios::binary)
        << "\xEF\xBB\xBF[09]\n21=敬老の日\n22=国民の休日\n23=秋分の日\n";
    std::ofstream(dir + "/user2026.ini", std::ios::binary) << "[09]\n5=mine\n";
  }
  void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }
  // extra is appended as it stands and has to begin with a space.
  CliRun Month(const std::string& extra) { return RunSorvel("month 2026-09 --data '" + dir + "'" + extra); }
  std::string dir;
};

TEST_F(CliMonth, GridWithLunarDaysRokuyoAndTheMonthsEvents) {
  // A cell is 8 columns: the day in three, a mark, the lunar day in two and a 六曜 character of two.
  // The mark is * on a holiday, + on other Sundays and a dot where a lunar month begins, as in
  // "11. 1友". Seven cells make 56 columns, and the 9-column title is centred behind (56 - 9) / 2 =
  // 23 spaces.
  const CliRun r = Month("");
  ASSERT_EQ(0, r.status) << r.err;
  EXPECT_EQ(
      "                       2026年9月\n"
      " 日      月      火      水      木      金      土\n"
      "                  1 20友  2 21負  3 22仏  4 23安  5 24赤\n"
      "  6+25勝  7 26友  8 27負  9 28仏 10 29安 11. 1友 12  2負\n"
      " 13+ 3仏 14  4安 15  5赤 16  6勝 17  7友 18  8負 19  9仏\n"
      " 20+10安 21*11赤 22*12勝 23*13友 24 14負 25 15仏 26 16安\n"
      " 27+17赤 28 18勝 29 19友 30 20負\n"
      "\n"
      " 1(火) 二百十日\n"
      " 4(金) 下弦 16:51\n"
      " 5(土) mine\n"
      " 7(月) 白露\n"
      " 9(水) 重陽（菊の節句）\n"
      "11(金) 葉月\n"
      "11(金) 八朔\n"
      "11(金) 二百二十日\n"
      "11(金) 新月 12:26\n"
      "19(土) 上弦 05:43\n"
      "20(日) 彼岸入\n"
      "21(月) 敬老の日\n"
      "21(月) 社日（秋社）\n"
      "22(火) 国民の休日\n"
      "23(水) 秋分の日\n"
      "23(水) 秋分\n"
      "25(金) 十五夜（中秋）\n"
      "26(土) 彼岸明\n"
      "27(日) 満月 01:48\n",
      r.out);
  // The cells agree with the lunar command: 9-11 is the first of the eighth month, 先勝... 友引.
  EXPECT_EQ("2026-09-11\t2026\t8\t1\t友引\n", RunSorvel("lunar 2026-09-11").out);

  // September 1, 2026 is a Tuesday: two empty cells (16 columns) precede it in a week from Sunday,
  // one (8 columns) in a week from Monday.
  const CliRun monday = Month(" --monday");
  EXPECT_EQ(0u, monday.out.find("                       2026年9月\n"
                                " 月      火      水      木      金      土      日\n"
                                "          1 20友  2 21負  3 22仏  4 23安  5 24赤  6+25勝\n"))
      << monday.out;
  // The first empty line divides grid from lists, so this compares the lists alone: the start of
  // the week must not affect them.
  EXPECT_EQ(r.out.substr(r.out.find("\n\n")), monday.out.substr(monday.out.find("\n\n")));
}

TEST_F(CliMonth, HolidaysAndSundaysInTheItemsColoursTodayMarked) {
  // These values hold red in the lowest byte and blue in the highest, the reverse of the order in
  // the escape sequences below.
  const std::string colours = " --set CrHol=0x0000FF --set CrSun=0x00FF00 --set CrSat=0xFF0000 --set CrText=0xFFFFFF";
  const CliRun r = Month(colours + " --color always");
  ASSERT_EQ(0, r.status) << r.err;
  const std::string red = "\x1b[38;2;255;0;0m";    // CrHol 0x0000FF is red
  const std::string green = "\x1b[38;2;0;255;0m";  // CrSun
  const std::string blue = "\x1b[38;2;0;0;255m";   // CrSat
  const std::string plain = "\x1b[39m";            // the item's white: the terminal's foreground
  // The 21st is a Monday and the 23rd a Wednesday, so their red can come only from the holiday
  // file.
  EXPECT_NE(std::string::npos, r.out.find(red + "21\x1b[0m")) << r.out;
  EXPECT_NE(std::string::npos, r.out.find(red + "23\x1b[0m"));
  EXPECT_NE(std::string::npos, r.out.find(green + " 6\x1b[0m"));
  EXPECT_NE(std::string::npos, r.out.find(blue + " 5\x1b[0m"));
  EXPECT_NE(std::string::npos, r.out.find(plain + " 7\x1b[0m"));
  EXPECT_NE(std::string::npos, r.out.find(red + "敬老の日\x1b[0m"));
  // Without colour not one escape; on the day itself a mark, reversed in colour.
  const std::string today = "TZ=Asia/Tokyo ASAN_OPTIONS=verify_asan_link_order=0 faketime '2026-09-22 08:00:00'";
  // With no month given, the command takes the current one. TZ fixes the zone in which the faked
  // time counts, and the ASan option keeps a sanitizer build from refusing to start behind the
  // library that faketime preloads.
  const CliRun marked = RunSorvelWith(today, "month --data '" + dir + "'");
  EXPECT_EQ(std::string::npos, marked.out.find('\x1b'));
  // The mark for today takes the blank in front of the day number, so the * of the holiday stays
  // and the columns do not move.
  EXPECT_NE(std::string::npos, marked.out.find(" 21*11赤>22*12勝 23*13友")) << marked.out;
  EXPECT_EQ(std::string::npos, Month("").out.find('>'));
  const CliRun reversed = RunSorvelWith(today, "month --data '" + dir + "'" + colours + " --color always");
  // The reverse sequence follows the holiday's colour instead of replacing it, so today still
  // shows as a holiday.
  EXPECT_NE(std::string::npos, reversed.out.find(red + "\x1b[7m22\x1b[0m")) << reversed.out;
}

TEST_F(CliMonth, RekichuListsTheDaysSenjitsuUnderTheGrid) {
  const CliRun r = RunSorvel("month 2023-10 --rekichu --data '" + dir + "'");
  ASSERT_EQ(0, r.status) << r.err;
  // 天赦日 on the 17th, 一粒万倍日 on the 5th; days without a 選日 have no line.
  EXPECT_NE(std::string::npos, r.out.find("\n17(火) 天赦日・天一天上\n")) << r.out;
  EXPECT_NE(std::string::npos, r.out.find("\n 5(木) 一粒万倍日")) << r.out;
  EXPECT_EQ(std::string::npos, Month("").out.find("一粒万倍日"));
}

TEST_F(CliMonth, BadArguments) {
  // Whole days, two separate months, a backward range and a range mixing a day with a month are
  // refused alike. "-4" fails although the test of ranges uses "-3".
  for (const char* bad : {"2026-13", "2026-09-01", "2026-09 2026-10", "x", "2026-10..2026-09", "-4", "0000",
                          "2026-09-01..2026-10"}) {
    const CliRun r = RunSorvel(std::string("month ") + bad);
    EXPECT_EQ(2, r.status) << bad;
    EXPECT_EQ("", r.out) << bad;
    // One newline means one line of error, without a usage text behind it.
    EXPECT_EQ(1, std::count(r.err.begin(), r.err.end(), '\n')) << r.err;
  }
  EXPECT_NE(std::string::npos, RunSorvel("month 2026-13").err.find("2026-13"));
}

// Display columns of UTF-8 text without escapes: the CJK characters here take two.
std::size_t Columns(const std::string& line) {
  std::size_t columns = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const unsigned char byte = static_cast<unsigned char>(line[i]);
    // Bytes of the form 10xxxxxx continue a character that its first byte has already counted.
    if ((byte & 0xC0) == 0x80) continue;
    // A first byte from 0xE0 up opens a character of three or more bytes, taken as two columns
    // wide: "1(火)" is 1 + 1 + 2 + 1 = 5.
    columns += byte >= 0xE0 ? 2 : 1;
  }
  return columns;
}

// Measures lines that end in a newline; text after the last one is not counted, and empty text
// gives 0.
std::size_t Widest(const std::string& text) {
  std::size_t widest = 0;
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos; start = end + 1, end = text.find('\n', start)) {
    widest = std::max(widest, Columns(text.substr(start, end - start)));
  }
  return widest;
}

TEST_F(CliMonth, YearsRangesAndTheMonthsAround) {
  // Three across when wide enough: the year in four rows of grids, no lists.
  const CliRun year = RunSorvelWith("COLUMNS=200", "month 2027");
  ASSERT_EQ(0, year.status) << year.err;
  EXPECT_EQ(0u, year.out.find("                       2027年1月                                                 2027年2月"))
      << year.out;
  EXPECT_NE(std::string::npos, year.out.find("2027年12月"));
  std::size_t titleLines = 0;
  // After a hit the search jumps to the end of that line, so three titles side by side count once
  // and twelve months give 4.
  for (std::size_t at = year.out.find("2027年"); at != std::string::npos; at = year.out.find("2027年", at)) {
    ++titleLines;
    at = year.out.find('\n', at);
  }
  EXPECT_EQ(4u, titleLines) << "three months a row";
  EXPECT_LE(Widest(year.out), 200u);
  EXPECT_NE(std::string::npos, year.out.find("  1*24仏")) << "元日 marked in the year";
  EXPECT_EQ(std::string::npos, year.out.find("(金) ")) << "no event lists";
  // At 80 columns one month a row.
  const CliRun narrow = RunSorvelWith("COLUMNS=80", "month 2027-01..2027-03");
  ASSERT_EQ(0, narrow.status) << narrow.err;
  for (const char* title : {"2027年1月", "2027年2月", "2027年3月"}) {
    EXPECT_NE(std::string::npos, narrow.out.find(title)) << narrow.out;
  }
  EXPECT_EQ(0u, narrow.out.find(std::string(23, ' ') + "2027年1月\n")) << "one a row: " << narrow.out;
  EXPECT_EQ(std::string::npos, narrow.out.find("2027年4月"));
  EXPECT_LE(Widest(narrow.out), 80u);
  // -3: last, this and next month.
  const std::string when = "TZ=Asia/Tokyo ASAN_OPTIONS=verify_asan_link_order=0 faketime '2027-01-15 08:00:00'";
  const CliRun around = RunSorvelWith(when, "month -3");
  ASSERT_EQ(0, around.status) << around.err;
  // January is the current month here, so the month before it also lies in the year before.
  EXPECT_LT(around.out.find("2026年12月"), around.out.find("2027年1月"));
  EXPECT_LT(around.out.find("2027年1月"), around.out.find("2027年2月"));
}

TEST_F(CliMonth, LeapMonthNameWhereItBegins) {
  const CliRun r = RunSorvel("month 2033-12");
  ASSERT_EQ(0, r.status) << r.err;
  EXPECT_NE(std::string::npos, r.out.find("\n22(木) 閏霜月\n")) << r.out;
  // The dot and the 1 show that a lunar month starts here. The leap month keeps the number 11,
  // whose first day is 大安; as a twelfth month it would start at 赤口.
  EXPECT_NE(std::string::npos, r.out.find(" 22. 1安")) << r.out;  // and a new moon
}

TEST_F(CliMonth, FitsNarrowTerminalsDroppingTheRokuyoFirst) {
  const CliRun wide = Month("");
  const CliRun forty = RunSorvelWith("COLUMNS=40", "month 2026-09 --data '" + dir + "'");
  ASSERT_EQ(0, forty.status) << forty.err;
  // A grid of 56 columns cannot fit. Split over two lines, a cell needs 5 columns and the week 7 *
  // 5 = 35.
  EXPECT_LE(Widest(forty.out), 40u) << forty.out;
  // Each week on two lines: the days with their marks, then lunar days with the 六曜.
  EXPECT_NE(std::string::npos, forty.out.find(" 20+  21*  22*  23*  24   25   26\n 10安 11赤 12勝 13友 14負 15仏 16安\n"))
      << forty.out;
  const CliRun thirty = RunSorvelWith("COLUMNS=30", "month 2026-09 --data '" + dir + "'");
  EXPECT_LE(Widest(thirty.out), 30u) << thirty.out;
  EXPECT_EQ(std::string::npos, thirty.out.find("安")) << "the 六曜 letters go first";
  // These are the lunar days of the week from the 20th to the 26th, which stay when the letters
  // go. A cell is now 4 columns, so the week takes 28.
  EXPECT_NE(std::string::npos, thirty.out.find(" 10  11  12  13  14  15  16")) << thirty.out;
  // The lists are the same in every width.
  EXPECT_EQ(wide.out.substr(wide.out.find("\n\n")), forty.out.substr(forty.out.find("\n\n")));
}

}  // namespace
