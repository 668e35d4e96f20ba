/*
 * Runs the sorvel binary through the shell and checks its exit status, standard output and
 * standard error, here for calendar conversions and option handling. RunSorvel names a data
 * directory and hands its arguments to RunSorvelWith, which builds the command line; RunShell runs
 * that and collects the output. These runners stand outside the unnamed namespace so that other
 * test files can link to them. In these tests status 1 means a date without an answer and 2 means
 * bad usage.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "calendar/lunar_table.h"
#include "platform/read_file.h"
#include "tests/native/cli_support.h"

// The data directory is only named, not created, so the user's own data cannot sway the results.
CliRun RunSorvel(const std::string& args) {
  return RunSorvelWith("XDG_DATA_HOME='" + testing::TempDir() + "no-data-home'", args);
}

// The status stays -1 when popen fails or the shell is ended by a signal. Only standard output is
// captured here; err is left for the caller to fill.
CliRun RunShell(const std::string& command) {
  CliRun run{-1, {}, {}};
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
  // pclose waits for the shell and gives a wait status, not an exit code, hence the macros.
  const int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

// The arguments reach the shell unquoted, so callers quote what has spaces and may add pipes or
// redirections. In a pipeline the environment applies to the first command only, and 2> catches
// the last one's stderr.
CliRun RunSorvelWith(const std::string& environment, const std::string& args) {
  std::string errFile = testing::TempDir() + "sorvel_stderr_XXXXXX";
  // Creates the file and fills in the X's in place, so parallel runs do not share a name.
  const int fd = mkstemp(errFile.data());
  if (fd >= 0) close(fd);
  // 24-bit colour unless a test says otherwise (a later assignment wins).
  CliRun run = RunShell("COLORTERM=truecolor " + environment + " " + SORVEL_CLI_PATH + " " + args + " 2>" + errFile);
  ReadWholeFile(errFile.c_str(), run.err);
  std::remove(errFile.c_str());
  return run;
}

namespace {

TEST(CliLunar, PrintsEachDate) {
  // A leap month is printed as a negative number: 2012-04-21 is day 1 of leap month 3.
  const CliRun r = RunSorvel("lunar 2010-02-14 2012-04-21 2033-12-22");
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_EQ(
      "2010-02-14\t2010\t1\t1\t先勝\n"
      "2012-04-21\t2012\t-3\t1\t先負\n"
      "2033-12-22\t2033\t-11\t1\t大安\n",
      r.out);
}

TEST(CliLunar, OutsideTheTableAndMalformed) {
  const std::string before = std::to_string(LunarFirstYear - 1) + "-12-31";
  const std::string after = std::to_string(LunarLastYear + 1) + "-01-01";
  // A date outside the table gets a dash and turns the status to 1, but the dates after it are
  // still printed.
  CliRun r = RunSorvel("lunar " + before + " 2010-01-01 " + after);
  EXPECT_EQ(1, r.status);
  EXPECT_EQ(before + "\t-\n2010-01-01\t2009\t11\t17\t先負\n" + after + "\t-\n", r.out);
  for (const char* bad : {"2025-02-30", "2025-13-01", "today", "2025-1-01"}) {
    r = RunSorvel(std::string("lunar ") + bad);
    EXPECT_EQ(2, r.status) << bad;
    EXPECT_EQ("", r.out) << bad;
    EXPECT_NE(std::string::npos, r.err.find(bad)) << r.err;
  }
}

TEST(CliGregorian, LeapMonthsAndMissingMonths) {
  CliRun r = RunSorvel("gregorian 2012 -3 1");
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_EQ("2012-04-21\n", r.out);
  r = RunSorvel("gregorian 2010 -6 1");
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("", r.out);
  for (const int year : {LunarFirstYear - 1, LunarLastYear + 1}) {
    r = RunSorvel("gregorian " + std::to_string(year) + " 1 1");
    EXPECT_EQ(1, r.status) << year;
  }
  // Days and leap months that do not exist: a word on stderr, not a neighbouring day.
  const struct {
    const char* args;
    const char* says;
  } missing[] = {
      {"2027 1 30", "2027 1月 has 29 days"},
      {"2033 -11 30", "2033 閏11月 has 29 days"},
      {"2033 -10 1", "its leap month is 閏11月"},
      {"2027 -5 1", "no leap month"},
  };
  for (const auto& m : missing) {
    r = RunSorvel(std::string("gregorian ") + m.args);
    EXPECT_EQ(1, r.status) << m.args;
    EXPECT_EQ("", r.out) << m.args;
    EXPECT_NE(std::string::npos, r.err.find(m.says)) << m.args << ": " << r.err;
  }
  r = RunSorvel("gregorian 2012 x 1");
  EXPECT_EQ(2, r.status);
  EXPECT_NE(std::string::npos, r.err.find("x"));
}

TEST(CliOptions, SetBeforeOrAfterAndErrors) {
  CliRun r = RunSorvel("--set List=3 lunar 2010-02-14 --set=Watokei=1");
  EXPECT_EQ(0, r.status) << r.err;
  r = RunSorvel("lunar 2010-02-14 --set Nope=1");
  EXPECT_EQ(2, r.status);
  EXPECT_NE(std::string::npos, r.err.find("Nope"));
  r = RunSorvel("lunar 2010-02-14 --set List=abc");
  EXPECT_EQ(2, r.status);
  EXPECT_NE(std::string::npos, r.err.find("List"));
  r = RunSorvel("lunar --bogus");
  EXPECT_EQ(2, r.status);
  EXPECT_NE(std::string::npos, r.err.find("--bogus"));
  r = RunSorvel("--help");
  EXPECT_EQ(0, r.status);
  EXPECT_NE(std::string::npos, r.out.find("gregorian"));
}

}  // namespace
