#pragma once
#include <cstddef>
#include <string>

// Event-file text in the system's ANSI code page (code page 932 here).
// Bytes the code page does not define become replacement characters.
std::wstring WideFromAnsi(const char* bytes, std::size_t size);

// Names, each ended by a NUL byte, decoded onto out as each would be alone,
// each ended by L'\0': a file's names at once, not one conversion a name.
void AppendWideNamesFromAnsi(const char* bytes, std::size_t size, std::wstring& out);

// Text as code page 932 bytes into out. False, out untouched, when a
// character has no code there.
bool AnsiFromWide(const std::wstring& text, std::string& out);
