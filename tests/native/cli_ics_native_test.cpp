/*
 * Runs the ics command and judges the calendar it writes by reading it back through a separate
 * Python parser. ParseIcs turns a calendar file into Parsed rows, Find picks one by date and
 * summary, and the tests compare names, categories, UIDs and date ranges. Input is either the
 * folder of ini files that DataFolder writes or an empty folder, which leaves just the built-in
 * events. A parser failure comes back as an empty vector plus a message, so the tests assert that
 * there are events before they look at them. The last two tests cover refusals: bad arguments and
 * a libical that cannot be loaded.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/native/cli_support.h"

namespace {

// One event as the independent parser read it.
struct Parsed {
  // The order is that of the script's tab-separated columns: ParseIcs fills the struct by
  // position, and since the members share one type, a swap would still compile.
  std::string date, dateKind, days, summary, uid, categories;
};

// Parses the file with Debian's python3-icalendar (tests/native/ics_read.py),
// which also checks the raw lines: CRLF, 75 octets, whole characters.
std::vector<Parsed> ParseIcs(const std::string& path, std::string& error) {
  // Standard error is joined to the output so that, when the script fails, its message ends up in
  // error. On success error is left as it was.
  const CliRun run = RunShell("/usr/bin/python3 " SORVEL_SOURCE_DIR "/tests/native/ics_read.py '" + path + "' 2>&1");
  const std::string& out = run.out;
  std::vector<Parsed> events;
  if (run.status != 0) {
    error = out;
    return events;
  }
  std::size_t pos = 0;
  while (pos < out.size()) {
    const std::size_t end = out.find('\n', pos);
    const std::string line = out.substr(pos, end - pos);
    // A last line without a newline is still read: substr clamps the oversized length, and pos
    // moves to the end to stop the loop.
    pos = end == std::string::npos ? out.size() : end + 1;
    std::vector<std::string> f;
    std::size_t from = 0;
    // The loop breaks in its body, after the push, so the field behind the last tab is kept too.
    // An empty column holds its place: "a\t\tb" gives "a", "" and "b".
    for (std::size_t tab = line.find('\t'); ; tab = line.find('\t', from)) {
      f.push_back(line.substr(from, tab == std::string::npos ? tab : tab - from));
      if (tab == std::string::npos) break;
      from = tab + 1;
    }
    // A line that does not have six fields is dropped without an error.
    if (f.size() == 6) events.push_back({f[0], f[1], f[2], f[3], f[4], f[5]});
  }
  return events;
}

// Returns void because ASSERT_NE needs it; a failed open ends this helper but not the test that
// called it. Binary mode keeps the line ends as given.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(nullptr, f) << path;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// The result of mkdir is ignored because the folder may exist from an earlier call; the files are
// written anew each time. They differ on purpose: a byte order mark with CRLF, plain LF, and bytes
// that are not UTF-8, which the first test expects to read as 元日.
std::string DataFolder() {
  const std::string dir = testing::TempDir() + "ics-data";
  mkdir(dir.c_str(), 0755);
  // Each repeat is 16 bytes (four characters of 3 and one of 4), so the name is 480 bytes and has
  // to be folded several times at the 75-octet limit, with multibyte characters around the folds.
  const std::string longName = [] {
    std::string s;
    for (int i = 0; i < 30; ++i) s += "長い名前🎍";
    return s;
  }();
  // Comma, semicolon and backslash must be escaped in iCalendar text, so this name comes back
  // intact only if the writer escapes them.
  WriteFile(dir + "/user2026.ini", "\xEF\xBB\xBF[03]\r\n1=a,b;c\\d \"q\"\r\n2=" + longName + "\r\n");
  // The same line twice gives two events alike in date and name, the hard case for unique UIDs.
  // The year after the tab becomes an age: 2026 - 1990 gives "Birthday(36)".
  WriteFile(dir + "/everyYear.ini", "[05]\n5=Birthday\t1990\n5=Birthday\t1990\n");
  // A holiday file of the folder stands instead of the law's holidays.
  WriteFile(dir + "/holiday2027.ini", "[01]\n1=\x8C\xB3\x93\xFA\n2=house rule\n");
  return dir;
}

// The pointer goes into the caller's vector and is good only while that vector lives unchanged. Of
// duplicates the first is returned.
const Parsed* Find(const std::vector<Parsed>& events, const std::string& date, const std::string& summary) {
  for (const Parsed& e : events) {
    if (e.date == date && e.summary == summary) return &e;
  }
  return nullptr;
}

TEST(CliIcs, AnIndependentParserReadsDatesNamesUidsAndCategories) {
  const std::string dir = DataFolder();
  const std::string file = testing::TempDir() + "almanac.ics";
  // Thirteen months run from January 2026 through January 2027, so one file crosses the year and
  // takes in holiday2027.ini.
  const CliRun r = RunSorvel("ics --from 2026-01 --months 13 --data '" + dir + "' --output '" + file + "'");
  ASSERT_EQ(0, r.status) << r.err;
  std::string error;
  const std::vector<Parsed> events = ParseIcs(file, error);
  ASSERT_FALSE(events.empty()) << error;

  // Several dates carry two events, so a row is looked up by date and name together. 振替休日 falls on
  // May 6 because May 3, 2026 is a Sunday and the 4th and 5th are holidays already.
  const struct {
    const char* date;
    const char* summary;
    const char* category;
  } expected[] = {
      {"2026-01-01", "元日", "祝日"},       {"2026-01-01", "お正月", "行事"},
      {"2026-02-03", "節分", "雑節"},       {"2026-03-20", "春分の日", "祝日"},
      {"2026-03-20", "春分", "節気"},       {"2026-03-01", "a,b;c\\d \"q\"", "user"},
      {"2026-05-05", "Birthday(36)", "user"}, {"2026-05-06", "振替休日", "祝日"},
      {"2026-07-26", "土用丑の日", "雑節"}, {"2026-09-22", "国民の休日", "祝日"},
      {"2026-12-22", "冬至", "節気"},       {"2026-12-25", "クリスマス", "行事"},
      {"2027-01-01", "元日", "祝日"},       {"2027-01-02", "house rule", "祝日"},
  };
  for (const auto& e : expected) {
    const Parsed* p = Find(events, e.date, e.summary);
    ASSERT_NE(nullptr, p) << e.date << " " << e.summary;
    EXPECT_EQ(e.category, p->categories) << e.summary;
  }
  std::string longName;
  for (int i = 0; i < 30; ++i) longName += "長い名前🎍";
  EXPECT_NE(nullptr, Find(events, "2026-03-02", longName));
  // The holiday file of 2027 is what the item shows: no 成人の日 by the law then.
  EXPECT_EQ(nullptr, Find(events, "2027-01-11", "成人の日"));
  // The control for the line above: where no holiday file exists for the year, the same holiday
  // does appear.
  EXPECT_NE(nullptr, Find(events, "2026-01-12", "成人の日"));

  std::set<std::string> uids;
  for (const Parsed& e : events) {
    EXPECT_EQ("date", e.dateKind) << e.summary;  // all-day, not a time
    EXPECT_EQ("1", e.days) << e.summary;
    // Dates of the form YYYY-MM-DD sort as text in calendar order, so string comparison is enough.
    EXPECT_GE(e.date, "2026-01-01");
    EXPECT_LE(e.date, "2027-01-31");
    EXPECT_TRUE(uids.insert(e.uid).second) << "UID twice: " << e.uid;
  }
  // Both every-year lines are there, each with its own UID.
  int birthdays = 0;
  for (const Parsed& e : events) birthdays += e.summary == "Birthday(36)" ? 1 : 0;
  EXPECT_EQ(2, birthdays);

  // A second run gives the same events under the same UIDs.
  const std::string again = testing::TempDir() + "almanac-again.ics";
  ASSERT_EQ(0, RunSorvel("ics --from 2026-01 --months 13 --data '" + dir + "' --output '" + again + "'").status);
  const std::vector<Parsed> second = ParseIcs(again, error);
  // Must stop the test on a mismatch, since the loop below indexes both vectors by the same
  // position. It also means that the order of events has to repeat.
  ASSERT_EQ(events.size(), second.size()) << error;
  for (std::size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].uid, second[i].uid);
    EXPECT_EQ(events[i].summary, second[i].summary);
  }
}

TEST(CliIcs, RokuyoOfEveryDay) {
  const std::string file = testing::TempDir() + "rokuyo.ics";
  const std::string dir = testing::TempDir() + "ics-empty";
  mkdir(dir.c_str(), 0755);
  ASSERT_EQ(0, RunSorvel("ics --from 2012-04 --months 1 --rokuyo --data '" + dir + "' --output '" + file + "'").status);
  std::string error;
  const std::vector<Parsed> events = ParseIcs(file, error);
  ASSERT_FALSE(events.empty()) << error;
  std::map<std::string, std::string> rokuyo;
  for (const Parsed& e : events) {
    if (e.categories == "六曜") {
      // emplace refuses a date already in the map, so a second 六曜 on one day fails here.
      EXPECT_TRUE(rokuyo.emplace(e.date, e.summary).second) << e.date;
    }
  }
  // Must come before the lookups below: operator[] adds an empty entry for a missing date and
  // would change the size.
  EXPECT_EQ(30u, rokuyo.size());
  EXPECT_EQ("先負", rokuyo["2012-04-21"]);  // the first of the leap third month
  // The last day of the ordinary third month. The leap month keeps the number 3, so it starts at
  // 先負 again; counted as a fourth month it would start at 仏滅.
  EXPECT_EQ("友引", rokuyo["2012-04-20"]);
  // Without --rokuyo, none.
  const CliRun plain = RunSorvel("ics --from 2012-04 --months 1 --data '" + dir + "'");
  EXPECT_EQ(std::string::npos, plain.out.find("六曜"));
  // Without --output the calendar goes to standard output. This line keeps the check above from
  // passing on empty output.
  EXPECT_NE(std::string::npos, plain.out.find("BEGIN:VCALENDAR\r\n"));
}

TEST(CliIcs, RekichuAddsTenshaIchiryumanbaiAndThePhases) {
  const std::string dir = DataFolder();
  const std::string file = testing::TempDir() + "rekichu.ics";
  ASSERT_EQ(0, RunSorvel("ics --from 2023-10 --months 1 --rekichu --data '" + dir + "' --output '" + file + "'").status);
  std::string error;
  const std::vector<Parsed> events = ParseIcs(file, error);
  ASSERT_FALSE(events.empty()) << error;
  std::string senjitsu;
  int phases = 0;
  for (const Parsed& e : events) {
    // substr(8) leaves the day of the month. Joining the events as they come makes the comparison
    // below check their order as well as their dates.
    if (e.categories == "選日") senjitsu += e.date.substr(8) + e.summary + " ";
    if (e.categories == "月相") ++phases;
  }
  EXPECT_EQ(senjitsu, "05一粒万倍日 15一粒万倍日 17天赦日 18一粒万倍日 27一粒万倍日 30一粒万倍日 ");
  EXPECT_EQ(phases, 4);
  // 05:23:56 by the reference ephemeris, truncated (tables that round print 05:24).
  const Parsed* full = Find(events, "2023-10-29", "満月 05:23");
  ASSERT_NE(nullptr, full);
  // The time stands only in the name; the event itself remains all-day.
  EXPECT_EQ("date", full->dateKind);
  EXPECT_EQ(std::string::npos, RunSorvel("ics --from 2023-10 --months 1 --data '" + dir + "'").out.find("月相"));
}

// The first and last months it takes are whole days to an independent reader.
TEST(CliIcs, TheEndsOfItsYears) {
  const std::string dir = testing::TempDir() + "ics-empty";
  mkdir(dir.c_str(), 0755);
  for (const char* from : {"1900-01", "2099-12"}) {
    const std::string file = testing::TempDir() + "ends.ics";
    const CliRun r = RunSorvel(std::string("ics --rokuyo --months 1 --from ") + from + " --data '" + dir +
                               "' --output '" + file + "'");
    ASSERT_EQ(0, r.status) << r.err;
    std::string error;
    const std::vector<Parsed> events = ParseIcs(file, error);
    ASSERT_FALSE(events.empty()) << from << error;
    for (const Parsed& e : events) {
      // No event may spill into a neighbouring month, least of all one outside the supported
      // years.
      EXPECT_EQ(from, e.date.substr(0, 7)) << e.summary;
      EXPECT_EQ("date", e.dateKind) << e.date << " " << e.summary;
      EXPECT_EQ("1", e.days) << e.date << " " << e.summary;
    }
    // from[5] is the first digit of the month: '0' in "1900-01" picks January 1, '1' in "2099-12"
    // picks December 31.
    EXPECT_NE(nullptr, Find(events, std::string(from).substr(0, 4) + (from[5] == '0' ? "-01-01" : "-12-31"),
                            from[5] == '0' ? "お正月" : "大晦日・大祓"));
  }
}

// To the last year whose equinoxes it has right, the law's holidays stand in.
TEST(CliIcs, TheLawsHolidaysTo2099) {
  const std::string dir = testing::TempDir() + "ics-empty";
  mkdir(dir.c_str(), 0755);
  const std::string file = testing::TempDir() + "law.ics";
  ASSERT_EQ(0, RunSorvel("ics --from 2099-11 --months 2 --data '" + dir + "' --output '" + file + "'").status);
  std::string error;
  const std::vector<Parsed> events = ParseIcs(file, error);
  ASSERT_FALSE(events.empty()) << error;
  EXPECT_NE(nullptr, Find(events, "2099-11-03", "文化の日"));
  EXPECT_NE(nullptr, Find(events, "2099-12-31", "大晦日・大祓"));
}

TEST(CliIcs, UsageErrors) {
  // The range is checked to its end, not just its start: two months from 2099-12 reach 2100-01,
  // and 1200 from 2001-01 reach 2100-12.
  for (const char* bad : {"ics 2026-01", "ics --from 2026-13", "ics --from 0000-01", "ics --from 2026-1", "ics --from x",
                          "ics --months 0", "ics --months -3", "ics --months x", "ics --from 1899-12",
                          "ics --from 2100-01", "ics --from 9999-01", "ics --from 2099-12 --months 2",
                          "ics --from 2001-01 --months 1200", "ics --format json"}) {
    const CliRun r = RunSorvel(bad);
    EXPECT_EQ(2, r.status) << bad;
    EXPECT_EQ("", r.out) << bad;
  }
}

// libical is loaded when ics runs: without a loadable one ics says so and
// fails, and the other commands, which never load it, still run.
TEST(CliIcs, WithoutALoadableLibrary) {
  const std::string dir = testing::TempDir() + "ics-no-library";
  ::mkdir(dir.c_str(), 0755);
  // The loader looks in LD_LIBRARY_PATH before the system folders, so it meets this text file
  // under the library's name even where a real libical is installed.
  WriteFile(dir + "/" SORVEL_LIBICAL_SONAME, "not a library");
  const std::string environment = "LD_LIBRARY_PATH='" + dir + "'";
  const CliRun r = RunSorvelWith(environment, "ics --from 2026-01 --months 1");
  // Status 1 is a failure at run time, apart from the 2 of a usage error.
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("", r.out);
  EXPECT_NE(std::string::npos, r.err.find("sorvel: ics: cannot load " SORVEL_LIBICAL_SONAME)) << r.err;
  const CliRun lunar = RunSorvelWith(environment, "lunar 2026-01-01");
  EXPECT_EQ(0, lunar.status) << lunar.err;
  EXPECT_NE("", lunar.out);
}

}  // namespace
