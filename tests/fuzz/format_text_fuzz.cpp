// The item's formatter over arbitrary numbers and the forms it writes: the
// same text as the C library's.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <string>

#include "platform/format_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Eight bytes serve both as the double and as the integer, the ninth picks flags and width, and
  // the tenth picks precision and conversion.
  if (size < 10) return 0;
  double value = 0;
  std::memcpy(&value, data, sizeof value);
  long long whole = 0;
  std::memcpy(&whole, data, sizeof whole);
  static const wchar_t* const Flags[] = {L"", L"-", L"0", L"+", L" ", L"-+", L"0 "};
  const wchar_t* flags = Flags[data[8] % 7];
  // A ninth byte of 38 gives flag 3, "+", and width 5. A tenth byte of 123 gives precision 3 and
  // conversion 2, "llx", which ignores the precision.
  const int width = data[8] / 7 % 20;
  const int precision = data[9] % 10;
  const wchar_t* conversions[] = {L"f", L"lld", L"llx", L"llX", L"llu"};
  const wchar_t* conversion = conversions[data[9] / 10 % 5];
  wchar_t format[32];
  if (conversion[0] == L'f') {
    std::swprintf(format, 32, L"%%%ls%d.%d%ls", flags, width, precision, conversion);
  } else {
    std::swprintf(format, 32, L"%%%ls%d%ls", flags, width, conversion);
  }
  // The longest text fits: the largest double has 309 digits before the point, and a sign, the
  // point and nine decimals make 320.
  wchar_t ours[400];
  wchar_t theirs[400];
  int n = 0;
  int m = 0;
  if (conversion[0] == L'f') {
    n = FormatInto(ours, 400, format, value);
    m = std::swprintf(theirs, 400, format, value);
  } else if (conversion[2] == L'd') {
    n = FormatInto(ours, 400, format, whole);
    m = std::swprintf(theirs, 400, format, whole);
  } else {
    // The unsigned forms take no sign flags.
    if (std::wcschr(flags, L'+') || std::wcschr(flags, L' ')) return 0;
    n = FormatInto(ours, 400, format, static_cast<unsigned long long>(whole));
    m = std::swprintf(theirs, 400, format, static_cast<unsigned long long>(whole));
  }
  if (n != m) __builtin_trap();
  // After a failure the buffers' contents mean nothing, so only the results are compared.
  if (n >= 0 && std::wcscmp(ours, theirs) != 0) __builtin_trap();
  return 0;
}
