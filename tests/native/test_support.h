#pragma once
#include <cstdint>
#include <string>

#include "platform/utf16.h"
#include "platform/utf8.h"

// Prints wide text as UTF-8 in failure messages.
inline std::string U8(const std::wstring& text) { return Utf8FromWide(text); }

// Registry value data as the store keeps it: a DWORD's four bytes, little
// end first, and a string in UTF-16LE with its terminator.
inline std::string Dword(std::uint32_t v) {
  std::string d;
  for (int b = 0; b < 4; ++b) d.push_back(static_cast<char>((v >> (8 * b)) & 0xFF));
  return d;
}
inline std::string Sz(const std::wstring& text) { return Utf16LeFromWide(text) + std::string(2, '\0'); }
