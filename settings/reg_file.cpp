#include "settings/reg_file.h"

#include <cstddef>
#include <cstdint>
#include <cwctype>
#include <unordered_map>
#include <utility>

#include "events/ansi_text.h"
#include "platform/utf16.h"
#include "platform/utf8.h"
#include "settings/registry_key.h"

bool RegistryNamesEqual(const std::wstring& a, const std::wstring& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::towlower(static_cast<wint_t>(a[i])) != std::towlower(static_cast<wint_t>(b[i]))) {
      return false;
    }
  }
  return true;
}

RegFileKey* FindRegFileKey(RegFile& file, const std::wstring& path) {
  for (RegFileKey& key : file.keys) {
    if (RegistryNamesEqual(key.path, path)) return &key;
  }
  return nullptr;
}

RegFileValue* FindRegFileValue(RegFileKey& key, const std::wstring& name) {
  for (RegFileValue& value : key.values) {
    if (RegistryNamesEqual(value.name, name)) return &value;
  }
  return nullptr;
}

namespace {

const wchar_t* const Header5 = L"Windows Registry Editor Version 5.00";
const wchar_t* const Header4 = L"REGEDIT4";

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

// The file's lines, decoded one at a time so that the whole text never
// exists decoded at once.
struct LineCursor {
  const unsigned char* bytes;
  std::size_t size;
  std::size_t start;  // after the byte-order mark
  std::size_t pos;
  bool utf16;
  bool ended = true;
  bool ansi = false;  // REGEDIT4 without a UTF-8 mark: code page 932  // the line last read had its line end

  // The next line without its line end; false after the last.
  bool Next(std::wstring& line) {
    if (pos > size) return false;
    std::size_t end = pos;
    std::size_t next = size + 1;
    if (utf16) {
      for (; end + 1 < size; end += 2) {
        if (bytes[end] == '\n' && bytes[end + 1] == 0) {
          next = end + 2;
          break;
        }
      }
      if (next > size) end = size;
      line = WideFromUtf16Le(bytes + pos, end - pos);
    } else {
      while (end < size && bytes[end] != '\n') ++end;
      if (end < size) next = end + 1;
      const char* text = reinterpret_cast<const char*>(bytes) + pos;
      line = ansi ? WideFromAnsi(text, end - pos) : WideFromUtf8(text, end - pos);
    }
    if (!line.empty() && line.back() == L'\r') line.pop_back();
    ended = next <= size;
    pos = next;
    return true;
  }

  // The next line without its line end and the blanks around it.
  bool NextTrimmed(std::wstring& line) {
    if (!Next(line)) return false;
    TrimInPlace(line);
    return true;
  }

