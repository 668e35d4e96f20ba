/*
 * Checks the "holidays" command, which writes a year's public holidays as an event file to
 * standard output, to a named file or into a data folder. The main check is a round trip: the
 * written bytes go through the event file parser and must give the same entries as the calendar
 * code called directly. Around it stand the defaults for encoding and years, the rule that an
 * installed file is kept unless forced, and what is left behind when writing fails.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "calendar/public_holidays.h"
#include "events/event_file.h"
#include "events/event_file_parse.h"
#include "platform/read_file.h"
#include "tests/native/cli_support.h"

namespace {

using Entries = std::vector<std::pair<int, std::wstring>>;

// Gives the entries in the map's order, so a result can be compared with Computed by ==. The year
// must be the one the bytes were written for, since the file holds months and days without it.
Entries Read(const std::string& bytes, int year) {
  EventMap map{true, {}};
  ParseEventFile(bytes.data(), bytes.size(), year, EventFileHoliday, map);
  return Entries(map.entries.begin(), map.entries.end());
}

// The expected side of the round trip: the same kind of map, filled without any file or encoding
// in between.
Entries Computed(int year) {
  EventMap map{true, {}};
  AddPublicHolidays(year, map);
  return Entries(map.entries.begin(), map.entries.end());
}

std::string FileBytes(const std::string& path) {
  std::string bytes;
  ReadWholeFile(path.c_str(), bytes);
  return bytes;
}

// The old folder has to go first: install keeps files it finds, so those of an earlier run would
// be reported as kept instead of written. Only the last folder of the path is made.
std::string FreshDir(const std::string& name) {
  const std::string dir = testing::TempDir() + name;
  std::system(("rm -rf '" + dir + "'").c_str());
  mkdir(dir.c_str(), 0755);
  return dir;
}

TEST(CliHolidays, OneYearInEitherEncoding) {
  // UTF-8 for a person (no byte-order mark before the first line), code page 932 when asked.
  CliRun r = RunSorvel("holidays 2026 --encoding cp932");
  ASSERT_EQ(0, r.status) << r.err;
  EXPECT_EQ(0u, r.out.find("[01]\r\n1=\x8C\xB3\x93\xFA\r\n"));
  EXPECT_EQ(Computed(2026), Read(r.out, 2026));
  r = RunSorvel("holidays 2021");
  ASSERT_EQ(0, r.status) << r.err;
  EXPECT_EQ(0u, r.out.find("[01]\r\n1=元日\r\n"));
  EXPECT_EQ(r.out, RunSorvel("holidays 2021 --encoding utf-8").out);
  // 8 August 2021 is a Sunday, so the 9th must follow as a substitute holiday.
  EXPECT_NE(std::string::npos, r.out.find("[08]\r\n8=\xE5\xB1\xB1\xE3\x81\xAE\xE6\x97\xA5\r\n9="));
  EXPECT_EQ(Computed(2021), Read(r.out, 2021));

  const std::string file = testing::TempDir() + "holidays-output.ini";
  r = RunSorvel("holidays 2026 --output '" + file + "'");
  ASSERT_EQ(0, r.status) << r.err;
  EXPECT_EQ("", r.out);
  // The default encoding depends on where the text goes: code page 932 for a file, UTF-8 for
  // standard output.
  EXPECT_EQ(RunSorvel("holidays 2026 --encoding cp932").out, FileBytes(file));
  EXPECT_EQ(RunSorvel("holidays 2026").out, RunSorvel("holidays 2026 --output -").out);  // "-": standard output
  // A path that cannot be written is a failure at run time, status 1, not the status 2 of wrong
  // usage.
  EXPECT_EQ(1, RunSorvel("holidays 2026 --output /nonexistent/dir/x.ini").status);
  // Keys before 2000 are negative; the last year whose equinoxes are right.
  for (const int year : {1948, 1990, 2099}) {
    r = RunSorvel("holidays " + std::to_string(year));
    ASSERT_EQ(0, r.status) << year << r.err;
    EXPECT_EQ(Computed(year), Read(r.out, year)) << year;
  }
}

TEST(CliHolidays, ARangeOnStandardOutput) {
  // Each year's file whole, under a line naming it: split at those lines, they are the files.
  const CliRun r = RunSorvel("holidays 2025 2027");
  ASSERT_EQ(0, r.status) << r.err;
  std::string expected;
  for (const int year : {2025, 2026, 2027}) {
    expected += "holiday" + std::to_string(year) + ".ini\r\n" + RunSorvel("holidays " + std::to_string(year)).out;
  }
  EXPECT_EQ(expected, r.out);
  // Naming the same year twice is still one year.
  EXPECT_EQ(RunSorvel("holidays 2026").out, RunSorvel("holidays 2026 2026").out) << "one year: no name line";
  const CliRun cp932 = RunSorvel("holidays 2025 2026 --encoding cp932");
  ASSERT_EQ(0, cp932.status) << cp932.err;
  EXPECT_EQ("holiday2025.ini\r\n" + RunSorvel("holidays 2025 --encoding cp932").out + "holiday2026.ini\r\n" +
                RunSorvel("holidays 2026 --encoding cp932").out,
            cp932.out);
}

TEST(CliHolidays, InstallKeepsWhatIsThereUnlessForced) {
  const std::string dir = FreshDir("holidays-install");
  {
    std::FILE* f = std::fopen((dir + "/holiday2026.ini").c_str(), "wb");
    ASSERT_NE(nullptr, f);
    // An entry the command would not write itself, so a kept file can be told from a rewritten
    // one.
    std::fputs("[01]\n1=mine\n", f);
    std::fclose(f);
  }
  CliRun r = RunSorvel("holidays --install '" + dir + "' 2025 2027");
  ASSERT_EQ(0, r.status) << r.err;
  EXPECT_EQ(dir + "/holiday2025.ini\twritten\n" + dir + "/holiday2026.ini\tkept\n" + dir +
                "/holiday2027.ini\twritten\n",
            r.out);
  // The report alone is not enough: the bytes must be untouched as well.
  EXPECT_EQ("[01]\n1=mine\n", FileBytes(dir + "/holiday2026.ini"));
  EXPECT_EQ(Computed(2027), Read(FileBytes(dir + "/holiday2027.ini"), 2027));
  EXPECT_EQ(0u, FileBytes(dir + "/holiday2027.ini").find("[01]\r\n1=\x8C\xB3\x93\xFA\r\n")) << "the item's code page";

  // Now the user's own file is replaced. The encoding is given too, so it overrides the code page
  // 932 that install uses otherwise.
  r = RunSorvel("holidays --install '" + dir + "' 2026 2026 --force --encoding utf-8");
  ASSERT_EQ(0, r.status) << r.err;
  EXPECT_EQ(dir + "/holiday2026.ini\twritten\n", r.out);
  EXPECT_EQ(Computed(2026), Read(FileBytes(dir + "/holiday2026.ini"), 2026));

  // The item reads them from its data folder.
  r = RunSorvel("list \"2026-01-01 09:00\" --data '" + dir + "'");
  ASSERT_EQ(0, r.status) << r.err;
  // The forced run left holiday2026.ini in UTF-8, so this also shows the list reading that
  // encoding from a data folder.
  EXPECT_NE(std::string::npos, r.out.find("\t元日\t")) << r.out;
  EXPECT_NE(std::string::npos, r.out.find("\t成人の日\t")) << r.out;
}

TEST(CliHolidays, InstallsThirtyOneYearsByDefault) {
  const std::string dir = FreshDir("holidays-default");
  const CliRun r = RunSorvel("holidays --install '" + dir + "'");
  ASSERT_EQ(0, r.status) << r.err;
  // 2010 to 2040 with both ends is 31 years; the checks below make sure that neither neighbour is
  // written.
  EXPECT_EQ(0u, r.out.find(dir + "/holiday2010.ini\twritten\n"));
  EXPECT_NE(std::string::npos, r.out.find(dir + "/holiday2040.ini\twritten\n"));
  EXPECT_EQ(std::string::npos, r.out.find("holiday2041"));
  EXPECT_EQ(std::string::npos, r.out.find("holiday2009"));
}

TEST(CliHolidays, InstallMakesTheFolderAndLeavesNoCutOffFile) {
  // A new user's data folder, and the folders above it, are made.
  const std::string base = FreshDir("holidays-new");
  const std::string dir = base + "/share/sorvel";
  CliRun r = RunSorvel("holidays --install '" + dir + "/' 2026 2026");
  ASSERT_EQ(0, r.status) << r.err;
  // The slash at the end of the argument is not doubled in the reported path.
  EXPECT_EQ(dir + "/holiday2026.ini\twritten\n", r.out);
  EXPECT_EQ(Computed(2026), Read(FileBytes(dir + "/holiday2026.ini"), 2026));

  // A folder that cannot be made: one line naming it, nothing written.
  r = RunSorvel("holidays --install '" + dir + "/holiday2026.ini/sub' 2026 2026");
  // The path leads through holiday2026.ini, a plain file, so no folder can be made below it.
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("", r.out);
  EXPECT_EQ("sorvel: --install " + dir + "/holiday2026.ini/sub: cannot make the folder: Not a directory\n", r.err);

  // A file that could not be written whole is not left to be kept next time.
  const std::string full = base + "/full";
  mkdir(full.c_str(), 0755);
  // With a limit of 0 no file can grow. Ignoring XFSZ lets the write fail with an error the
  // command can handle; otherwise the signal would kill it.
  r = RunSorvelWith("trap '' XFSZ; ulimit -f 0;", "holidays --install '" + full + "' 2026 2026");
  EXPECT_EQ(1, r.status);
  struct stat st {};
  EXPECT_NE(0, stat((full + "/holiday2026.ini").c_str(), &st));
  r = RunSorvel("holidays --install '" + full + "' 2026 2026");
  // "written" proves that the failed run left nothing to be taken for a user's file, which would
  // be reported as "kept".
  EXPECT_EQ(full + "/holiday2026.ini\twritten\n", r.out);
}

TEST(CliHolidays, UsageErrors) {
  // Among these: years past 2099, also as the end of a range; a range sent to one --output file;
  // --force without --install; and --install with a first year but no last.
  for (const char* bad :
       {"holidays", "holidays x", "holidays 0", "holidays 10000", "holidays 2100", "holidays 2026 2027 --output x", "holidays 2027 2026", "holidays 2026 2027 2028",
        "holidays --install /tmp 2099 2100", "holidays 2026 --format json", "holidays 2026 --format tsv",
        "holidays 2026 --encoding latin1", "holidays 2026 --force", "holidays --install /tmp 2027 2026",
        "holidays --install /tmp 2026", "holidays --install /tmp --output x 2026 2026"}) {
    const CliRun r = RunSorvel(bad);
    EXPECT_EQ(2, r.status) << bad;
    EXPECT_EQ("", r.out) << bad;
  }
}

// The sample files of docs/examples give what docs/event-files.md and the
// README show, and the holiday sample is what the tool writes.
TEST(CliHolidays, TheSampleFilesOfTheDocs) {
  // The macro has to be a string literal, as it is joined to the path when compiled.
  const std::string examples = SORVEL_SOURCE_DIR "/docs/examples/";
  CliRun r = RunSorvel("parse holiday 2025 " + examples + "holiday2025.ini");
  ASSERT_EQ(0, r.status) << r.err;
  EXPECT_EQ(0u, r.out.find("2025-01-01\t元日\n2025-01-13\t成人の日\n2025-02-11\t建国記念の日\n"));
  // Compared byte for byte, so a change in the written format or in the holidays of 2025 means
  // writing the sample anew.
  EXPECT_EQ(RunSorvel("holidays 2025 --encoding cp932").out, FileBytes(examples + "holiday2025.ini"));
  r = RunSorvel("parse everyyear 2025 " + examples + "everyYear.ini");
  // The numbers in brackets are counted up to the year asked for, so they belong to 2025 and
  // change with it.
  EXPECT_EQ(
      "2025-01-29\t旧正月の墓参り\n2025-02-14\t父の誕生日(67)\n2025-07-07\t花子の誕生日(9)\n"
      "2025-10-10\t結婚記念日(20)\n",
      r.out);
  r = RunSorvel("parse user 2025 " + examples + "user2025.ini");
  EXPECT_EQ(
      "2025-01-10\t歯医者 15:00\n2025-04-01\t新年度\n2025-04-25\t結婚記念日の食事\n"
      "2025-10-06\t月見団子を買う\n2025-12-28\t仕事納め\n",
      r.out);
}

}  // namespace
