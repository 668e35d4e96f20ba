#pragma once
#include <cstdarg>
#include <cstddef>

// printf into a fixed buffer, checked: the character count, or -1 with an
// empty buffer when the text does not fit or cannot be formatted.
// The wide forms are the item's own and write the conversions %d %i %u %x %X
// (flags - 0 + space, a width, l and ll), %f and %.Nf (N up to 9), %lc, %ls
// and %% as the C library does; any other conversion is -1.
int FormatInto(wchar_t* buffer, std::size_t size, const wchar_t* format, ...);
int FormatIntoV(wchar_t* buffer, std::size_t size, const wchar_t* format, va_list args);
// The C library's, for the tool's narrow text.
int FormatInto(char* buffer, std::size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
