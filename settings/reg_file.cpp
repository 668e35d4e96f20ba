#include "settings/reg_file.h"

#include <cstddef>
#include <cstdint>
#include <cwctype>
#include <utility>

#include "platform/utf16.h"
#include "platform/utf8.h"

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

std::wstring Trim(const std::wstring& s) {
  std::size_t b = 0;
  std::size_t e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

std::wstring DecodeText(const std::string& bytes) {
  const auto* u = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  if (n >= 2 && u[0] == 0xFF && u[1] == 0xFE) return WideFromUtf16Le(u + 2, n - 2);
  // UTF-16LE without its mark still starts with an ASCII letter and a 0.
  if (n >= 2 && u[0] != 0 && u[1] == 0) return WideFromUtf16Le(u, n);
  if (n >= 3 && u[0] == 0xEF && u[1] == 0xBB && u[2] == 0xBF) return WideFromUtf8(bytes.substr(3));
  return WideFromUtf8(bytes);
}

std::vector<std::wstring> SplitLines(const std::wstring& text) {
  std::vector<std::wstring> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == L'\n') {
      std::size_t end = i;
      if (end > start && text[end - 1] == L'\r') --end;
      lines.push_back(text.substr(start, end - start));
      start = i + 1;
    }
  }
  return lines;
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

// "b0,b1,..." (one or two hex digits each, blanks allowed).
bool ParseHexBytes(const std::wstring& s, std::string& out) {
  out.clear();
  const std::wstring t = Trim(s);
  if (t.empty()) return true;
  std::size_t pos = 0;
  while (true) {
    while (pos < t.size() && IsBlank(t[pos])) ++pos;
    int value = 0;
    int digits = 0;
    while (pos < t.size() && HexDigit(t[pos]) >= 0) {
      if (++digits > 2) return false;
      value = value * 16 + HexDigit(t[pos++]);
    }
    if (digits == 0) return false;
    out.push_back(static_cast<char>(value));
    while (pos < t.size() && IsBlank(t[pos])) ++pos;
    if (pos == t.size()) return true;
    if (t[pos++] != L',') return false;
  }
}

void Store(RegFileKey& key, RegFileValue value) {
  if (RegFileValue* old = FindRegFileValue(key, value.name)) {
    *old = std::move(value);
  } else {
    key.values.push_back(std::move(value));
  }
}

std::wstring NormalisePath(std::wstring path) {
  if (StartsWithNoCase(path, 0, L"hkcu\\") || RegistryNamesEqual(path, L"HKCU")) {
    path = L"HKEY_CURRENT_USER" + path.substr(4);
  }
  while (!path.empty() && path.back() == L'\\') path.pop_back();
  return path;
}

}  // namespace

int ReadRegFile(const std::string& bytes, RegFile& file, std::string& error) {
  const std::vector<std::wstring> lines = SplitLines(DecodeText(bytes));
  std::size_t i = 0;
  while (i < lines.size() && Trim(lines[i]).empty()) ++i;
  if (i == lines.size() || (Trim(lines[i]) != Header5 && Trim(lines[i]) != Header4)) {
    error = "not a registry export (no \"Windows Registry Editor Version 5.00\" or \"REGEDIT4\" line)";
    return 0;
  }
  RegFile result;
  RegFileKey* key = nullptr;  // nullptr outside a section or in a deletion
  for (++i; i < lines.size(); ++i) {
    const std::wstring line = Trim(lines[i]);
    if (line.empty() || line[0] == L';') continue;
    if (line[0] == L'[') {
      key = nullptr;
      const std::size_t close = line.rfind(L']');
      if (close == std::wstring::npos || close < 2 || line[1] == L'-') continue;
      const std::wstring path = NormalisePath(line.substr(1, close - 1));
      if (path.empty()) continue;
      key = FindRegFileKey(result, path);
      if (key == nullptr) {
        result.keys.push_back({path, {}});
        key = &result.keys.back();
      }
      continue;
    }
    if (line[0] != L'"' && line[0] != L'@') continue;
    RegFileValue value{L"", 0, {}};
    std::size_t pos = 0;
    if (line[0] == L'@') {
      pos = 1;
    } else if (!ParseQuoted(line, pos, value.name)) {
      continue;
    }
    while (pos < line.size() && IsBlank(line[pos])) ++pos;
    if (pos >= line.size() || line[pos] != L'=') continue;
    ++pos;
    while (pos < line.size() && IsBlank(line[pos])) ++pos;
    bool ok = false;
    if (pos < line.size() && line[pos] == L'"') {
      std::wstring text;
      if (ParseQuoted(line, pos, text) && RestIsBlank(line, pos)) {
        value.type = 1;
        value.data = Utf16LeFromWide(text);
        value.data.append(2, '\0');
        ok = true;
      }
    } else if (StartsWithNoCase(line, pos, L"dword:")) {
      pos += 6;
      std::uint32_t v = 0;
      int digits = 0;
      while (pos < line.size() && HexDigit(line[pos]) >= 0 && digits <= 8) {
        v = v * 16u + static_cast<std::uint32_t>(HexDigit(line[pos++]));
        ++digits;
      }
      if (digits >= 1 && digits <= 8 && RestIsBlank(line, pos)) {
        value.type = 4;
        for (int b = 0; b < 4; ++b) value.data.push_back(static_cast<char>((v >> (8 * b)) & 0xFF));
        ok = true;
      }
    } else if (StartsWithNoCase(line, pos, L"hex")) {
      // hex:… is REG_BINARY, hex(N):… type N; long data continues on
      // following lines after a trailing backslash.
      pos += 3;
      DWORD type = 3;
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
      std::wstring data = pos < line.size() ? line.substr(pos) : std::wstring();
      while (!data.empty() && data.back() == L'\\') {
        data.pop_back();
        if (i + 1 >= lines.size()) break;
        data += Trim(lines[++i]);
      }
      if (typeOk && ParseHexBytes(data, value.data)) {
        value.type = type;
        ok = true;
      }
    }
    if (ok && key != nullptr) Store(*key, std::move(value));
  }
  file = std::move(result);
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
  if (value.type != 1 || d.size() < 2 || d.size() % 2 != 0) return false;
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
      } else if (value.type == 4 && value.data.size() == 4) {
        const auto* u = reinterpret_cast<const unsigned char*>(value.data.data());
        const unsigned v = u[0] | (static_cast<unsigned>(u[1]) << 8) |
                           (static_cast<unsigned>(u[2]) << 16) | (static_cast<unsigned>(u[3]) << 24);
        text += L"dword:" + Hex(v, 8);
      } else {
        text += value.type == 3 ? std::wstring(L"hex:") : L"hex(" + Hex(value.type, 1) + L"):";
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
