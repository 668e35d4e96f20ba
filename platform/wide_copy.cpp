/*
 * Fills a fixed field, its last place kept for the terminator: capacity 4 holds three characters.
 */
#include "platform/wide_copy.h"

#include <cwchar>

std::size_t CopyWideTruncated(wchar_t* field, std::size_t capacity, const std::wstring& text) {
  const std::size_t n = text.size() < capacity ? text.size() : capacity - 1;
  std::wmemcpy(field, text.data(), n);
  field[n] = L'\0';
  return n;
}
