#include "platform/decimal_text.h"

void AppendDecimal(std::wstring& out, long long n, int width) {
  // In unsigned arithmetic, so that the most negative value has a magnitude.
  const bool negative = n < 0;
  unsigned long long magnitude =
      negative ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
  wchar_t digits[20];
  int count = 0;
  do {
    digits[count++] = static_cast<wchar_t>(L'0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (negative) out += L'-';
  for (int pad = width - count - (negative ? 1 : 0); pad > 0; --pad) out += L'0';
  while (count > 0) out += digits[--count];
}

void AppendDecimal(std::wstring& out, long long n) { AppendDecimal(out, n, 0); }
