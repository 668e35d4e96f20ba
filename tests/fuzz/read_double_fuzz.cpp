// The Windows reader of numbers over arbitrary texts: the same value (any NaN
// being one) and the same end as the C library's extended reading rounded to
// a double, which is what Windows' runtime does.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <string>

#include "platform/read_double.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 400) return 0;
  std::wstring text(data, data + size);
  wchar_t* ourEnd = nullptr;
  const double ours = ReadDoubleViaExtended(text.c_str(), &ourEnd);
  wchar_t* theirEnd = nullptr;
  const double theirs = static_cast<double>(std::wcstold(text.c_str(), &theirEnd));
  if (ourEnd != theirEnd) __builtin_trap();
  if (std::isnan(ours) != std::isnan(theirs)) __builtin_trap();
  if (!std::isnan(ours) && std::memcmp(&ours, &theirs, sizeof ours) != 0) __builtin_trap();
  return 0;
}
