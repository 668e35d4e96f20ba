// Bad input through the sorvel command: one row a case, each with a defined
// status, the message it must give and a bound on what it prints.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/read_file.h"
#include "platform/utf16.h"
#include "platform/utf8.h"
#include "tests/native/cli_support.h"

namespace {

std::string Scratch(const std::string& name) { return testing::TempDir() + "bad_cli_" + name; }

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string ReadFile(const std::string& path) {
  std::string bytes;
  ReadWholeFile(path.c_str(), bytes);
  return bytes;
}

std::size_t Lines(const std::string& text) {
  std::size_t n = 0;
  for (const char c : text) n += c == '\n' ? 1 : 0;
  return n;
}

std::size_t LongestLine(const std::string& text) {
  std::size_t longest = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\n') {
      if (i - start > longest) longest = i - start;
      start = i + 1;
    }
  }
  return longest;
}

const char* const Moment = "\"2026-12-22 10:00\"";

TEST(CliBadInput, EachRowHasADefinedResult) {
  const std::string dir = Scratch("dir");
  const std::string data = Scratch("data");
  const std::string cut = Scratch("cut.reg");
  const std::string odd = Scratch("odd.reg");
  const std::string many = Scratch("many.reg");
  ASSERT_EQ(0, std::system(("rm -rf '" + data + "' && mkdir -p '" + dir + "' '" + data + "' && mkfifo '" + data +
                            "/holiday2026.ini' && ln -s /dev/zero '" + data + "/user2026.ini'")
                               .c_str()));
  // An export cut inside its last value, and one of an odd number of UTF-16 bytes.
  const std::string whole = "Windows Registry Editor Version 5.00\r\n\r\n"
                            "[HKEY_CURRENT_USER\\Software\\quarle\\sorvel]\r\n\"Gan\"=dword:000007e3\r\n"
                            "\"Gengo\"=\"令和\"\r\n";
  WriteFile(cut, whole.substr(0, whole.size() - 5));
  WriteFile(odd, "\xFF\xFE" + Utf16LeFromWide(WideFromUtf8(whole)) + "\x0D");
  {
    std::ofstream out(many, std::ios::binary);
    out << "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\quarle\\sorvel]\n";
    for (int i = 0; i < 1000000; ++i) out << "\"v" << i << "\"=dword:00000001\n";
  }

  const struct {
    std::string args;
    int status;
    const char* err;     // a part of the message, or "" for none at all
    std::size_t lines;   // at most this many lines out (the list has two columns)
  } rows[] = {
      // A number too large for its formatted text: held, said, printed whole.
      {"--set Lat=1e308 settings", 0, "--set Lat=1e308: outside -90.000000..90.000000, held to 90.000000", 58},
      {"--set Lat=-1e308 settings", 0, "held to -90.000000", 58},
      {"--set Lat=nan settings", 2, "bad value for Lat", 0},
      {"--set Lat=inf settings", 2, "bad value for Lat", 0},
      {"--set Lat=1e999 settings", 2, "bad value for Lat", 0},
      {"--set Lat= settings", 2, "bad value for Lat", 0},
      {"--set Lat=35,5 settings", 2, "bad value for Lat", 0},
      {"--set Lng=1e308 settings", 0, "held to 180.000000", 58},
      {"--set List=99999999999 settings", 2, "bad value for List", 0},
      {"--set Watokei=-1 settings", 0, "held to 0", 58},
      {"--set Watokei=2 settings", 0, "", 58},
      {"--set Watokei=7 settings", 0, "", 58},
      {"--set Watokei=1000 settings", 0, "held to 10", 58},
      {"--set Rekichu=200 settings", 0, "--set Rekichu=200: outside 0..127, held to 127", 58},
      {"--set Rekichu=-1 settings", 0, "held to 0", 58},
      {"--set Altitude=1000000 sun 2026-06-21", 0, "outside 0..9999, held to 9999", 1},
      {"--set TextSize=2147483647 --set KTextSize=-2147483648 --set LineSpace=2147483647 --set LSepW=2147483647 "
       "--set SunBar=2147483647 --set SunBarW=2147483647 today --no-color " + std::string(Moment),
       0, "held to", 64},
      // Unbounded work before: a month loop and a list walk of 2^31.
      {"--set ListMonth=2147483647 list " + std::string(Moment), 0, "held to 999", 10},
      {"--set List=2147483647 --set Everyday=1 list " + std::string(Moment), 0, "held to 9999", 2 * 9999},
      // The terminal view: as wide as a terminal, whatever the widths say.
      {"--set LDateW=2147483647 --set LSubjW=2147483647 --set LTextSize=1 today --no-color --width 100000 " +
           std::string(Moment),
       0, "held to 4096", 64},
      // Files that are not settings exports.
      {"--settings '" + dir + "' settings", 2, "not a regular file", 0},
      {"--settings /dev/zero settings", 2, "not a regular file", 0},
      {"--settings '" + cut + "' settings", 2, "cut short", 0},
      {"--settings '" + odd + "' settings", 2, "cut short", 0},
      {"--settings '" + many + "' settings", 2, "larger than 4 MiB", 0},
      // Event files that are a FIFO and the zero device: skipped at once, said.
      {"--data '" + data + "' list " + std::string(Moment), 0, "holiday2026.ini: not a regular file", 10},
      {"--data '" + data + "' today --no-color " + std::string(Moment), 0, "user2026.ini: not a regular file",
       16},
      {"parse holiday 2026 '" + data + "/holiday2026.ini'", 1, "not a regular file", 0},
      // Options.
      {"--width '' list " + std::string(Moment), 2, "--width needs a value", 0},
      {"--width= list " + std::string(Moment), 2, "--width needs a value", 0},
      {"--settings '' settings", 2, "--settings needs a value", 0},
      {"--export '" + Scratch("x.reg") + "' list " + std::string(Moment), 2, "list takes no --export", 0},
      // An option the command does not take, a switch with a value, a bad colour anywhere.
      {"lunar 2027-01-01 --width 100", 2, "lunar takes no --width", 0},
      {"--color=bogus lunar 2027-01-01", 2, "--color bogus: expected auto, always or never", 0},
      {"holidays 2027 --format json", 2, "holidays takes no --format", 0},
      {"ics --monday", 2, "ics takes no --monday", 0},
      {"month 2027-01 --monday=1", 2, "--monday takes no value", 0},
      // An empty date is no date, not today.
      {"lunar ''", 2, "lunar: an empty date", 0},
      {"header ''", 2, "header: an empty date", 0},
      {"sun 2027-01-01 ''", 2, "sun: an empty date", 0},
      {"find ''", 2, "find: bad range", 0},
      {"month ''", 2, "month: bad month", 0},
      {"today ''", 2, "bad time", 0},
      {"temporal ''", 2, "bad time", 0},
      {"events 0000-01", 2, "bad date 0000-01", 0},
      {"events 0001-01", 0, "", 64},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.args);
    const CliRun r = RunSorvel(row.args);
    EXPECT_EQ(row.status, r.status) << r.err;
    if (*row.err == '\0') {
      EXPECT_EQ("", r.err);
    } else {
      EXPECT_NE(std::string::npos, r.err.find(row.err)) << r.err;
      if (row.status != 0) {
        EXPECT_EQ(1u, Lines(r.err)) << "one line: " << r.err;
      }
    }
    EXPECT_LE(Lines(r.out), row.lines);
    // 512 cells, each a character of up to three bytes (colour is off).
    EXPECT_LE(LongestLine(r.out), 3u * 512) << r.out.substr(0, 200);
  }
  std::system(("rm -rf '" + dir + "' '" + data + "' '" + cut + "' '" + odd + "' '" + many + "'").c_str());
}

