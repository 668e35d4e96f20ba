#include "platform/read_double.h"

#include <cmath>
#include <cstdint>
#include <cwchar>
#include <limits>
#include <vector>

namespace {

__extension__ typedef unsigned __int128 Wide;

// An unsigned integer of any size, 32-bit limbs, least significant first,
// no zero limbs on top.
using Big = std::vector<std::uint32_t>;

void Trim(Big& a) {
  while (!a.empty() && a.back() == 0) a.pop_back();
}

void MultiplyAdd(Big& a, std::uint32_t factor, std::uint32_t add) {
  std::uint64_t carry = add;
  for (std::uint32_t& limb : a) {
    const std::uint64_t v = static_cast<std::uint64_t>(limb) * factor + carry;
    limb = static_cast<std::uint32_t>(v);
    carry = v >> 32;
  }
  if (carry != 0) a.push_back(static_cast<std::uint32_t>(carry));
}

Big ShiftedLeft(const Big& a, int bits) {
  if (a.empty()) return a;
  const int limbs = bits / 32;
  const int rest = bits % 32;
  Big out(static_cast<std::size_t>(limbs), 0);
  std::uint32_t carry = 0;
  for (std::uint32_t limb : a) {
    out.push_back(rest == 0 ? limb : (limb << rest) | carry);
    carry = rest == 0 ? 0 : limb >> (32 - rest);
  }
  if (carry != 0) out.push_back(carry);
  return out;
}

void ShiftRightOne(Big& a) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    a[i] = (a[i] >> 1) | (i + 1 < a.size() ? a[i + 1] << 31 : 0u);
  }
  Trim(a);
}

int BitLength(const Big& a) {
  if (a.empty()) return 0;
  int bits = static_cast<int>(a.size() - 1) * 32;
  for (std::uint32_t top = a.back(); top != 0; top >>= 1) ++bits;
  return bits;
}

int Compare(const Big& a, const Big& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (std::size_t i = a.size(); i-- > 0;) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}

// a -= b, where a >= b.
void Subtract(Big& a, const Big& b) {
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    std::int64_t v = static_cast<std::int64_t>(a[i]) - borrow - (i < b.size() ? static_cast<std::int64_t>(b[i]) : 0);
    borrow = v < 0 ? 1 : 0;
    if (v < 0) v += std::int64_t{1} << 32;
    a[i] = static_cast<std::uint32_t>(v);
  }
  Trim(a);
}

// value * 2^exponent rounded to the 64 bits of the extended format, then to
// a double, each time to nearest, ties to even. The value is n / m, n > 0.
double RoundTwice(const Big& n, const Big& m, long long binaryExponent) {
  // A quotient of 64 bits: n * 2^-shift / m in [2^63, 2^64).
  long long shift = BitLength(n) - BitLength(m) - 64;
  std::uint64_t q = 0;
  bool above = false;  // remainder more than half the divisor
  bool half = false;   // exactly half
  for (int attempt = 0; attempt < 2; ++attempt) {
    Big num = shift < 0 ? ShiftedLeft(n, static_cast<int>(-shift)) : n;
    const Big den = shift > 0 ? ShiftedLeft(m, static_cast<int>(shift)) : m;
    // Bit by bit, the divisor shifted down a place each step.
    Big part = ShiftedLeft(den, 65);
    Wide quotient = 0;
    for (int bit = 65; bit >= 0; --bit) {
      if (Compare(num, part) >= 0) {
        Subtract(num, part);
        quotient |= static_cast<Wide>(1) << bit;
      }
      ShiftRightOne(part);
    }
    if (quotient >> 64 != 0) {
      ++shift;
      continue;
    }
    q = static_cast<std::uint64_t>(quotient);
    const int c = Compare(ShiftedLeft(num, 1), den);
    above = c > 0;
    half = c == 0;
    break;
  }
  long long exponent = shift + binaryExponent;
  if (above || (half && (q & 1) != 0)) {
    if (++q == 0) {
      q = std::uint64_t{1} << 63;
      ++exponent;
    }
  }
  // q * 2^exponent. A double keeps the bits from 2^-1074 up and 53 of them.
  const long long top = exponent + 63;
  if (top > 1023) return std::numeric_limits<double>::infinity();
  long long drop = -1074 - exponent;
  if (drop < 11) drop = 11;
  if (drop > 100) return 0.0;
  const Wide wide = q;
  Wide kept = wide >> drop;
  const Wide rest = wide - (kept << drop);
  const Wide halfUnit = static_cast<Wide>(1) << (drop - 1);
  if (rest > halfUnit || (rest == halfUnit && (kept & 1) != 0)) ++kept;
  return std::ldexp(static_cast<double>(static_cast<std::uint64_t>(kept)), static_cast<int>(exponent + drop));
}

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

int HexValue(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return -1;
}

// Case-insensitive ASCII prefix.
bool StartsWith(const wchar_t* p, const char* word) {
  for (; *word != '\0'; ++p, ++word) {
    const wchar_t c = (*p >= L'A' && *p <= L'Z') ? static_cast<wchar_t>(*p - L'A' + L'a') : *p;
    if (c != static_cast<wchar_t>(*word)) return false;
  }
  return true;
}

