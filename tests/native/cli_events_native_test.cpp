/*
 * Checks the two commands that print events as date, TAB, name: "events", which works them out for
 * months, and "parse", which reads them from an event file. The parse test writes one small file
 * and reads it as each kind in turn, so the differing rows show what the kind changes. Wrong usage
 * must give status 2, a file that cannot be read status 1.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "calendar/lunar_table.h"
#include "tests/native/cli_support.h"

namespace {

// Binary mode keeps the bytes as given, so a test can pass code page 932 text. The caller removes
// the file.
std::string WriteTemp(const std::string& name, const std::string& bytes) {
  const std::string path = testing::TempDir() + name;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f != nullptr) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  return path;
}

TEST(CliEvents, OneMonthInMapOrder) {
  const CliRun r = RunSorvel("events 2010-02");
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_EQ(
      "2010-02-01\t初午\n"
      "2010-02-03\t節分\n"
      "2010-02-03\t恵方巻（西南西）\n"
      "2010-02-04\t立春\n"
      "2010-02-13\t二の午\n"
      "2010-02-14\t旧正月\n"
      "2010-02-14\tバレンタインデー\n"
      "2010-02-19\t雨水\n"
      "2010-02-25\t三の午\n",
      r.out);
}

TEST(CliEvents, MonthsRunIntoTheNextYearWithSettings) {
  const CliRun r = RunSorvel("events 2024-12 2 --set Sanrinbo=1");
  EXPECT_EQ(0, r.status) << r.err;
  // One search string over both rows proves that January follows straight after the last day of
  // December, with nothing between.
  EXPECT_NE(std::string::npos, r.out.find("2024-12-31\t大晦日・大祓\n2025-01-01\tお正月\n"));
  EXPECT_NE(std::string::npos, r.out.find("\t三りんぼう\n"));
  EXPECT_EQ(std::string::npos, r.out.find("2025-02-"));
}

TEST(CliEvents, KeysBeforeTwoThousandAndAKeyThatIsNoDate) {
  CliRun r = RunSorvel("events 1999-12");
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_NE(std::string::npos, r.out.find("1999-12-31\t大晦日・大祓\n"));
  // お盆 on 2/31 is on no day: not drawn as "2/31", not moved into March.
  r = RunSorvel("events 2010-02 2 --set ObonMonth=2 --set ObonDay=31");
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(std::string::npos, r.out.find("お盆")) << r.out;
}

TEST(CliEvents, UsageErrors) {
  for (const char* bad : {"events 2010-02..2010-01", "events 2010-13", "events 2010-1", "events 2010-01 0",
                          "events 2010-01 x", "events 2010-01 -3", "events 2010-01 2 3"}) {
    const CliRun r = RunSorvel(bad);
    EXPECT_EQ(2, r.status) << bad;
    EXPECT_EQ("", r.out) << bad;
  }
}

TEST(CliParse, EachKind) {
  // The traps in order: an entry before any section, two entries for one day, a negative section
  // for a lunar month, and a TAB with a year after the name.
  const std::string file = WriteTemp("cli_parse_events.ini",
                                     "1=before\n[01]\n1=\x8C\xB3\x93\xFA\n1=again\n[-01]\n1=lunar\n"
                                     "[05]\n5=Birthday\t1980\n");
  CliRun r = RunSorvel("parse holiday 2010 " + file);
  EXPECT_EQ(0, r.status) << r.err;
  // A TAB inside a name is a space in the TSV: two columns always.
  EXPECT_EQ("2010-01-01\t元日\n2010-02-14\tlunar\n2010-05-05\tBirthday 1980\n", r.out);
  r = RunSorvel("parse everyyear 2010 " + file);
  EXPECT_EQ(0, r.status) << r.err;
  // This kind keeps both entries of 1 January, where holiday kept the first, and turns the year
  // into a count: 2010 - 1980 = 30. Lunar 1/1 falls on 14 February in 2010.
  EXPECT_EQ("2010-01-01\t元日\n2010-01-01\tagain\n2010-02-14\tlunar\n2010-05-05\tBirthday(30)\n", r.out);
  // Outside the lunar table the lunar entry has key 0, written "-".
  const std::string after = std::to_string(LunarLastYear + 1);
  r = RunSorvel("parse user " + after + " " + file);
  // Key 0 sorts before the dated keys, so the undated row comes first.
  EXPECT_EQ("-\tlunar\n" + after + "-01-01\t元日\n" + after + "-05-05\tBirthday 1980\n", r.out);
  r = RunSorvel("parse user 1999 " + file);
  EXPECT_NE(std::string::npos, r.out.find("1999-01-01\t元日\n")) << r.out;
  std::remove(file.c_str());
}

TEST(CliParse, MissingFileAndUsageErrors) {
  CliRun r = RunSorvel("parse holiday 2010 /nonexistent/holiday2010.ini");
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("", r.out);
  EXPECT_NE(std::string::npos, r.err.find("/nonexistent/holiday2010.ini"));
  for (const char* bad : {"parse", "parse holiday 2010", "parse holidays 2010 x", "parse user y x"}) {
    r = RunSorvel(bad);
    EXPECT_EQ(2, r.status) << bad;
  }
}

}  // namespace
