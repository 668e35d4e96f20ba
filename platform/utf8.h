#pragma once
#include <cstddef>
#include <string>

// UTF-8 <-> wide text, for wchar_t of 16 bits (Windows, UTF-16) or 32 bits.
// Malformed input becomes U+FFFD.
std::string Utf8FromWide(const std::wstring& text);
std::wstring WideFromUtf8(const std::string& text);
// The same over size bytes at text (no copy of them).
std::wstring WideFromUtf8(const char* text, std::size_t size);
// Whether the bytes are well-formed UTF-8 throughout (no overlong forms,
// surrogates or code points past U+10FFFF).
bool IsUtf8(const char* bytes, std::size_t size);