TEST(CliBadInput, AFailedExportLeavesTheOldFile) {
  const std::string target = Scratch("export.reg");
  std::remove(target.c_str());
  ASSERT_EQ(0, RunSorvel("settings --export '" + target + "'").status);
  const std::string before = ReadFile(target);
  ASSERT_FALSE(before.empty());
  // A size limit of 2 KiB: the new export (longer for its long era name) cannot be written whole.
  const CliRun r = RunSorvelWith("trap '' XFSZ; ulimit -f 2;",
                                 "--set Gengo=" + std::string(250, 'x') + " settings --export '" + target + "'");
  EXPECT_EQ(1, r.status);
  EXPECT_NE(std::string::npos, r.err.find("cannot write")) << r.err;
  EXPECT_EQ(before, ReadFile(target));
  // Nothing left behind beside it.
  EXPECT_NE(0, std::system(("ls -a '" + testing::TempDir() + "' | grep -q sorvel-export").c_str()));
  // And a full export reads back as it was written.
  ASSERT_EQ(0, RunSorvel("--set Gengo=平成 settings --export '" + target + "'").status);
  EXPECT_EQ(RunSorvel("--set Gengo=平成 settings").out, RunSorvel("--settings '" + target + "' settings").out);
  std::remove(target.c_str());
}

}  // namespace
