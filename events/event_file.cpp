#include "events/event_file.h"

#include <cerrno>
#include <cstdio>
#include <cwchar>
#include <string>
#include <utility>

#include "calendar/public_holidays.h"
#include "events/event_file_parse.h"
#include "platform/decimal_text.h"
#include "platform/read_file.h"
#include "platform/utf8.h"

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

// The file's path; false when the folder has no terminator.
bool EventFilePath(const wchar_t* setting, std::size_t capacity, int year, int kind, std::wstring& path) {
  std::size_t length = 0;
  while (length < capacity && setting[length] != L'\0') ++length;
  if (length == capacity) return false;  // no terminator
  // The folder as the options page writes it ends in one backslash.
  if (length > 0 && setting[length - 1] == L'\\') --length;
  path.clear();
  path.reserve(length + 24);
  path.append(setting, length);
  path += SORVEL_SEP;
  if (kind == EventFileEveryYear) {
    path += L"everyYear.ini";
  } else {
    path += kind == EventFileHoliday ? L"holiday" : L"user";
    AppendDecimal(path, year);
    path += L".ini";
  }
  return true;
}

// Each file once, and only the first few: the item reloads its files for
// months on end.
void NoteRefusedFile(const std::wstring& path, const char* problem) {
  constexpr std::size_t Kept = 16;
  if (RefusedEventFiles.size() >= Kept) return;
  const std::string line = Utf8FromWide(path) + ": " + problem;
  for (const std::string& known : RefusedEventFiles) {
    if (known == line) return;
  }
  RefusedEventFiles.push_back(line);
}

// The every-year file is read for each year asked about (the item's two,
// a command's two hundred): scanned once while its bytes stay the same.
const ScannedEventFile& Scanned(std::string& bytes, int kind) {
  static ScannedEventFile scratch;
  static ScannedEventFile everyYear;
  static std::string everyYearBytes;
  static bool known = false;
  if (kind != EventFileEveryYear) {
    ScanEventFile(bytes.data(), bytes.size(), kind, scratch);
    return scratch;
  }
  if (!known || bytes != everyYearBytes) {
    ScanEventFile(bytes.data(), bytes.size(), kind, everyYear);
    everyYearBytes.swap(bytes);
    known = true;
  }
  return everyYear;
}

}  // namespace

std::vector<std::string> RefusedEventFiles;

namespace {

enum class Load { Read, Missing, Refused };

// The file's bytes; a refusal is noted.
Load ReadFrom(const wchar_t* folder, std::size_t capacity, int year, int kind, std::wstring& path,
              std::string& bytes) {
  if (!EventFilePath(folder, capacity, year, kind, path)) return Load::Refused;
  // The platform opens no longer path; reading nothing without a word would
  // look like a year without events.
  if (path.size() >= PathLimit) {
    NoteRefusedFile(path, "path longer than the 259 characters a file name may have");
    return Load::Refused;
  }
  const ReadFileResult read = ReadWholeFile(path, bytes);
  if (read != ReadFileResult::Ok) {
    if (read == ReadFileResult::CannotOpen && errno == ENOENT) return Load::Missing;
    NoteRefusedFile(path, ReadFileProblem(read));
    return Load::Refused;
  }
  return Load::Read;
}

// What a scanned file has to say to the tool; Refused for one not read at all.
Load NoteScanned(const ScannedEventFile& file, const std::wstring& path) {
  if (file.text == EventFileText::Utf32) {
    NoteRefusedFile(path, "UTF-32, which is not read (save it as UTF-8 or UTF-16)");
    return Load::Refused;
  }
  if (file.overLimit > 0) NoteRefusedFile(path, "entries past the first 10000");
  return Load::Read;
}

Load LoadFrom(const wchar_t* folder, std::size_t capacity, int year, int kind, EventMap& map) {
  std::wstring path;
  std::string bytes;
  const Load load = ReadFrom(folder, capacity, year, kind, path, bytes);
  if (load != Load::Read) return load;
  const ScannedEventFile& file = Scanned(bytes, kind);
  if (file.text == EventFileText::Read) AddScannedEntries(file, year, map, nullptr);
  return NoteScanned(file, path);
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

bool ReloadEveryYearFile(const wchar_t (&folder)[260], const wchar_t (&fallback)[260], EveryYearFile& file) {
  std::wstring path;
  Load load = ReadFrom(folder, 260, 0, EventFileEveryYear, path, file.next);
  if (load == Load::Missing && fallback[0] != L'\0') load = ReadFrom(fallback, 260, 0, EventFileEveryYear, path, file.next);
  if (load != Load::Read) {
    const bool changed = file.read;
    file.read = false;
    file.bytes.clear();
    file.scanned = ScannedEventFile{};
    return changed;
  }
  const bool changed = !file.read || file.next != file.bytes;
  if (changed) {
    file.bytes.swap(file.next);
    ScanEventFile(file.bytes.data(), file.bytes.size(), EventFileEveryYear, file.scanned);
    file.read = true;
  }
  NoteScanned(file.scanned, path);
  return changed;
}
