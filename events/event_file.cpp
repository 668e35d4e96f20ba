#include "events/event_file.h"

#include <cstdio>
#include <cwchar>
#include <string>

#include "events/ansi_text.h"
#include "events/event_file_parse.h"
#include "events/event_map.h"
#include "settings/settings.h"
#include "platform/read_file.h"

namespace {

constexpr std::size_t PathLimit = 260;

#ifdef _WIN32
#define SORVEL_SEP L"\\"
#else
#define SORVEL_SEP L"/"
#endif

EventMap* MapOfKind(int kind) {
  switch (kind) {
    case EventFileHoliday:
      return &HolidayMap;
    case EventFileUser:
      return &UserMap;
    case EventFileEveryYear:
      return &ListMap;
    default:
      return nullptr;
  }
}

// The file's path, or false when it does not fit its buffers.
bool EventFilePath(int year, int kind, char (&bytes)[PathLimit]) {
  const wchar_t* setting = Settings.DataFolder;
  const std::size_t capacity = sizeof Settings.DataFolder / sizeof Settings.DataFolder[0];
  std::size_t length = 0;
  while (length < capacity && setting[length] != L'\0') ++length;
  if (length == capacity) return false;  // no terminator
  // The folder as the options page writes it ends in one backslash.
  std::wstring folder(setting, length);
  if (!folder.empty() && folder.back() == L'\\') folder.pop_back();
  wchar_t path[PathLimit];
  int n = -1;
  if (kind == EventFileEveryYear) {
    n = std::swprintf(path, PathLimit, L"%ls" SORVEL_SEP L"everyYear.ini", folder.c_str());
  } else {
    const wchar_t* format = kind == EventFileHoliday ? L"%ls" SORVEL_SEP L"holiday%d.ini"
                                                     : L"%ls" SORVEL_SEP L"user%d.ini";
    n = std::swprintf(path, PathLimit, format, folder.c_str(), year);
  }
  if (n < 0 || static_cast<std::size_t>(n) >= PathLimit) return false;
  return FilePathBytes(std::wstring(path, static_cast<std::size_t>(n)), bytes, PathLimit);
}

}  // namespace

int LoadEventFile(int year, int kind) {
  EventMap* map = MapOfKind(kind);
  if (map == nullptr) return 0;
  char path[PathLimit];
  if (!EventFilePath(year, kind, path)) return 0;
  std::string bytes;
  if (ReadWholeFile(path, bytes) != ReadFileResult::Ok) return 0;
  ParseEventFile(bytes.data(), bytes.size(), year, kind, *map);
  return 1;
}
