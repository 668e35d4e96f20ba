// sorvel holidays.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "calendar/public_holidays.h"
#include "events/event_file_write.h"
#include "platform/utf8.h"
#include "tools/cli/commands.h"
#include "tools/cli/output_file.h"
#include "events/event_file.h"
#include "events/event_file_parse.h"
#include "platform/read_file.h"
#include "platform/write_file.h"

namespace {

constexpr int FirstYear = 1;
constexpr int LastYear = PublicHolidaysLastYear;
constexpr int DefaultFrom = 2010;  // the years of the lunar table
constexpr int DefaultTo = 2040;

bool ParseYear(const std::string& text, int& year) {
  return ParseInt(text, year) && year >= FirstYear && year <= LastYear;
}

// Files (--output, --install) are the item's, code page 932 unless asked;
// what a person reads on standard output is UTF-8.
int ParseEncoding(const CliOptions& options, EventFileEncoding& encoding) {
  if (options.encoding.empty()) {
    const bool toStdout = options.install.empty() && (options.output.empty() || options.output == "-");
    encoding = toStdout ? EventFileEncoding::Utf8 : EventFileEncoding::Cp932;
  } else if (options.encoding == "cp932") {
    encoding = EventFileEncoding::Cp932;
  } else if (options.encoding == "utf-8") {
    encoding = EventFileEncoding::Utf8;
  } else {
    return UsageError("--encoding " + options.encoding + ": expected cp932 or utf-8");
  }
  return 0;
}

// The year's holiday file, or a message and ExitNotFound.
int HolidayFile(int year, EventFileEncoding encoding, std::string& bytes) {
  EventMap map{true, {}};
  AddPublicHolidays(year, map);
  std::wstring problem;
  if (!WriteEventFile(map, year, encoding, bytes, problem)) {
    std::fprintf(stderr, "sorvel: cannot write %s\n", Utf8FromWide(problem).c_str());
    return ExitNotFound;
  }
  return ExitOk;
}

// Creates dir and the folders above it that are missing, as `mkdir -p` does.
bool MakeFolders(const std::string& dir) {
  for (std::size_t slash = dir.find('/', 1);; slash = dir.find('/', slash + 1)) {
    const std::string part = dir.substr(0, slash);
    struct stat st {};
    if (stat(part.c_str(), &st) == 0) {
      if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return false;
      }
    } else if (errno != ENOENT || (mkdir(part.c_str(), 0777) != 0 && errno != EEXIST)) {
      return false;
    }
    if (slash == std::string::npos) return true;
  }
}

bool IsDanglingLink(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && stat(path.c_str(), &st) != 0 && errno == ENOENT;
}

// Why a file kept in place will not give the year its holidays, or "".
std::string KeptFileProblem(const std::string& path, int year) {
  std::string bytes;
  const ReadFileResult read = ReadWholeFile(path.c_str(), bytes);
  if (read != ReadFileResult::Ok) return std::string("it cannot be read: ") + ReadFileProblem(read);
  EventMap kept{true, {}};
  const EventFileText text = ParseEventFile(bytes.data(), bytes.size(), year, EventFileHoliday, kept);
  if (text == EventFileText::Utf32) return "it is UTF-32, which is not read";
  EventMap law{true, {}};
  AddPublicHolidays(year, law);
  // An interrupted write of old left files of 0 bytes.
  if (kept.entries.empty() && !law.entries.empty()) {
    return bytes.empty() ? "it is empty" : "it holds no holiday of " + std::to_string(year);
  }
  return "";
}

