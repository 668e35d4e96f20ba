#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Wide text <-> UTF-16 code units (what the registry and .reg files hold),
// for wchar_t of 16 bits (units as they are) or 32 bits (surrogate pairs
// joined; a lone surrogate becomes U+FFFD).
std::wstring WideFromUtf16(const std::uint16_t* units, std::size_t count);
std::vector<std::uint16_t> Utf16FromWide(const std::wstring& text);

// The same through little-endian bytes; an odd last byte is ignored.
std::wstring WideFromUtf16Le(const unsigned char* bytes, std::size_t size);
std::string Utf16LeFromWide(const std::wstring& text);