// An exponent's digits, held within bounds that no finite text reaches.
const wchar_t* ReadExponent(const wchar_t* p, long long& exponent) {
  bool negative = false;
  const wchar_t* q = p;
  if (*q == L'+' || *q == L'-') negative = *q++ == L'-';
  if (!IsDigit(*q)) return p;
  long long v = 0;
  for (; IsDigit(*q); ++q) {
    if (v < 100000000) v = v * 10 + (*q - L'0');
  }
  exponent = negative ? -v : v;
  return q;
}

struct Mantissa {
  Big digits;
  int base = 10;
  int limit = 0;  // significant digits held at most
  int kept = 0;
  bool sticky = false;
  long long exponent = 0;  // of the base

  void Add(int value, bool fraction) {
    if (kept >= limit) {
      if (value != 0) sticky = true;
      if (!fraction) ++exponent;
      return;
    }
    if (fraction) --exponent;
    if (value == 0 && kept == 0) return;  // a leading zero
    MultiplyAdd(digits, static_cast<std::uint32_t>(base), static_cast<std::uint32_t>(value));
    ++kept;
  }
  void Finish() {
    if (!sticky) return;
    MultiplyAdd(digits, static_cast<std::uint32_t>(base), 1);
    --exponent;
  }
};

}  // namespace

double ReadDoubleViaExtended(const wchar_t* text, wchar_t** end) {
  const wchar_t* p = text;
  // The C locale's spaces only: Windows' reader takes the text as bytes.
  while (*p == L' ' || (*p >= L'\t' && *p <= L'\r')) ++p;
  bool negative = false;
  if (*p == L'+' || *p == L'-') negative = *p++ == L'-';
  const double sign = negative ? -1.0 : 1.0;
  auto done = [&](const wchar_t* at, double v) {
    if (end != nullptr) *end = const_cast<wchar_t*>(at);
    return v;
  };
  if (StartsWith(p, "inf")) {
    p += StartsWith(p, "infinity") ? 8 : 3;
    return done(p, sign * std::numeric_limits<double>::infinity());
  }
  if (StartsWith(p, "nan")) {
    p += 3;
    if (*p == L'(') {
      const wchar_t* q = p + 1;
      while (IsDigit(*q) || HexValue(*q) >= 0 || (*q >= L'a' && *q <= L'z') || (*q >= L'A' && *q <= L'Z') ||
             *q == L'_') {
        ++q;
      }
      if (*q == L')') p = q + 1;
    }
    return done(p, std::copysign(std::numeric_limits<double>::quiet_NaN(), sign));
  }
  // The digits past those that can decide a rounding are folded into one
  // sticky digit: no point where the extended format's rounding turns, in a
  // double's range, has more than some 1,000 significant decimal digits (or
  // 18 hexadecimal ones), and a long text then costs no more than a short.
  Mantissa m;
  bool any = false;
  if (p[0] == L'0' && (p[1] == L'x' || p[1] == L'X') &&
      (HexValue(p[2]) >= 0 || (p[2] == L'.' && HexValue(p[3]) >= 0))) {
    m.base = 16;
    m.limit = 40;
    p += 2;
    for (; HexValue(*p) >= 0; ++p) m.Add(HexValue(*p), false);
    if (*p == L'.') {
      for (++p; HexValue(*p) >= 0; ++p) m.Add(HexValue(*p), true);
    }
    any = true;
    m.Finish();
    m.exponent *= 4;
    if (*p == L'p' || *p == L'P') {
      long long e = 0;
      const wchar_t* after = ReadExponent(p + 1, e);
      if (after != p + 1) {
        m.exponent += e;
        p = after;
      }
    }
  } else {
    m.base = 10;
    m.limit = 1100;
    for (; IsDigit(*p); ++p) {
      m.Add(*p - L'0', false);
      any = true;
    }
    if (*p == L'.') {
      const wchar_t* q = p + 1;
      for (; IsDigit(*q); ++q) {
        m.Add(*q - L'0', true);
        any = true;
      }
      if (any) p = q;
    }
    m.Finish();
    if (any && (*p == L'e' || *p == L'E')) {
      long long e = 0;
      const wchar_t* after = ReadExponent(p + 1, e);
      if (after != p + 1) {
        m.exponent += e;
        p = after;
      }
    }
  }
  if (!any) return done(text, 0.0);
  Big& digits = m.digits;
  const long long exponent = m.exponent;
  const bool hex = m.base == 16;
  Trim(digits);
  if (digits.empty()) return done(p, sign * 0.0);
  if (hex) return done(p, sign * RoundTwice(digits, Big{1}, exponent));
  // Far enough out, a double is infinite or zero whatever the digits.
  const long long order = static_cast<long long>(BitLength(digits)) * 3 / 10 + exponent;
  if (order > 400) return done(p, sign * std::numeric_limits<double>::infinity());
  if (order < -400) return done(p, sign * 0.0);
  if (exponent >= 0) {
    for (long long i = 0; i < exponent; ++i) MultiplyAdd(digits, 10, 0);
    return done(p, sign * RoundTwice(digits, Big{1}, 0));
  }
  Big scale{1};
  for (long long i = 0; i < -exponent; ++i) MultiplyAdd(scale, 10, 0);
  return done(p, sign * RoundTwice(digits, scale, 0));
}

double ReadDouble(const wchar_t* text, wchar_t** end) {
#ifdef _WIN32
  return ReadDoubleViaExtended(text, end);
#else
  return std::wcstod(text, end);
#endif
}
