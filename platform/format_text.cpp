#include "platform/format_text.h"

#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <cwchar>

// The item's own formatter for the conversions it writes: with the C
// library's, the DLL carries a whole printf of some 30 KB for its few numbers.
// It writes what the C library's vswprintf writes, character for character.

namespace {

__extension__ typedef unsigned __int128 Wide;

// Output into the caller's buffer; past its end only counted.
struct Sink {
  wchar_t* buffer;
  std::size_t size;
  std::size_t used;
};

void Put(Sink& out, wchar_t c) {
  if (out.used < out.size) out.buffer[out.used] = c;
  ++out.used;
}

void PutRepeated(Sink& out, wchar_t c, int count) {
  for (; count > 0; --count) Put(out, c);
}

struct FieldFormat {
  bool left = false;   // '-'
  bool zero = false;   // '0'
  bool plus = false;   // '+'
  bool space = false;  // ' '
  int width = 0;
  int precision = -1;
};

// text[0..length) padded to the width; zeros go after the sign (a text
// that starts with '-', '+' or ' ' and has signedText set).
void PutField(Sink& out, const FieldFormat& field, const wchar_t* text, int length, bool signedText) {
  const int pad = field.width > length ? field.width - length : 0;
  if (field.left) {
    for (int i = 0; i < length; ++i) Put(out, text[i]);
    PutRepeated(out, L' ', pad);
    return;
  }
  if (field.zero) {
    int i = 0;
    if (signedText && length > 0 && (text[0] == L'-' || text[0] == L'+' || text[0] == L' ')) Put(out, text[i++]);
    PutRepeated(out, L'0', pad);
    for (; i < length; ++i) Put(out, text[i]);
    return;
  }
  PutRepeated(out, L' ', pad);
  for (int i = 0; i < length; ++i) Put(out, text[i]);
}

wchar_t SignOf(const FieldFormat& field, bool negative) {
  return negative ? L'-' : field.plus ? L'+' : field.space ? L' ' : L'\0';
}

void PutInteger(Sink& out, const FieldFormat& field, unsigned long long magnitude, bool negative, unsigned base,
                bool upper) {
  wchar_t text[24];
  wchar_t* end = text + sizeof text / sizeof text[0];
  wchar_t* p = end;
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  do {
    *--p = static_cast<wchar_t>(digits[magnitude % base]);
    magnitude /= base;
  } while (magnitude != 0);
  const wchar_t sign = SignOf(field, negative);
  if (sign != L'\0') *--p = sign;
  PutField(out, field, p, static_cast<int>(end - p), true);
}

// A decimal number as base-1e9 limbs, least significant first; big enough
// for the integer part of the largest double (309 digits).
struct Decimal {
  std::uint32_t limb[36];
  int count;
};

void MultiplyByPowerOfTwo(Decimal& d, int exponent) {
  while (exponent > 0) {
    const int step = exponent < 29 ? exponent : 29;
    exponent -= step;
    std::uint64_t carry = 0;
    for (int i = 0; i < d.count; ++i) {
      const std::uint64_t v = (static_cast<std::uint64_t>(d.limb[i]) << step) + carry;
      d.limb[i] = static_cast<std::uint32_t>(v % 1000000000u);
      carry = v / 1000000000u;
    }
    while (carry != 0) {
      d.limb[d.count++] = static_cast<std::uint32_t>(carry % 1000000000u);
      carry /= 1000000000u;
    }
  }
}

// The digits of d, most significant first, without leading zeros.
int DecimalDigits(const Decimal& d, wchar_t* text) {
  int n = 0;
  for (int i = d.count - 1; i >= 0; --i) {
    std::uint32_t v = d.limb[i];
    wchar_t group[9];
    for (int k = 8; k >= 0; --k) {
      group[k] = static_cast<wchar_t>(L'0' + v % 10);
      v /= 10;
    }
    int k = 0;
    if (n == 0) {
      while (k < 8 && group[k] == L'0') ++k;
    }
    for (; k < 9; ++k) text[n++] = group[k];
  }
  return n;
}

// "%.Nf" of a finite double, exactly: the binary value rounded to N
// decimals, half to even.
int FixedDigits(double value, int precision, wchar_t* text) {
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(value), &exponent);
  // value = mantissa * 2^(exponent - 53), the mantissa an integer below 2^53.
  const std::uint64_t mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  const int shift = 53 - exponent;
  int n = 0;
  if (shift <= 0) {
    Decimal d{};
    d.limb[0] = static_cast<std::uint32_t>(mantissa % 1000000000u);
    d.limb[1] = static_cast<std::uint32_t>(mantissa / 1000000000u);
    d.count = d.limb[1] != 0 ? 2 : 1;
    MultiplyByPowerOfTwo(d, -shift);
    n = DecimalDigits(d, text);
    if (precision > 0) text[n++] = L'.';
    for (int i = 0; i < precision; ++i) text[n++] = L'0';
    return n;
  }
  Wide scale = 1;
  for (int i = 0; i < precision; ++i) scale *= 10;
  // At most 2^53 * 10^9 < 2^83.
  const Wide scaled = static_cast<Wide>(mantissa) * scale;
  Wide units = 0;
  if (shift < 128) {
    units = scaled >> shift;
    const Wide rest = scaled - (units << shift);
    const Wide half = static_cast<Wide>(1) << (shift - 1);
    if (rest > half || (rest == half && (units & 1) != 0)) ++units;
  }
  // Below 2^53 + 1.
  std::uint64_t whole = static_cast<std::uint64_t>(units / scale);
  Wide part = units % scale;
  wchar_t digits[24];
  int count = 0;
  do {
    digits[count++] = static_cast<wchar_t>(L'0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  while (count > 0) text[n++] = digits[--count];
  if (precision > 0) {
    text[n++] = L'.';
    for (int i = precision - 1; i >= 0; --i) {
      text[n + i] = static_cast<wchar_t>(L'0' + static_cast<int>(part % 10));
      part /= 10;
    }
    n += precision;
  }
  return n;
}

void PutFixed(Sink& out, const FieldFormat& field, double value) {
  // A sign, 309 digits, the point and the decimals.
  wchar_t text[340];
  int n = 0;
  const wchar_t sign = SignOf(field, std::signbit(value));
  if (sign != L'\0') text[n++] = sign;
  if (std::isnan(value) || std::isinf(value)) {
    const wchar_t* word = std::isnan(value) ? L"nan" : L"inf";
    for (int i = 0; i < 3; ++i) text[n++] = word[i];
    FieldFormat plain = field;
    plain.zero = false;
    PutField(out, plain, text, n, true);
    return;
  }
  n += FixedDigits(value, field.precision < 0 ? 6 : field.precision, text + n);
  PutField(out, field, text, n, true);
}

// The length of the output, or -1 for a conversion this formatter does not
// write.
long long Format(Sink& out, const wchar_t* format, va_list args) {
  for (const wchar_t* p = format; *p != L'\0'; ++p) {
    if (*p != L'%') {
      Put(out, *p);
      continue;
    }
    ++p;
    FieldFormat field;
    for (;; ++p) {
      if (*p == L'-') field.left = true;
      else if (*p == L'0') field.zero = true;
      else if (*p == L'+') field.plus = true;
      else if (*p == L' ') field.space = true;
      else break;
    }
    for (; *p >= L'0' && *p <= L'9'; ++p) {
      if (field.width > 9999) return -1;
      field.width = field.width * 10 + (*p - L'0');
    }
    if (*p == L'.') {
      field.precision = 0;
      for (++p; *p >= L'0' && *p <= L'9'; ++p) {
        if (field.precision > 99) return -1;
        field.precision = field.precision * 10 + (*p - L'0');
      }
    }
    int longs = 0;
    for (; *p == L'l'; ++p) ++longs;
    if (longs > 2) return -1;
    if (field.left) field.zero = false;
    const wchar_t conversion = *p;
    if (conversion == L'f') {
      if (longs != 0 || field.precision > 9) return -1;
      PutFixed(out, field, va_arg(args, double));
      continue;
    }
    // Integers with a precision, and anything else, are not written here.
    if (field.precision >= 0) return -1;
    switch (conversion) {
      case L'%':
        if (longs != 0 || field.width != 0) return -1;
        Put(out, L'%');
        break;
      case L'd':
      case L'i': {
        const long long v = longs == 2 ? va_arg(args, long long)
                            : longs == 1 ? va_arg(args, long)
                                         : va_arg(args, int);
        const unsigned long long magnitude =
            v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
        PutInteger(out, field, magnitude, v < 0, 10, false);
        break;
      }
      case L'u':
      case L'x':
      case L'X': {
        if (field.plus || field.space) return -1;
        const unsigned long long v = longs == 2 ? va_arg(args, unsigned long long)
                                     : longs == 1 ? va_arg(args, unsigned long)
                                                  : va_arg(args, unsigned);
        PutInteger(out, field, v, false, conversion == L'u' ? 10 : 16, conversion == L'X');
        break;
      }
      case L'c': {
        // Only the wide forms: a plain %c or %s in a wide format means a
        // narrow argument in ISO C and a wide one in Microsoft's library.
        if (longs != 1 || field.zero) return -1;
        // A wint_t narrower than int (Windows) arrives as an int.
        using Promoted = decltype(+wint_t{});
        const wchar_t c = static_cast<wchar_t>(va_arg(args, Promoted));
        PutField(out, field, &c, 1, false);
        break;
      }
      case L's': {
        if (longs != 1 || field.zero) return -1;
        const wchar_t* s = va_arg(args, const wchar_t*);
        if (s == nullptr) return -1;
        const std::size_t length = std::wcslen(s);
        if (length > 0x7fffffff) return -1;
        PutField(out, field, s, static_cast<int>(length), false);
        break;
      }
      default:
        return -1;
    }
  }
  return static_cast<long long>(out.used);
}

}  // namespace

int FormatIntoV(wchar_t* buffer, std::size_t size, const wchar_t* format, va_list args) {
  if (size == 0) return -1;
  Sink out{buffer, size, 0};
  const long long n = Format(out, format, args);
  if (n < 0 || static_cast<unsigned long long>(n) >= size) {
    buffer[0] = L'\0';
    return -1;
  }
  buffer[n] = L'\0';
  return static_cast<int>(n);
}

int FormatInto(wchar_t* buffer, std::size_t size, const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  const int n = FormatIntoV(buffer, size, format, args);
  va_end(args);
  return n;
}