  static void TrimInPlace(std::wstring& s) {
    while (!s.empty() && IsBlank(s.back())) s.pop_back();
    std::size_t b = 0;
    while (b < s.size() && IsBlank(s[b])) ++b;
    s.erase(0, b);
  }
};

LineCursor CursorOver(const std::string& bytes) {
  const auto* u = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  if (n >= 2 && u[0] == 0xFF && u[1] == 0xFE) return {u, n, 2, 2, true};
  // UTF-16LE without its mark still starts with an ASCII letter and a 0.
  if (n >= 2 && u[0] != 0 && u[1] == 0) return {u, n, 0, 0, true};
  if (n >= 3 && u[0] == 0xEF && u[1] == 0xBB && u[2] == 0xBF) return {u, n, 3, 3, false};
  return {u, n, 0, 0, false};
}

// A quoted text from s[pos] == '"'; pos ends after the closing quote.
bool ParseQuoted(const std::wstring& s, std::size_t& pos, std::wstring& out) {
  out.clear();
  ++pos;
  while (pos < s.size()) {
    const wchar_t c = s[pos++];
    if (c == L'"') return true;
    if (c == L'\\') {
      if (pos >= s.size()) return false;
      out.push_back(s[pos++]);
    } else {
      out.push_back(c);
    }
  }
  return false;
}

void AppendUnit(std::string& out, std::uint32_t unit) {
  out.push_back(static_cast<char>(unit & 0xFF));
  out.push_back(static_cast<char>(unit >> 8));
}

// ParseQuoted's text as UTF-16LE bytes, as Utf16LeFromWide writes them.
bool ParseQuotedUtf16(const std::wstring& s, std::size_t& pos, std::string& out) {
  out.clear();
  ++pos;
  while (pos < s.size()) {
    wchar_t c = s[pos++];
    if (c == L'"') return true;
    if (c == L'\\') {
      if (pos >= s.size()) return false;
      c = s[pos++];
    }
    const auto u = static_cast<std::uint32_t>(c);
    if (u > 0xFFFF && u <= 0x10FFFF) {
      AppendUnit(out, 0xD800 + ((u - 0x10000) >> 10));
      AppendUnit(out, 0xDC00 + ((u - 0x10000) & 0x3FF));
    } else if (u > 0x10FFFF || (sizeof(wchar_t) > 2 && u >= 0xD800 && u < 0xE000)) {
      AppendUnit(out, 0xFFFD);
    } else {
      AppendUnit(out, u);
    }
  }
  return false;
}

int HexDigit(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return -1;
}

bool StartsWithNoCase(const std::wstring& s, std::size_t pos, const wchar_t* prefix) {
  for (std::size_t i = 0; prefix[i] != L'\0'; ++i) {
    if (pos + i >= s.size() ||
        std::towlower(static_cast<wint_t>(s[pos + i])) != static_cast<wint_t>(prefix[i])) {
      return false;
    }
  }
  return true;
}

bool RestIsBlank(const std::wstring& s, std::size_t pos) {
  for (; pos < s.size(); ++pos) {
    if (!IsBlank(s[pos])) return false;
  }
  return true;
}

// "b0,b1,..." (one or two hex digits each, blanks allowed), in the
// narrowed text of HexText.
bool ParseHexBytes(const std::string& t, std::string& out) {
  out.clear();
  std::size_t pos = 0;
  std::size_t end = t.size();
  while (pos < end && IsBlank(static_cast<wchar_t>(t[pos]))) ++pos;
  while (end > pos && IsBlank(static_cast<wchar_t>(t[end - 1]))) --end;
  if (pos == end) return true;
  while (true) {
    while (pos < end && IsBlank(static_cast<wchar_t>(t[pos]))) ++pos;
    int value = 0;
    int digits = 0;
    while (pos < end && HexDigit(static_cast<wchar_t>(t[pos])) >= 0) {
      if (++digits > 2) return false;
      value = value * 16 + HexDigit(static_cast<wchar_t>(t[pos++]));
    }
    if (digits == 0) return false;
    out.push_back(static_cast<char>(value));
    while (pos < end && IsBlank(static_cast<wchar_t>(t[pos]))) ++pos;
    if (pos == end) return true;
    if (t[pos++] != ',') return false;
  }
}

// Hex data holds only ASCII: anything else becomes a byte that no hex
// grammar accepts, so the text costs one byte a character.
void AppendHexText(const std::wstring& s, std::size_t from, std::string& out) {
  for (std::size_t i = from; i < s.size(); ++i) {
    const auto c = static_cast<std::uint32_t>(s[i]);
    out.push_back(c < 0x80 ? static_cast<char>(c) : '\x01');
  }
}

enum class ValueData { Good, Bad, Cut };

// The three forms of value data: a quoted text, "dword:" and up to eight hex
// digits, or "hex:" / "hex(type):" and bytes, from line[pos]; hex data
// continues on the following lines after a trailing backslash, which lines
// consumes whether or not the data parses. Cut when the file ends before the
// value visibly does: a last line without its line end is whole only as a
// closed quote or all eight digits of a dword.
ValueData ParseValueData(const std::wstring& line, std::size_t pos, LineCursor& lines,
                         RegFileValue& value) {
  const ValueData bad = lines.ended ? ValueData::Bad : ValueData::Cut;
  if (pos < line.size() && line[pos] == L'"') {
    // Straight into the registry's bytes: a long text is not held twice.
    if (!ParseQuotedUtf16(line, pos, value.data) || !RestIsBlank(line, pos)) return bad;
    value.type = RegistryTypeString;
    value.data.append(2, '\0');
    return ValueData::Good;
  }
  if (StartsWithNoCase(line, pos, L"dword:")) {
    pos += 6;
    std::uint32_t v = 0;
    int digits = 0;
    while (pos < line.size() && HexDigit(line[pos]) >= 0 && digits <= 8) {
      v = v * 16u + static_cast<std::uint32_t>(HexDigit(line[pos++]));
      ++digits;
    }
    if (digits < 1 || digits > 8 || !RestIsBlank(line, pos)) return bad;
    if (digits < 8 && !lines.ended) return ValueData::Cut;
    value.type = RegistryTypeDword;
    for (int b = 0; b < 4; ++b) value.data.push_back(static_cast<char>((v >> (8 * b)) & 0xFF));
    return ValueData::Good;
  }
  if (!StartsWithNoCase(line, pos, L"hex")) return bad;
  pos += 3;
  DWORD type = RegistryTypeBinary;
  bool typeOk = true;
  if (pos < line.size() && line[pos] == L'(') {
    ++pos;
    std::uint32_t t = 0;
    int digits = 0;
    while (pos < line.size() && HexDigit(line[pos]) >= 0) {
      if (++digits > 8) typeOk = false;
      t = t * 16u + static_cast<std::uint32_t>(HexDigit(line[pos++]));
    }
    if (digits == 0 || pos >= line.size() || line[pos] != L')') typeOk = false;
    ++pos;
    type = t;
  }
  if (pos >= line.size() || line[pos] != L':') typeOk = false;
  ++pos;
  std::string data;
  AppendHexText(line, pos, data);
  std::wstring next;
  bool ranOut = false;
  while (!data.empty() && data.back() == '\\') {
    data.pop_back();
    if (!lines.NextTrimmed(next)) {
      ranOut = true;
      break;
    }
    AppendHexText(next, 0, data);
  }
  // Bytes have no visible end: a hex value is whole only with its line end.
  if (ranOut || !lines.ended) return ValueData::Cut;
  if (!typeOk || !ParseHexBytes(data, value.data)) return ValueData::Bad;
  value.type = type;
  return ValueData::Good;
}

std::wstring NormalisePath(std::wstring path) {
  if (StartsWithNoCase(path, 0, L"hkcu\\") || RegistryNamesEqual(path, L"HKCU")) {
    path = L"HKEY_CURRENT_USER" + path.substr(4);
  }
  while (!path.empty() && path.back() == L'\\') path.pop_back();
  return path;
}

// Names as the registry compares them, for the indexes below.
std::wstring Folded(const std::wstring& name) {
  std::wstring out = name;
  for (wchar_t& c : out) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
  return out;
}

// The file being read, with indexes by folded name so that each key and
// value is found in constant time, whatever the file holds.
struct RegFileBuilder {
  RegFile file;
  std::unordered_map<std::wstring, std::size_t> keyIndex;
  std::vector<std::unordered_map<std::wstring, std::size_t>> valueIndex;

