// What the sorvel command writes: whole files or none, standard output
// checked, and text from files that cannot steer a terminal.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/read_file.h"
#include "platform/utf16.h"
#include "platform/utf8.h"
#include "tests/native/cli_support.h"

using namespace std::string_literals;

namespace {

std::string FreshDir(const std::string& name) {
  const std::string dir = testing::TempDir() + "cli_writes_" + name;
  std::system(("rm -rf '" + dir + "' && mkdir -p '" + dir + "'").c_str());
  return dir;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadFile(const std::string& path) {
  std::string bytes;
  ReadWholeFile(path.c_str(), bytes);
  return bytes;
}

// The names in dir other than the ones expected.
std::vector<std::string> Others(const std::string& dir, const std::vector<std::string>& expected) {
  std::vector<std::string> found;
  std::FILE* pipe = popen(("ls -A '" + dir + "'").c_str(), "r");
  char line[512];
  while (pipe != nullptr && std::fgets(line, sizeof line, pipe) != nullptr) {
    std::string name = line;
    if (!name.empty() && name.back() == '\n') name.pop_back();
    bool known = false;
    for (const std::string& e : expected) known = known || e == name;
    if (!known) found.push_back(name);
  }
  if (pipe != nullptr) pclose(pipe);
  return found;
}

// The command with files held to 0 bytes, as on a full disk; its standard
// error joins standard output, a pipe the limit does not touch.
CliRun RunWithoutRoom(const std::string& args) {
  return RunShell("trap '' XFSZ; ulimit -f 0; XDG_DATA_HOME=/nonexistent " SORVEL_CLI_PATH " " + args + " 2>&1");
}

struct Writer {
  const char* what;
  std::string file;  // the target's name in the folder
  std::string args;  // with DIR for the folder
};

std::string InDir(std::string args, const std::string& dir) {
  for (std::size_t at = args.find("DIR"); at != std::string::npos; at = args.find("DIR", at + dir.size())) {
    args.replace(at, 3, dir);
  }
  return args;
}

const Writer Writers[] = {
    {"ics --output", "a.ics", "ics --from 2027-01 --months 3 --output 'DIR/a.ics'"},
    {"holidays --output", "h.ini", "holidays 2027 --output 'DIR/h.ini'"},
    {"holidays --install --force", "holiday2027.ini", "holidays --install 'DIR' 2027 2027 --force"},
    {"settings --export", "s.reg", "settings --export 'DIR/s.reg'"},
};

TEST(CliWrites, AWriteThatFailsLeavesTheOldFileAndNoTemporary) {
  for (const Writer& w : Writers) {
    SCOPED_TRACE(w.what);
    const std::string dir = FreshDir("fail");
    const std::string old = "the user's own file\n";
    WriteFile(dir + "/" + w.file, old);
    // No byte may be written: the first write fails, as on a full disk.
    const CliRun r = RunWithoutRoom(InDir(w.args, dir));
    EXPECT_EQ(1, r.status);
    EXPECT_NE(std::string::npos, r.out.find("cannot write")) << r.out;
    EXPECT_EQ(old, ReadFile(dir + "/" + w.file));
    EXPECT_EQ(std::vector<std::string>{}, Others(dir, {w.file}));
    // Unlimited, the new file replaces it whole.
    ASSERT_EQ(0, RunSorvel(InDir(w.args, dir)).status);
    const std::string written = ReadFile(dir + "/" + w.file);
    EXPECT_NE(old, written);
    EXPECT_GT(written.size(), 200u);
  }
}

TEST(CliWrites, LinksAreFollowedModesKeptDevicesWrittenInPlace) {
  const std::string dir = FreshDir("links");
  // A symlink: its target is replaced, the link stays a link.
  WriteFile(dir + "/real.ini", "old\n");
  ASSERT_EQ(0, symlink("real.ini", (dir + "/link.ini").c_str()));
  ASSERT_EQ(0, RunSorvel("holidays 2027 --encoding utf-8 --output '" + dir + "/link.ini'").status);
  struct stat st {};
  ASSERT_EQ(0, lstat((dir + "/link.ini").c_str(), &st));
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_EQ(0, RunSorvel("holidays 2027 --encoding utf-8 --output '" + dir + "/ref.ini'").status);
  const std::string reference = ReadFile(dir + "/ref.ini");
  EXPECT_EQ(reference, ReadFile(dir + "/real.ini"));

  // The mode of the file replaced, without its set-user and set-group bits.
  chmod((dir + "/real.ini").c_str(), 06640);
  ASSERT_EQ(0, RunSorvel("holidays 2028 --output '" + dir + "/real.ini'").status);
  ASSERT_EQ(0, stat((dir + "/real.ini").c_str(), &st));
  EXPECT_EQ(0640u, st.st_mode & 07777);

  // A FIFO stays a FIFO and gets the bytes; /dev/stdout is standard output.
  const std::string fifo = dir + "/fifo";
  ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
  const CliRun r = RunSorvel("settings --export '" + fifo + "' & cat '" + fifo + "'; wait");
  EXPECT_EQ(0u, r.out.find("\xFF\xFEW\0i\0n\0"s)) << r.err;
  ASSERT_EQ(0, lstat(fifo.c_str(), &st));
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  const CliRun out = RunSorvel("holidays 2027 --encoding utf-8 --output /dev/stdout");
  EXPECT_EQ(0, out.status) << out.err;
  EXPECT_EQ(reference, out.out);
}

// A calendar of many years goes into its temporary a year at a time: the
// file is the bytes standard output gets, a FIFO gets them as they come, and
// a folder that is not there is said before anything is computed.
TEST(CliWrites, AnIcsFileWrittenAsItGoesIsTheWholeCalendar) {
  const std::string dir = FreshDir("ics-stream");
  const auto stampless = [](const std::string& text) {
    std::string kept;
    for (std::size_t at = 0; at < text.size();) {
      std::size_t end = text.find("\r\n", at);
      end = end == std::string::npos ? text.size() : end + 2;
      if (text.compare(at, 8, "DTSTAMP:") != 0) kept.append(text, at, end - at);
      at = end;
    }
    return kept;
  };
  const std::string args = "ics --from 2025-11 --months 40 --rokuyo --rekichu";
  const CliRun out = RunSorvel(args);
  ASSERT_EQ(0, out.status) << out.err;
  ASSERT_EQ(0, RunSorvel(args + " --output '" + dir + "/a.ics'").status);
  EXPECT_EQ(stampless(out.out), stampless(ReadFile(dir + "/a.ics")));
  EXPECT_EQ(std::vector<std::string>{}, Others(dir, {"a.ics"}));

  const std::string fifo = dir + "/fifo";
  ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
  const CliRun piped = RunSorvel(args + " --output '" + fifo + "' & cat '" + fifo + "'; wait");
  EXPECT_EQ(stampless(out.out), stampless(piped.out)) << piped.err;

  const CliRun missing = RunSorvel(args + " --output '" + dir + "/no/such/a.ics'");
  EXPECT_EQ(1, missing.status);
  EXPECT_NE(std::string::npos, missing.err.find("cannot write " + dir + "/no/such/a.ics: No such file")) << missing.err;
  EXPECT_EQ("", missing.out);
}

// Told to stop while a long calendar is going into its temporary, the tool
// leaves the old file and takes the temporary with it.
TEST(CliWrites, AWriterStoppedByASignalLeavesNoTemporary) {
  const std::string dir = FreshDir("ics-stopped");
  const std::string old = "the user's own calendar\n";
  WriteFile(dir + "/a.ics", old);
  const struct {
    const char* name;
    const char* status;  // 128 + its number
  } signals[] = {{"TERM", "status 143"}, {"HUP", "status 129"}};
  for (const auto& signal : signals) {
    SCOPED_TRACE(signal.name);
    // The signal once the temporary is there; the status the shell saw after it.
    const CliRun r = RunSorvel("ics --from 1900-01 --months 2400 --rokuyo --rekichu --output '" + dir +
                               "/a.ics' & pid=$!; for i in $(seq 1000); do ls -A '" + dir + "' | grep -q sorvel- && break; sleep 0.01; done; kill -" +
                               signal.name + " $pid; wait $pid 2>/dev/null; echo status $?");
    EXPECT_NE(std::string::npos, r.out.find(signal.status)) << r.out << r.err;
    EXPECT_EQ(old, ReadFile(dir + "/a.ics"));
    EXPECT_EQ(std::vector<std::string>{}, Others(dir, {"a.ics"}));
  }
}

TEST(CliWrites, ADeadWritersTemporaryIsRemovedALiveOnesKept) {
  const std::string dir = FreshDir("stale");
  // A pid no process has (above the kernel's largest), and this test's own.
  const std::string dead = ".h.ini.sorvel-2147483000-AbCdEf";
  const std::string live = ".h.ini.sorvel-" + std::to_string(getpid()) + "-AbCdEf";
  const std::string other = ".x.ini.sorvel-2147483000-AbCdEf";
  for (const std::string& name : {dead, live, other}) WriteFile(dir + "/" + name, "partial");
  ASSERT_EQ(0, RunSorvel("holidays 2027 --output '" + dir + "/h.ini'").status);
  EXPECT_EQ((std::vector<std::string>{live, other}), Others(dir, {"h.ini"}));
}

TEST(CliWrites, StandardOutputIsCheckedLikeAFile) {
  const char* const commands[] = {
      "ics --from 2027-01",
      "lunar 2027-01-01",
      "find --rokuyo 大安 2027-01..2027-12",
      "month 2027-01",
      "today \"2027-01-01 10:00\"",
      "header 2027-01-01..2027-01-31 --format json",
      "holidays 2027",
      "settings --export -",
      "--help",
  };
  for (const char* command : commands) {
    SCOPED_TRACE(command);
    const CliRun r = RunSorvel(std::string(command) + " >/dev/full");
    EXPECT_EQ(1, r.status);
    EXPECT_EQ("sorvel: cannot write standard output: No space left on device\n", r.err);
  }
}

TEST(CliWrites, InstallReportsAKeptFileThatGivesNoHolidaysAndADanglingLink) {
  const std::string dir = FreshDir("install");
  WriteFile(dir + "/holiday2026.ini", "");
  WriteFile(dir + "/holiday2027.ini", "[01]\n1=元日\n");
  ASSERT_EQ(0, symlink("gone.ini", (dir + "/holiday2028.ini").c_str()));
  const CliRun r = RunSorvel("holidays --install '" + dir + "' 2026 2029");
  EXPECT_EQ(1, r.status);
  EXPECT_EQ(dir + "/holiday2026.ini\tkept\n" + dir + "/holiday2027.ini\tkept\n" + dir + "/holiday2029.ini\twritten\n",
            r.out);
  EXPECT_EQ("sorvel: " + dir + "/holiday2026.ini: kept, but it is empty (--force writes it anew)\n" + "sorvel: " +
                dir + "/holiday2028.ini: a symlink to nothing, not written (--force writes where it points)\n",
            r.err);
  // --force replaces the empty one and writes through the link.
  ASSERT_EQ(0, RunSorvel("holidays --install '" + dir + "' 2026 2028 --force").status);
  EXPECT_EQ(RunSorvel("holidays 2028 --encoding cp932").out, ReadFile(dir + "/gone.ini"));
  EXPECT_EQ(0, RunSorvel("holidays --install '" + dir + "' 2026 2029").status);
}

TEST(CliWrites, ControlCharactersNeverReachTheOutput) {
  const std::string dir = FreshDir("controls");
  // ESC and an OSC title, BEL, a C1 CSI, DEL, a TAB.
  const std::string name = "a\x1b]0;owned\x07" "b\xC2\x9B" "2Jc\x7F" "d\te";
  WriteFile(dir + "/user2027.ini", "[01]\n5=" + name + "\n");
  WriteFile(dir + "/everyYear.ini", "[01]\n5=" + name + "\t2000\n");
  const std::string data = "--data '" + dir + "' --set 'Gengo=x\x1b[2J' ";
  const char* const commands[] = {
      "today \"2027-01-05 10:00\"", "month 2027-01",  "list \"2027-01-05 10:00\"",   "header 2027-01-05",
      "header 2027-01-05..2027-01-06", "find --event b 2027-01", "parse user 2027 '%s/user2027.ini'",
      "settings", "ics --from 2027-01 --months 1",
  };
  for (const char* command : commands) {
    std::string args = command;
    if (args.find("%s") != std::string::npos) args.replace(args.find("%s"), 2, dir);
    SCOPED_TRACE(args);
    // header and settings read no event files: no --data for them.
    const bool files = args.rfind("header", 0) != 0 && args.rfind("settings", 0) != 0 && args.rfind("parse", 0) != 0;
    const CliRun r = RunSorvel((files ? data : std::string("--set 'Gengo=x\x1b[2J' ")) + args);
    EXPECT_EQ(0, r.status) << r.err;
    const bool ics = args.rfind("ics", 0) == 0;
    for (std::size_t i = 0; i < r.out.size(); ++i) {
      const auto b = static_cast<unsigned char>(r.out[i]);
      const bool lineEnd = b == '\n' || (ics && b == '\r' && i + 1 < r.out.size() && r.out[i + 1] == '\n');
      const bool column = b == '\t' && !ics && args.rfind("today", 0) != 0 && args.rfind("month", 0) != 0;
      if ((b < 0x20 && !lineEnd && !column) || b == 0x7F || (b == 0xC2 && (r.out[i + 1] & 0xE0) == 0x80)) {
        ADD_FAILURE() << "byte " << static_cast<int>(b) << " at " << i << " in " << r.out;
        break;
      }
    }
  }
  // A TAB in a name no longer moves the columns: two fields, the TAB a space.
  const CliRun parse = RunSorvel("parse user 2027 '" + dir + "/user2027.ini'");
  EXPECT_EQ("2027-01-05\ta\xEF\xBF\xBD]0;owned\xEF\xBF\xBD" "b\xEF\xBF\xBD" "2Jc\xEF\xBF\xBD" "d e\n", parse.out);
  // JSON keeps the text and escapes every control, C1 included.
  const CliRun json = RunSorvel("parse user 2027 '" + dir + "/user2027.ini' --format json");
  EXPECT_EQ("{\"date\":\"2027-01-05\",\"name\":\"a\\u001b]0;owned\\u0007b\\u009b2Jc\\u007fd\\u0009e\"}\n",
            json.out);
}

TEST(CliWrites, ParseSkipsDaysThatDoNotExistAndSaysWhich) {
  const std::string dir = FreshDir("days");
  WriteFile(dir + "/user.ini", "[01]\n32=a\n0=b\n31=c\n[02]\n30=d\n[-01]\n30=e\n");
  const CliRun r = RunSorvel("parse user 2027 '" + dir + "/user.ini'");
  EXPECT_EQ(0, r.status);
  EXPECT_EQ("2027-01-31\tc\n", r.out);
  const std::string f = "sorvel: " + dir + "/user.ini:";
  EXPECT_EQ(f + "2: skipped: no such day in 2027\n" + f + "3: skipped: no such day in 2027\n" + f +
                "6: skipped: no such day in 2027\n" + f + "8: skipped: no such day in 2027\n",
            r.err);
}

TEST(CliWrites, StandardInputIsHeldToTheFileLimit) {
  const std::string big = "head -c " + std::to_string(FileSizeLimit + 1) + " /dev/zero | ";
  CliRun r = RunSorvelWith(big, "parse user 2027 -");
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("sorvel: cannot read -: larger than 4 MiB\n", r.err);
  r = RunSorvelWith(big, "--settings - settings");
  EXPECT_EQ(2, r.status);
  EXPECT_EQ("sorvel: --settings -: larger than 4 MiB\n", r.err);
}

TEST(CliWrites, EventFilesInUtf16AreReadUtf32Refused) {
  const std::string dir = FreshDir("utf16");
  const std::wstring text = L"[01]\r\n5=七草の前\r\n";
  const std::string le = Utf16LeFromWide(text);
  std::string be = le;
  for (std::size_t i = 0; i + 1 < be.size(); i += 2) std::swap(be[i], be[i + 1]);
  WriteFile(dir + "/le.ini", "\xFF\xFE" + le);
  WriteFile(dir + "/be.ini", "\xFE\xFF" + be);
  WriteFile(dir + "/user2027.ini", std::string("\xFF\xFE\0\0", 4) + std::string("[\0\0\0", 4));
  for (const char* file : {"le.ini", "be.ini"}) {
    const CliRun r = RunSorvel("parse user 2027 '" + dir + "/" + file + "'");
    EXPECT_EQ("2027-01-05\t七草の前\n", r.out) << file << r.err;
  }
  CliRun r = RunSorvel("parse user 2027 '" + dir + "/user2027.ini'");
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("sorvel: " + dir + "/user2027.ini: UTF-32, which is not read (save it as UTF-8 or UTF-16)\n", r.err);
  // The commands that read the folder say so too.
  r = RunSorvel("--data '" + dir + "' month 2027-01");
  EXPECT_EQ(0, r.status);
  EXPECT_EQ("sorvel: skipped " + dir + "/user2027.ini: UTF-32, which is not read (save it as UTF-8 or UTF-16)\n",
            r.err);
}

TEST(CliWrites, AnExportIsOneImportCanRead) {
  const std::string dir = FreshDir("large");
  const std::string head = "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Software\\quarle\\sorvel]\n";
  // Under the limit as UTF-8, twice the size as the UTF-16 export.
  WriteFile(dir + "/fits.reg", head + "\"Big\"=\"" + std::string(2000000, 'x') + "\"\n");
  WriteFile(dir + "/grows.reg", head + "\"Big\"=\"" + std::string(2150000, 'x') + "\"\n");
  CliRun r = RunSorvel("--settings '" + dir + "/fits.reg' settings --export '" + dir + "/out.reg'");
  ASSERT_EQ(0, r.status) << r.err;
  r = RunSorvel("--settings '" + dir + "/out.reg' settings");
  EXPECT_EQ(0, r.status) << r.err;
  r = RunSorvel("--settings '" + dir + "/grows.reg' settings --export '" + dir + "/out.reg'");
  EXPECT_EQ(1, r.status);
  EXPECT_NE(std::string::npos, r.err.find("over the 4 MiB --settings reads")) << r.err;
}

}  // namespace
