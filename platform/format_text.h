#pragma once
#include <cstddef>

// swprintf into a fixed buffer, checked: the character count, or -1 with an
// empty buffer when the text does not fit or cannot be formatted (the C
// library leaves such a buffer without a terminator).
int FormatInto(wchar_t* buffer, std::size_t size, const wchar_t* format, ...);
