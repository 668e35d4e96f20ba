#pragma once
#include <string>

// UTF-8 <-> wide text, for wchar_t of 16 bits (Windows, UTF-16) or 32 bits.
// Malformed input becomes U+FFFD.
std::string Utf8FromWide(const std::wstring& text);
std::wstring WideFromUtf8(const std::string& text);
