// The whole command runner, as main calls it: a command (month, find, ics,
// list, today, header, parse, holidays and the rest) with fuzzed arguments,
// a fuzzed settings file and fuzzed event files in a folder in memory
// (/dev/shm), its output into a memory sink. It must end with a defined
// status, and what it printed must hold no control character a terminal
// would obey (colour codes aside, when asked for).
#include <dirent.h>
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>

#include "settings/registry_native.h"
#include "tools/cli/cli.h"
#include "tools/cli/output_sink.h"
#include "tools/cli/run_command.h"

namespace {

std::string Folder;
int savedStderr = -1;
int nullFd = -1;

const char* const Commands[] = {"month", "find",  "ics",   "list",  "today",    "header", "parse",
                                "holidays", "lunar", "events", "settings", "gregorian", "sun", "temporal"};

// Options that write files outside the folder, and those that wait on a terminal.
bool Dropped(const std::string& arg) {
  for (const char* name : {"--output", "--install", "--export", "--force", "--data", "--settings"}) {
    if (arg.rfind(name, 0) == 0) return true;
  }
  return false;
}

void WriteFile(const std::string& name, const std::string& bytes) {
  std::ofstream(Folder + "/" + name, std::ios::binary | std::ios::trunc) << bytes;
}

// A control character outside a line end, a column, or a colour code.
// (The holiday files are code page 932, whose byte pairs may look like C1.)
__attribute__((no_sanitize("coverage"))) bool HasLooseControl(const std::string& out, bool utf8) {
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto b = static_cast<unsigned char>(out[i]);
    if (b == '\n' || b == '\t' || (b == '\r' && i + 1 < out.size() && out[i + 1] == '\n')) continue;
    if (b == 0x1B) {
      // SGR only: ESC [ digits and semicolons m.
      std::size_t j = i + 1;
      if (j >= out.size() || out[j] != '[') return true;
      for (++j; j < out.size() && ((out[j] >= '0' && out[j] <= '9') || out[j] == ';'); ++j) {
      }
      if (j >= out.size() || out[j] != 'm') return true;
      i = j;
      continue;
    }
    if (b < 0x20 || b == 0x7F) return true;
    if (utf8 && b == 0xC2 && i + 1 < out.size() && (static_cast<unsigned char>(out[i + 1]) & 0xE0) == 0x80) return true;
  }
  return false;
}

void RemoveFolder() {
  if (DIR* dir = opendir(Folder.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      if (entry->d_name[0] != '.') unlink((Folder + "/" + entry->d_name).c_str());
    }
    closedir(dir);
  }
  rmdir(Folder.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char name[] = "/dev/shm/sorvel-fuzz-XXXXXX";
  const char* made = mkdtemp(name);
  if (made == nullptr) {
    char fallback[] = "/tmp/sorvel-fuzz-XXXXXX";
    made = mkdtemp(fallback);
    if (made == nullptr) std::abort();
  }
  Folder = made;
  std::atexit(RemoveFolder);
  savedStderr = dup(2);
  nullFd = open("/dev/null", O_WRONLY);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const std::string command = Commands[in.ConsumeIntegralInRange<std::size_t>(0, std::size(Commands) - 1)];
  const int year = 2026 + in.ConsumeIntegralInRange<int>(0, 2);
  WriteFile("everyYear.ini", in.ConsumeRandomLengthString(4096));
  WriteFile("user" + std::to_string(year) + ".ini", in.ConsumeRandomLengthString(4096));
  WriteFile("holiday" + std::to_string(year) + ".ini", in.ConsumeRandomLengthString(4096));
  const bool withSettings = in.ConsumeBool();
  if (withSettings) WriteFile("s.reg", in.ConsumeRandomLengthString(4096));

  std::vector<std::string> args{"sorvel", command};
  // Only the commands that read the folder take --data.
  for (const char* reader : {"month", "find", "ics", "list", "today", "settings"}) {
    if (command == reader) {
      args.push_back("--data");
      args.push_back(Folder);
    }
  }
  if (withSettings) {
    args.push_back("--settings");
    args.push_back(Folder + "/s.reg");
  }
  if (command == "parse") {
    // A kind, a year, and one of the files.
    const char* const kinds[] = {"holiday", "user", "everyyear"};
    args.push_back(in.ConsumeBool() ? kinds[in.ConsumeIntegralInRange<int>(0, 2)] : in.ConsumeRandomLengthString(16));
    args.push_back(std::to_string(year));
    args.push_back(Folder + (in.ConsumeBool() ? "/everyYear.ini" : "/user" + std::to_string(year) + ".ini"));
  }
  for (int i = 0; i < 8 && in.remaining_bytes() > 0; ++i) {
    std::string arg = in.ConsumeRandomLengthString(64);
    if (arg == "-" || Dropped(arg)) continue;  // "-" would read this process's standard input
    args.push_back(arg);
  }
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(&a[0]);
  argv.push_back(nullptr);

  // A calendar of a hundred years is right but takes seconds: keep runs short.
  {
    CliOptions options;
    std::fflush(stderr);
    dup2(nullFd, 2);
    const int parsed = ParseCommandLine(static_cast<int>(args.size()), argv.data(), options);
    int months = 0;
    const bool tooLong = parsed == 0 && !options.months.empty() && ParseInt(options.months, months) && months > 36;
    std::fflush(stderr);
    dup2(savedStderr, 2);
    if (tooLong) return 0;
  }

  NativeRegistry() = RegFile{};
  std::string out;
  UseMemorySink(&out);
  std::fflush(stderr);
  dup2(nullFd, 2);
  const int status = RunCommandLine(static_cast<int>(args.size()), argv.data());
  std::fflush(stderr);
  dup2(savedStderr, 2);
  UseMemorySink(nullptr);
  if (status < 0 || status > 2) std::abort();
  if (HasLooseControl(out, command != "holidays")) {
    std::fprintf(stderr, "control character in the output of");
    for (const std::string& a : args) std::fprintf(stderr, " '%s'", a.c_str());
    std::fprintf(stderr, "\n");
    std::abort();
  }
  return 0;
}
