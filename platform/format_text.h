#pragma once
#include <cstddef>

// printf into a fixed buffer, checked: the character count, or -1 with an
// empty buffer when the text does not fit or cannot be formatted (the C
// library may leave such a wide buffer without a terminator).
int FormatInto(wchar_t* buffer, std::size_t size, const wchar_t* format, ...);
int FormatInto(char* buffer, std::size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
