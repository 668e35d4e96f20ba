#include <cstdarg>
#include <cstdio>

#include "platform/format_text.h"

// Apart from the wide forms, so that the DLL, which writes no narrow text,
// links no narrow printf.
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
