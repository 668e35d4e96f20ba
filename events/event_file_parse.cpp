#include "events/event_file_parse.h"

#include <cstdint>
#include <cstring>
#include <cwchar>
#include <string>
#include <utility>

#include "calendar/day_number.h"
#include "calendar/lunar_calendar.h"
#include "calendar/lunar_table.h"
#include "events/ansi_text.h"
#include "events/event_file_kind.h"
#include "platform/decimal_text.h"
#include "platform/utf16.h"
#include "platform/utf8.h"

namespace {

constexpr std::size_t KeyLimit = 31;
constexpr std::size_t ValueLimit = 511;

enum class State { Key, AfterKey, Value, Skip };

struct Parser {
  ScannedEventFile* out;
  int month = 0;  // 0: no usable section
  bool lunar = false;
  State state = State::Key;
  std::string key;
  std::string value;
  int line = 1;
  std::string ansiNames;  // a code page file's names, each ended by a NUL, decoded at the end
};

bool IsCSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// atoi's reading, but false when the digits do not fit an int.
bool ReadInt(const char* text, std::size_t size, int& out) {
  std::size_t i = 0;
  while (i < size && IsCSpace(text[i])) ++i;
  bool negative = false;
  if (i < size && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int64_t v = 0;
  for (; i < size && text[i] >= '0' && text[i] <= '9'; ++i) {
    v = v * 10 + (text[i] - '0');
    if (v > 2147483648LL) return false;
  }
  if (negative) v = -v;
  if (v > INT32_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

// The name ends where a C string would.
void AppendName(Parser& p, const char* bytes, std::size_t size) {
  const void* nul = std::memchr(bytes, '\0', size);
  if (nul != nullptr) size = static_cast<std::size_t>(static_cast<const char*>(nul) - bytes);
  if (p.out->utf8) {
    p.out->names += WideFromUtf8(bytes, size);
  } else {
    p.ansiNames.append(bytes, size);
    p.ansiNames.push_back('\0');
  }
}

// The code page file's names decoded, and each entry told where its name lies.
void DecodeAnsiNames(Parser& p) {
  ScannedEventFile& out = *p.out;
  if (out.utf8 || out.entries.empty()) return;
  out.names.reserve(p.ansiNames.size());
  AppendWideNamesFromAnsi(p.ansiNames.data(), p.ansiNames.size(), out.names);
  std::size_t at = 0;
  for (ScannedEntry& e : out.entries) {
    e.nameAt = at;
    e.nameSize = std::wcslen(out.names.c_str() + at);
    at += e.nameSize + 1;
  }
}

void TestHeader(Parser& p) {
  const std::string& line = p.key;
  if (line.size() < 3 || line.front() != '[' || line.back() != ']') return;
  p.lunar = line[1] == '-';
  const std::string inner = line.substr(p.lunar ? 2 : 1, line.size() - (p.lunar ? 3 : 2));
  p.month = 0;
  if (inner.size() == 2 && inner[0] >= '0' && inner[0] <= '1' && inner[1] >= '0' && inner[1] <= '9') {
    const int m = (inner[0] - '0') * 10 + (inner[1] - '0');
    if (m >= 1 && m <= 12) p.month = m;
  }
}

// An every-year value with a tab: the name is its first tab field, and a
// second field is the year the years are counted since.
void ReadAgedName(Parser& p, ScannedEntry& e) {
  const char* const value = p.value.data();
  const std::size_t size = p.value.size();
  std::size_t at[2] = {0, 0};
  std::size_t length[2] = {0, 0};
  int count = 0;
  std::size_t i = 0;
  while (count < 2) {
    while (i < size && value[i] == '\t') ++i;
    if (i >= size) break;
    const void* tab = std::memchr(value + i, '\t', size - i);
    const std::size_t end = tab != nullptr ? static_cast<std::size_t>(static_cast<const char*>(tab) - value) : size;
    at[count] = i;
    length[count++] = end - i;
    i = end;
  }
  AppendName(p, value + at[0], length[0]);
  if (count < 2) return;
  e.aged = true;
  if (!ReadInt(value + at[1], length[1], e.since)) {
    e.since = std::memchr(value + at[1], '-', length[1]) != nullptr ? INT32_MIN : INT32_MAX;
  }
}

// "%s(%d)": the name and the years since after what out holds, cut to what
// a value may hold.
template <typename Text>
void AppendAgedName(const wchar_t* base, std::size_t size, int year, int since, Text& out) {
  const std::size_t start = out.size();
  out.insert(out.end(), base, base + size);
  out.push_back(L'(');
  char digits[24];
  const char* const end = WriteDecimal(digits, static_cast<long long>(year) - since, 0);
  out.insert(out.end(), static_cast<const char*>(digits), end);
  out.push_back(L')');
  if (out.size() - start > ValueLimit) {
    std::size_t cut = ValueLimit;
    // Never leave half of a UTF-16 pair.
    if (sizeof(wchar_t) == 2 && out[start + cut - 1] >= 0xD800 && out[start + cut - 1] <= 0xDBFF) --cut;
    out.resize(start + cut);
  }
}

// The lunar date's Gregorian key; 0 for a year the table lacks. False when
// the table has the year but not that day (a 30th of a 29-day month).
bool LunarKey(int year, int month, int day, int& key) {
  if (year < LunarFirstYear || year > LunarLastYear) {
    key = 0;
    return true;
  }
  if (day < 1 || day > 30) return false;
  NamedDate date = MakeNamedDate(year, month, day);
  key = LunarToGregorian(date);
  if (key == 0) return false;
  // The conversion may count on into the next month: it must come back.
  NamedDate back = MakeNamedDate(date.year, date.month, date.day);
  return GregorianToLunar(back) != 0 && back.month == month && back.day == day;
}

// An entry's line under its section, kept whatever the year; which day it
// names is settled for each year it is read for.
void Keep(Parser& p) {
  if (p.month == 0) return;
  int day = 0;
  if (!ReadInt(p.key.data(), p.key.size(), day)) return;
  ScannedEventFile& out = *p.out;
  if (out.entries.size() == EventFileEntryLimit) {
    ++out.overLimit;
    return;
  }
  ScannedEntry e{p.lunar, p.month, day, p.line, false, 0, out.names.size(), 0};
  if (out.kind == EventFileEveryYear && std::memchr(p.value.data(), '\t', p.value.size()) != nullptr) {
    ReadAgedName(p, e);
  } else {
    AppendName(p, p.value.data(), p.value.size());
  }
  e.nameSize = out.names.size() - e.nameAt;
  out.entries.push_back(e);
}

// The entry's key for year; false for a day the year does not have (noted
// in skips) or a key past 32 bits.
bool KeyOf(const ScannedEntry& e, int year, EventFileSkips* skips, int& key) {
  bool real = true;
  if (e.lunar) {
    real = LunarKey(year, e.month, e.day, key);
  } else if (year < 1 || e.day < 1 || e.day > DaysInMonth(year, e.month)) {
    real = false;
  } else {
    // Not DateKey: its 0 for a key past 32 bits is also the key a file can
    // name, and the reader skips the one but keeps the other.
    const std::int64_t k = (static_cast<std::int64_t>(year) - 2000) * 10000 + e.month * 100 + e.day;
    if (k < INT32_MIN || k > INT32_MAX) return false;
    key = static_cast<int>(k);
  }
  if (!real && skips != nullptr) skips->lines.push_back(e.line);
  return real;
}

std::wstring NameOf(const ScannedEventFile& file, const ScannedEntry& e, int year) {
  const wchar_t* name = file.names.data() + e.nameAt;
  if (!e.aged) return std::wstring(name, e.nameSize);
  std::wstring aged;
  aged.reserve(e.nameSize + 24);
  AppendAgedName(name, e.nameSize, year, e.since, aged);
  return aged;
}

void EndLine(Parser& p) {
  if (p.state == State::Key) {
    TestHeader(p);
  } else if (p.state == State::Value) {
    Keep(p);
  }
  p.state = State::Key;
  p.key.clear();
  p.value.clear();
}

void Feed(Parser& p, char c) {
  switch (p.state) {
    case State::Key:
      if ((c == ' ' || c == '=') && p.key.empty()) {
        p.state = State::Skip;
      } else if (c == ' ') {
        p.state = State::AfterKey;
      } else if (c == '=') {
        p.state = State::Value;
      } else if (p.key.size() == KeyLimit) {
        p.state = State::Skip;
      } else {
        p.key.push_back(c);
      }
      break;
    case State::AfterKey:
      if (c == '=') {
        p.state = State::Value;
      } else if (c != ' ') {
        p.state = State::Skip;
      }
      break;
    case State::Value:
      if (c == ' ' && p.value.empty()) break;
      if (p.value.size() == ValueLimit) {
        p.state = State::Skip;
      } else {
        p.value.push_back(c);
      }
      break;
    case State::Skip:
      break;
  }
}

// UTF-16 text (after its mark) as UTF-8, so that one reader serves every form.
std::string Utf8FromUtf16(const char* bytes, std::size_t size, bool bigEndian) {
  std::string little(bytes, size - size % 2);
  if (bigEndian) {
    for (std::size_t i = 0; i + 1 < little.size(); i += 2) std::swap(little[i], little[i + 1]);
  }
  return Utf8FromWide(WideFromUtf16Le(reinterpret_cast<const unsigned char*>(little.data()), little.size()));
}

bool Starts(const char* bytes, std::size_t size, const char* mark, std::size_t length) {
  return size >= length && std::memcmp(bytes, mark, length) == 0;
}

}  // namespace

void ScanEventFile(const char* bytes, std::size_t size, int kind, ScannedEventFile& out) {
  out = ScannedEventFile{};
  out.kind = kind;
  if (Starts(bytes, size, "\xFF\xFE\0\0", 4) || Starts(bytes, size, "\0\0\xFE\xFF", 4)) {
    out.text = EventFileText::Utf32;
    return;
  }
  std::string converted;
  const bool little = Starts(bytes, size, "\xFF\xFE", 2);
  if (little || Starts(bytes, size, "\xFE\xFF", 2)) {
    converted = Utf8FromUtf16(bytes + 2, size - 2, !little);
    bytes = converted.data();
    size = converted.size();
  }
  std::size_t i = 0;
  const bool bom = Starts(bytes, size, "\xEF\xBB\xBF", 3);
  if (bom) i = 3;
  // Most editors now write UTF-8 without a mark; a code page 932 file that
  // is valid UTF-8 as well is all but always plain ASCII, the same in both.
  out.utf8 = bom || !converted.empty() || IsUtf8(bytes, size);
  Parser p{&out, 0, false, State::Key, std::string(), std::string(), 1, std::string()};
  // The names are fewer bytes than the file, the entries no more than its
  // '=' signs: each grown once.
  if (!out.utf8) p.ansiNames.reserve(size - i);
  std::size_t equals = 0;
  for (const char* at = bytes + i; at != bytes + size && equals < EventFileEntryLimit;) {
    at = static_cast<const char*>(std::memchr(at, '=', static_cast<std::size_t>(bytes + size - at)));
    if (at == nullptr) break;
    ++at;
    ++equals;
  }
  out.entries.reserve(equals);
  for (; i < size; ++i) {
    if (p.state == State::Value || p.state == State::Skip) {
      // The rest of the line at once: a value takes it up to its limit. A
      // line the file does not end is never kept.
      const void* found = std::memchr(bytes + i, '\n', size - i);
      if (found == nullptr) break;
      const std::size_t newline = static_cast<std::size_t>(static_cast<const char*>(found) - bytes);
      if (p.state == State::Value) {
        const std::size_t end = newline > i && bytes[newline - 1] == '\r' ? newline - 1 : newline;
        if (p.value.empty()) {
          while (i < end && bytes[i] == ' ') ++i;
        }
        const std::size_t room = ValueLimit - p.value.size();
        if (end - i > room) {
          p.value.append(bytes + i, room);
          p.state = State::Skip;
        } else {
          p.value.append(bytes + i, end - i);
        }
      }
      i = newline;
    }
    const char c = bytes[i];
    // Text mode: a CR just before the LF is not part of the line.
    if (c == '\r' && i + 1 < size && bytes[i + 1] == '\n') continue;
    if (c == '\n') {
      EndLine(p);
      ++p.line;
    } else {
      Feed(p, c);
    }
  }
  DecodeAnsiNames(p);
}

void AddScannedEntries(const ScannedEventFile& file, int year, EventMap& map, EventFileSkips* skips) {
  if (skips != nullptr) skips->overLimit = file.overLimit;
  for (const ScannedEntry& e : file.entries) {
    int key = 0;
    if (KeyOf(e, year, skips, key)) EventMapInsert(map, key, NameOf(file, e, year));
  }
}

void ScannedEntriesOfYear(const ScannedEventFile& file, int year, std::vector<KeyedName>& out,
                          std::vector<wchar_t>& names) {
  for (const ScannedEntry& e : file.entries) {
    int key = 0;
    if (!KeyOf(e, year, nullptr, key)) continue;
    out.push_back(KeyedName{key, names.size()});
    const wchar_t* name = file.names.data() + e.nameAt;
    if (e.aged) {
      AppendAgedName(name, e.nameSize, year, e.since, names);
    } else {
      names.insert(names.end(), name, name + e.nameSize);
    }
    names.push_back(L'\0');
  }
}

EventFileText ParseEventFile(const char* bytes, std::size_t size, int year, int kind, EventMap& map,
                             EventFileSkips* skips) {
  ScannedEventFile file;
  ScanEventFile(bytes, size, kind, file);
  if (file.text == EventFileText::Read) AddScannedEntries(file, year, map, skips);
  return file.text;
}
