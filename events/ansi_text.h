#pragma once
#include <cstddef>
#include <string>

// Event-file text in the system's ANSI code page (code page 932 here).
// Bytes the code page does not define become replacement characters.
std::wstring WideFromAnsi(const char* bytes, std::size_t size);

// Text as code page 932 bytes into out. False, out untouched, when a
// character has no code there.
bool AnsiFromWide(const std::wstring& text, std::string& out);