  std::size_t Key(const std::wstring& path) {
    const auto found = keyIndex.emplace(Folded(path), file.keys.size());
    if (found.second) {
      file.keys.push_back({path, {}});
      valueIndex.emplace_back();
    }
    return found.first->second;
  }

  void Store(std::size_t key, RegFileValue value) {
    std::vector<RegFileValue>& values = file.keys[key].values;
    const auto found = valueIndex[key].emplace(Folded(value.name), values.size());
    if (found.second) {
      values.push_back(std::move(value));
    } else {
      values[found.first->second] = std::move(value);
    }
  }
};

int CutShort(std::string& error) {
  error = "the file ends inside a value (cut short?)";
  return 0;
}

}  // namespace

int ReadRegFile(const std::string& bytes, RegFile& file, std::string& error) {
  LineCursor lines = CursorOver(bytes);
  std::wstring line;
  bool found = false;
  while (lines.NextTrimmed(line)) {
    if (line.empty()) continue;
    found = line == Header5 || line == Header4;
    // The old form is the ANSI one, whatever bytes look like UTF-8.
    lines.ansi = line == Header4 && !lines.utf16 && lines.start == 0;
    break;
  }
  if (!found) {
    error = "not a registry export (no \"Windows Registry Editor Version 5.00\" or \"REGEDIT4\" line)";
    return 0;
  }
  // Half a UTF-16 unit at the end: the file was cut.
  if (lines.utf16 && (lines.size - lines.start) % 2 != 0) return CutShort(error);
  RegFileBuilder result;
  constexpr std::size_t NoKey = static_cast<std::size_t>(-1);  // outside a section or in a deletion
  std::size_t key = NoKey;
  while (lines.NextTrimmed(line)) {
    if (line.empty() || line[0] == L';') continue;
    if (line[0] == L'[') {
      key = NoKey;
      const std::size_t close = line.rfind(L']');
      if (close == std::wstring::npos && !lines.ended) return CutShort(error);
      if (close == std::wstring::npos || close < 2 || line[1] == L'-') continue;
      const std::wstring path = NormalisePath(line.substr(1, close - 1));
      if (!path.empty()) key = result.Key(path);
      continue;
    }
    if (line[0] != L'"' && line[0] != L'@') continue;
    RegFileValue value{L"", 0, {}};
    std::size_t pos = 0;
    if (line[0] == L'@') {
      pos = 1;
    } else if (!ParseQuoted(line, pos, value.name)) {
      if (!lines.ended) return CutShort(error);
      continue;
    }
    while (pos < line.size() && IsBlank(line[pos])) ++pos;
    if (pos >= line.size() || line[pos] != L'=') {
      if (!lines.ended) return CutShort(error);
      continue;
    }
    ++pos;
    while (pos < line.size() && IsBlank(line[pos])) ++pos;
    const ValueData data = ParseValueData(line, pos, lines, value);
    if (data == ValueData::Cut) return CutShort(error);
    if (data == ValueData::Good && key != NoKey) result.Store(key, std::move(value));
  }
  file = std::move(result.file);
  return 1;
}