int Install(const CliOptions& options, const std::vector<std::string>& args, EventFileEncoding encoding) {
  int from = DefaultFrom;
  int to = DefaultTo;
  if (args.size() == 2) {
    if (!ParseYear(args[0], from) || !ParseYear(args[1], to) || from > to) {
      return UsageError("bad years " + args[0] + " " + args[1] + " (FROM <= TO, " +
                        std::to_string(FirstYear) + ".." + std::to_string(LastYear) + ")");
    }
  } else if (!args.empty()) {
    return UsageError("holidays --install needs DIR [FROM TO]");
  }
  std::string dir = options.install;
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  // A new user's data folder is not there yet.
  if (!MakeFolders(dir)) {
    std::fprintf(stderr, "sorvel: --install %s: cannot make the folder: %s\n", dir.c_str(), std::strerror(errno));
    return ExitNotFound;
  }
  bool reported = false;
  for (int year = from; year <= to; ++year) {
    std::string bytes;
    if (const int s = HolidayFile(year, encoding, bytes)) return s;
    const std::string path = dir + "/holiday" + std::to_string(year) + ".ini";
    if (options.force) {
      if (const int s = WriteOutput(path, bytes)) return s;
      PrintLine(path + "\twritten");
      continue;
    }
    if (IsDanglingLink(path)) {
      std::fprintf(stderr, "sorvel: %s: a symlink to nothing, not written (--force writes where it points)\n",
                   path.c_str());
      reported = true;
      continue;
    }
    // A file that is there may hold the user's own edits.
    std::string error;
    switch (CreateWholeFile(path, bytes, error)) {
      case NewFileResult::Written:
        PrintLine(path + "\twritten");
        break;
      case NewFileResult::Exists: {
        PrintLine(path + "\tkept");
        const std::string problem = KeptFileProblem(path, year);
        if (!problem.empty()) {
          std::fprintf(stderr, "sorvel: %s: kept, but %s (--force writes it anew)\n", path.c_str(), problem.c_str());
          reported = true;
        }
        break;
      }
      case NewFileResult::Failed:
        std::fprintf(stderr, "sorvel: cannot write %s: %s\n", path.c_str(), error.c_str());
        return ExitNotFound;
    }
  }
  return reported ? ExitNotFound : ExitOk;
}

}  // namespace

int RunHolidays(const CliOptions& options, const std::vector<std::string>& args) {
  EventFileEncoding encoding = EventFileEncoding::Cp932;
  if (const int status = ParseEncoding(options, encoding)) return status;
  if (!options.install.empty()) {
    if (!options.output.empty()) return UsageError("holidays: --install and --output do not go together");
    return Install(options, args, encoding);
  }
  if (options.force) return UsageError("holidays: --force goes with --install");
  if (args.empty() || args.size() > 2) {
    return UsageError("holidays needs YEAR or FROM TO, or --install DIR [FROM TO]");
  }
  const bool toStdout = options.output.empty() || options.output == "-";
  // A holiday file holds one year: several go to standard output or to a folder.
  if (args.size() == 2 && !toStdout) {
    return UsageError("holidays FROM TO: --output takes one year; --install DIR takes several");
  }
  int from = 0;
  int to = 0;
  if (args.size() == 1) {
    if (!ParseYear(args[0], from)) {
      return UsageError("bad year " + args[0] + " (" + std::to_string(FirstYear) + ".." +
                        std::to_string(LastYear) + ")");
    }
    to = from;
  } else if (!ParseYear(args[0], from) || !ParseYear(args[1], to) || from > to) {
    return UsageError("bad years " + args[0] + " " + args[1] + " (FROM <= TO, " + std::to_string(FirstYear) +
                      ".." + std::to_string(LastYear) + ")");
  }
  std::string out;
  for (int year = from; year <= to; ++year) {
    std::string bytes;
    if (const int status = HolidayFile(year, encoding, bytes)) return status;
    // No byte-order mark before the first line a terminal or grep sees; a
    // file keeps it, though the item knows UTF-8 by its bytes too.
    if (toStdout && bytes.rfind("\xEF\xBB\xBF", 0) == 0) bytes.erase(0, 3);
    // Each year's block under the name its file would have, in the file's line ends.
    if (from != to) out += "holiday" + std::to_string(year) + ".ini\r\n";
    out += bytes;
  }
  return WriteOutput(options.output, out);
}
