#include "platform/decimal_text.h"

namespace {

// The sign, the zeros that make up the width, then the digits, as "%0*lld".
template <typename Text>
void Append(Text& out, long long n, int width) {
  using Char = typename Text::value_type;
  char text[21];
  const char* const end = WriteDecimal(text, n, 0);
  const char* digit = text;
  if (*digit == '-') out += static_cast<Char>(*digit++);
  for (int pad = width - static_cast<int>(end - text); pad > 0; --pad) out += static_cast<Char>('0');
  while (digit < end) out += static_cast<Char>(*digit++);
}

}  // namespace

void AppendDecimal(std::wstring& out, long long n, int width) { Append(out, n, width); }
void AppendDecimal(std::wstring& out, long long n) { Append(out, n, 0); }
void AppendDecimal(std::string& out, long long n, int width) { Append(out, n, width); }
void AppendDecimal(std::string& out, long long n) { Append(out, n, 0); }

char* WriteDecimal(char* out, long long n, int width) {
  // In unsigned arithmetic, so that the most negative value has a magnitude.
  const bool negative = n < 0;
  unsigned long long magnitude =
      negative ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
  char digits[20];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (negative) *out++ = '-';
  for (int pad = width - count - (negative ? 1 : 0); pad > 0; --pad) *out++ = '0';
  while (count > 0) *out++ = digits[--count];
  return out;
}