namespace {

std::wstring Quote(const std::wstring& text) {
  std::wstring out = L"\"";
  for (const wchar_t c : text) {
    if (c == L'\\' || c == L'"') out.push_back(L'\\');
    out.push_back(c);
  }
  out.push_back(L'"');
  return out;
}

// A REG_SZ that the quoted form carries exactly: whole units, one final NUL,
// no line breaks.
bool PlainString(const RegFileValue& value, std::wstring& text) {
  const std::string& d = value.data;
  if (value.type != RegistryTypeString || d.size() < 2 || d.size() % 2 != 0) return false;
  if (d[d.size() - 1] != 0 || d[d.size() - 2] != 0) return false;
  const auto* u = reinterpret_cast<const unsigned char*>(d.data());
  for (std::size_t i = 0; i + 2 < d.size(); i += 2) {
    const unsigned unit = u[i] | (static_cast<unsigned>(u[i + 1]) << 8);
    if (unit == 0 || unit == L'\r' || unit == L'\n') return false;
    if (unit >= 0xD800 && unit < 0xE000) return false;  // keep lone surrogates byte-exact
  }
  text = WideFromUtf16Le(u, d.size() - 2);
  return true;
}

std::wstring Hex(unsigned v, int width) {
  static const wchar_t digits[] = L"0123456789abcdef";
  std::wstring out;
  do {
    out.insert(out.begin(), digits[v % 16]);
    v /= 16;
  } while (v != 0 || static_cast<int>(out.size()) < width);
  return out;
}

}  // namespace

std::string WriteRegFile(const RegFile& file) {
  std::wstring text = std::wstring(Header5) + L"\r\n\r\n";
  for (const RegFileKey& key : file.keys) {
    text += L"[" + key.path + L"]\r\n";
    for (const RegFileValue& value : key.values) {
      text += value.name.empty() ? L"@" : Quote(value.name);
      text += L"=";
      std::wstring s;
      if (PlainString(value, s)) {
        text += Quote(s);
      } else if (value.type == RegistryTypeDword && value.data.size() == 4) {
        const auto* u = reinterpret_cast<const unsigned char*>(value.data.data());
        const unsigned v = u[0] | (static_cast<unsigned>(u[1]) << 8) |
                           (static_cast<unsigned>(u[2]) << 16) | (static_cast<unsigned>(u[3]) << 24);
        text += L"dword:" + Hex(v, 8);
      } else {
        text += value.type == RegistryTypeBinary ? std::wstring(L"hex:") : L"hex(" + Hex(value.type, 1) + L"):";
        for (std::size_t b = 0; b < value.data.size(); ++b) {
          if (b > 0) text += L",";
          text += Hex(static_cast<unsigned char>(value.data[b]), 2);
        }
      }
      text += L"\r\n";
    }
    text += L"\r\n";
  }
  return "\xFF\xFE" + Utf16LeFromWide(text);
}
