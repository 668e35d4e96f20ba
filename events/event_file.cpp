#include "events/event_file.h"

#include <cerrno>
#include <cstdio>
#include <cwchar>
#include <string>
#include <utility>

#include "calendar/public_holidays.h"
#include "events/ansi_text.h"
#include "events/event_file_parse.h"
#include "platform/decimal_text.h"
#include "platform/read_file.h"

namespace {

constexpr std::size_t PathLimit = 260;

#ifdef _WIN32
#define SORVEL_SEP L"\\"
#else
#define SORVEL_SEP L"/"
#endif

bool IsKind(int kind) {
  return kind == EventFileHoliday || kind == EventFileUser || kind == EventFileEveryYear;
}

// The file's path, or false when it does not fit its buffers.
bool EventFilePath(const wchar_t* setting, std::size_t capacity, int year, int kind, char (&bytes)[PathLimit]) {
  std::size_t length = 0;
  while (length < capacity && setting[length] != L'\0') ++length;
  if (length == capacity) return false;  // no terminator
  // The folder as the options page writes it ends in one backslash.
  std::wstring folder(setting, length);
  if (!folder.empty() && folder.back() == L'\\') folder.pop_back();
  std::wstring path = std::move(folder);
  path += SORVEL_SEP;
  if (kind == EventFileEveryYear) {
    path += L"everyYear.ini";
  } else {
    path += kind == EventFileHoliday ? L"holiday" : L"user";
    AppendDecimal(path, year);
    path += L".ini";
  }
  if (path.size() >= PathLimit) return false;
  return FilePathBytes(path, bytes, PathLimit);
}

// Each file once, and only the first few: the item reloads its files for
// months on end.
void NoteRefusedFile(const char* path, const char* problem) {
  constexpr std::size_t Kept = 16;
  const std::string line = std::string(path) + ": " + problem;
  if (RefusedEventFiles.size() >= Kept) return;
  for (const std::string& known : RefusedEventFiles) {
    if (known == line) return;
  }
  RefusedEventFiles.push_back(line);
}

}  // namespace

std::vector<std::string> RefusedEventFiles;

namespace {

enum class Load { Read, Missing, Refused };

Load LoadFrom(const wchar_t* folder, std::size_t capacity, int year, int kind, EventMap& map) {
  char path[PathLimit];
  if (!EventFilePath(folder, capacity, year, kind, path)) return Load::Refused;
  std::string bytes;
  const ReadFileResult read = ReadWholeFile(path, bytes);
  if (read != ReadFileResult::Ok) {
    if (read == ReadFileResult::CannotOpen && errno == ENOENT) return Load::Missing;
    NoteRefusedFile(path, ReadFileProblem(read));
    return Load::Refused;
  }
  ParseEventFile(bytes.data(), bytes.size(), year, kind, map);
  return Load::Read;
}

}  // namespace

int LoadEventFile(const wchar_t (&folder)[260], const wchar_t (&fallback)[260], int year, int kind, EventMap& map) {
  if (!IsKind(kind)) return 0;
  Load load = LoadFrom(folder, 260, year, kind, map);
  if (load == Load::Missing && fallback[0] != L'\0') load = LoadFrom(fallback, 260, year, kind, map);
  // A year nobody wrote a holiday file for still has its holidays.
  if (load == Load::Missing && kind == EventFileHoliday && year <= PublicHolidaysLastYear) {
    AddPublicHolidays(year, map);
  }
  return load == Load::Read ? 1 : 0;
}

int LoadEventFile(const wchar_t (&folder)[260], int year, int kind, EventMap& map) {
  static const wchar_t none[260] = {};
  return LoadEventFile(folder, none, year, kind, map);
}
