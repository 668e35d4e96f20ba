#include "events/ansi_text.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/utf8.h"

namespace {

// Opened once; the item runs on one thread.
iconv_t Cp932() {
  static iconv_t cd = iconv_open("WCHAR_T", "CP932");
  return cd;
}

// Code page 932 keeps no state from one character to the next, and a lead
// byte before a NUL fails as one at the end does: names ended by NULs
// convert in one pass as each would alone.
void AppendDecoded(const char* bytes, std::size_t size, std::wstring& text) {
  const iconv_t cd = Cp932();
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    for (std::size_t i = 0; i < size; ++i) {
      const auto b = static_cast<unsigned char>(bytes[i]);
      text.push_back(b < 0x80 ? static_cast<wchar_t>(b) : L'\xFFFD');
    }
    return;
  }
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char* in = const_cast<char*>(bytes);
  std::size_t inLeft = size;
  wchar_t chunk[256];
  while (inLeft > 0) {
    char* out = reinterpret_cast<char*>(chunk);
    std::size_t outLeft = sizeof chunk;
    const std::size_t r = iconv(cd, &in, &inLeft, &out, &outLeft);
    text.append(chunk, static_cast<std::size_t>(out - reinterpret_cast<char*>(chunk)) / sizeof(wchar_t));
    if (r != static_cast<std::size_t>(-1)) break;
    if (errno == E2BIG) continue;
    // An undefined or cut-off sequence: one replacement for its lead byte.
    text.push_back(L'\xFFFD');
    ++in;
    --inLeft;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
}

}  // namespace

std::wstring WideFromAnsi(const char* bytes, std::size_t size) {
  std::wstring text;
  AppendDecoded(bytes, size, text);
  return text;
}

void AppendWideNamesFromAnsi(const char* bytes, std::size_t size, std::wstring& out) {
  AppendDecoded(bytes, size, out);
  // A last name the bytes did not end.
  if (size > 0 && bytes[size - 1] != '\0') out.push_back(L'\0');
}

bool AnsiFromWide(const std::wstring& text, std::string& out) {
  static iconv_t cd = iconv_open("CP932", "WCHAR_T");
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  std::string bytes;
  char* in = reinterpret_cast<char*>(const_cast<wchar_t*>(text.data()));
  std::size_t inLeft = text.size() * sizeof(wchar_t);
  char chunk[256];
  while (inLeft > 0) {
    char* o = chunk;
    std::size_t outLeft = sizeof chunk;
    const std::size_t r = iconv(cd, &in, &inLeft, &o, &outLeft);
    bytes.append(chunk, static_cast<std::size_t>(o - chunk));
    if (r == static_cast<std::size_t>(-1) && errno != E2BIG) return false;
  }
  out = std::move(bytes);
  return true;
}
