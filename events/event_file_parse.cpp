#include "events/event_file_parse.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "calendar/day_number.h"
#include "calendar/lunar_calendar.h"
#include "calendar/lunar_table.h"
#include "events/ansi_text.h"
#include "events/event_file.h"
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
};

bool IsCSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// atoi's reading, but false when the digits do not fit an int.
bool ReadInt(const std::string& text, int& out) {
  std::size_t i = 0;
  while (i < text.size() && IsCSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int64_t v = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    v = v * 10 + (text[i] - '0');
    if (v > 2147483648LL) return false;
  }
  if (negative) v = -v;
  if (v > INT32_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

std::wstring Decode(bool utf8, const std::string& bytes) {
  // The name ends where a C string would.
  const std::string text = bytes.substr(0, bytes.find('\0'));
  return utf8 ? WideFromUtf8(text) : WideFromAnsi(text.data(), text.size());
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

// "%s(%d)" of the first tab field and the years since the second; cut to
// what a value may hold.
std::wstring EveryYearName(int year, bool utf8, const std::string& value) {
  std::string fields[2];
  int count = 0;
  std::size_t i = 0;
  while (count < 2) {
    while (i < value.size() && value[i] == '\t') ++i;
    if (i >= value.size()) break;
    const std::size_t end = value.find('\t', i);
    fields[count++] = value.substr(i, end == std::string::npos ? std::string::npos : end - i);
    if (end == std::string::npos) break;
    i = end;
  }
  std::wstring name = Decode(utf8, fields[0]);
  if (count < 2) return name;
  int since = 0;
  if (!ReadInt(fields[1], since)) since = fields[1].find('-') != std::string::npos ? INT32_MIN : INT32_MAX;
  name += L"(" + std::to_wstring(static_cast<long long>(year) - since) + L")";
  if (name.size() > ValueLimit) {
    std::size_t cut = ValueLimit;
    // Never leave half of a UTF-16 pair.
    if (sizeof(wchar_t) == 2 && name[cut - 1] >= 0xD800 && name[cut - 1] <= 0xDBFF) --cut;
    name.resize(cut);
  }
  return name;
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
  if (!ReadInt(p.key, day)) return;
  if (p.out->entries.size() == EventFileEntryLimit) {
    ++p.out->overLimit;
    return;
  }
  p.out->entries.push_back(ScannedEntry{p.lunar, p.month, day, p.line, p.value});
}

// The entry's key and name for year into sink; a day the year does not have
// goes to skips instead.
template <typename Sink>
void Commit(const ScannedEntry& e, int year, int kind, bool utf8, EventFileSkips* skips, Sink&& sink) {
  int key = 0;
  bool real = true;
  if (e.lunar) {
    real = LunarKey(year, e.month, e.day, key);
  } else if (year < 1 || e.day < 1 || e.day > DaysInMonth(year, e.month)) {
    real = false;
  } else {
    // Not DateKey: its 0 for a key past 32 bits is also the key a file can
    // name, and the reader skips the one but keeps the other.
    const std::int64_t k = (static_cast<std::int64_t>(year) - 2000) * 10000 + e.month * 100 + e.day;
    if (k < INT32_MIN || k > INT32_MAX) return;
    key = static_cast<int>(k);
  }
  if (!real) {
    if (skips != nullptr) skips->lines.push_back(e.line);
    return;
  }
  const bool split = kind == EventFileEveryYear && e.value.find('\t') != std::string::npos;
  sink(key, split ? EveryYearName(year, utf8, e.value) : Decode(utf8, e.value));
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

void ScanEventFile(const char* bytes, std::size_t size, ScannedEventFile& out) {
  out = ScannedEventFile{};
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
  Parser p{&out, 0, false, State::Key, std::string(), std::string(), 1};
  for (; i < size; ++i) {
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
}

void AddScannedEntries(const ScannedEventFile& file, int year, int kind, EventMap& map, EventFileSkips* skips) {
  if (skips != nullptr) skips->overLimit = file.overLimit;
  for (const ScannedEntry& e : file.entries) {
    Commit(e, year, kind, file.utf8, skips, [&map](int key, const std::wstring& name) { EventMapInsert(map, key, name); });
  }
}

void ScannedEntriesOfYear(const ScannedEventFile& file, int year, int kind, std::vector<KeyedName>& out) {
  for (const ScannedEntry& e : file.entries) {
    Commit(e, year, kind, file.utf8, nullptr, [&out](int key, std::wstring&& name) { out.push_back(KeyedName{key, std::move(name)}); });
  }
}

EventFileText ParseEventFile(const char* bytes, std::size_t size, int year, int kind, EventMap& map,
                             EventFileSkips* skips) {
  ScannedEventFile file;
  ScanEventFile(bytes, size, file);
  if (file.text == EventFileText::Read) AddScannedEntries(file, year, kind, map, skips);
  return file.text;
}
