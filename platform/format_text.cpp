#include "platform/format_text.h"

#include <cstdarg>
#include <cstdio>
#include <cwchar>

int FormatInto(wchar_t* buffer, std::size_t size, const wchar_t* format, ...) {
  if (size == 0) return -1;
  va_list args;
  va_start(args, format);
  const int n = std::vswprintf(buffer, size, format, args);
  va_end(args);
  if (n < 0 || static_cast<std::size_t>(n) >= size) {
    buffer[0] = L'\0';
    return -1;
  }
  return n;
}

int FormatInto(char* buffer, std::size_t size, const char* format, ...) {
  if (size == 0) return -1;
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(buffer, size, format, args);
  va_end(args);
  if (n < 0 || static_cast<std::size_t>(n) >= size) {
    buffer[0] = '\0';
    return -1;
  }
  return n;
}
