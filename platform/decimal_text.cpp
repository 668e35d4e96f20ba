#include "platform/decimal_text.h"

#include <cstring>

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
  // Two digits a step from a table of the hundred pairs: the tool writes six
  // numbers a line for every day it is asked about.
  static constexpr char Pairs[] =
      "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546474849"
      "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";
  // In unsigned arithmetic, so that the most negative value has a magnitude.
  const bool negative = n < 0;
  unsigned long long magnitude =
      negative ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
  // The digits are counted first and written in place from the last, with
  // no buffer to copy from.
  int count = 1;
  for (unsigned long long bound = 10; count < 20 && magnitude >= bound; bound *= 10) ++count;
  if (negative) *out++ = '-';
  for (int pad = width - count - (negative ? 1 : 0); pad > 0; --pad) *out++ = '0';
  char* const end = out + count;
  char* last = end;
  while (magnitude >= 100) {
    const unsigned pair = static_cast<unsigned>(magnitude % 100);
    magnitude /= 100;
    last -= 2;
    std::memcpy(last, Pairs + 2 * pair, 2);
  }
  if (magnitude >= 10) {
    std::memcpy(last - 2, Pairs + 2 * magnitude, 2);
  } else {
    last[-1] = static_cast<char>('0' + magnitude);
  }
  return end;
}
