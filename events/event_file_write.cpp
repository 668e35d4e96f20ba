/*
 * Turns a map into the bytes of a year's event file, refusing whatever would read back
 * differently. Each entry is checked, encoded and added to its month's section in map order; the
 * sections are then joined and the whole text is tested once more. The first failure fills problem
 * and returns 0. Since bytes is assigned only at the end, a failed call leaves it untouched.
 */
#include "events/event_file_write.h"

#include <string>
#include <utility>

#include "calendar/day_number.h"
#include "events/ansi_text.h"
#include "platform/utf8.h"

namespace {

// What the reader keeps of a value.
constexpr std::size_t ValueLimit = 511;

std::wstring Describe(int key, const std::wstring& name) {
  return std::to_wstring(key) + L" \"" + name + L"\"";
}

bool EncodeName(const std::wstring& name, EventFileEncoding encoding, std::string& out) {
  if (encoding == EventFileEncoding::Utf8) {
    out = Utf8FromWide(name);
    // Converting back catches whatever the encoder had to replace or drop.
    return WideFromUtf8(out) == name;
  }
  // Only what decodes to the very same text: never a best fit or a "?".
  return AnsiFromWide(name, out) && WideFromAnsi(out.data(), out.size()) == name;
}

bool IsAscii(const std::string& bytes) {
  for (const char c : bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

}  // namespace

int WriteEventFile(const EventMap& map, int year, EventFileEncoding encoding, std::string& bytes,
                   std::wstring& problem) {
  std::string sections[12];
  // The first entry with bytes beyond ASCII, for a code page 932 file that
  // the reader would take for UTF-8.
  std::wstring firstBeyondAscii;
  for (const auto& entry : map.entries) {
    const int key = entry.first;
    const std::wstring& name = entry.second;
    int keyYear = 0, month = 0, day = 0;
    SplitDateKey(key, keyYear, month, day);
    // The month test comes first because month also indexes sections. Rebuilding the key with year
    // refuses a valid date of another year.
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        DateKey(year, month, day) != key) {
      problem = Describe(key, name) + L": not a date of " + std::to_wstring(year);
      return 0;
    }
    // The explicit length 3 keeps the NUL in the set; a plain literal would end before it.
    if (name.find_first_of(std::wstring(L"\r\n\0", 3)) != std::wstring::npos) {
      problem = Describe(key, name) + L": a line break or NUL in the name";
      return 0;
    }
    if (!name.empty() && name[0] == L' ') {
      problem = Describe(key, name) + L": the name begins with a space";
      return 0;
    }
    std::string value;
    if (!EncodeName(name, encoding, value)) {
      problem = Describe(key, name) + (encoding == EventFileEncoding::Utf8
                                           ? L": not valid text"
                                           : L": a character code page 932 does not have");
      return 0;
    }
    // The limit counts encoded bytes, not characters: 170 characters of three bytes make 510 and
    // pass, 171 make 513 and are refused.
    if (value.size() > ValueLimit) {
      problem = Describe(key, name) + L": longer than " + std::to_wstring(ValueLimit) + L" bytes";
      return 0;
    }
    if (firstBeyondAscii.empty() && !IsAscii(value)) firstBeyondAscii = Describe(key, name);
    sections[month - 1] += std::to_string(day) + "=" + value + "\r\n";
  }
  std::string text = encoding == EventFileEncoding::Utf8 ? "\xEF\xBB\xBF" : "";
  for (int m = 1; m <= 12; ++m) {
    text += m < 10 ? "[0" : "[";
    text += std::to_string(m) + "]\r\n" + sections[m - 1];
  }
  // The test takes the joined text because the reader judges the file as a whole: one name that is
  // not valid UTF-8 settles it as code page text. A pure ASCII file reads the same either way and
  // skips this.
  if (encoding == EventFileEncoding::Cp932 && !firstBeyondAscii.empty() && IsUtf8(text.data(), text.size())) {
    problem = firstBeyondAscii + L": its code page 932 bytes read as UTF-8";
    return 0;
  }
  bytes = std::move(text);
  return 1;
}
