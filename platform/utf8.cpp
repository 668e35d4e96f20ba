/*
 * Converts between wide text and UTF-8 and checks UTF-8 for validity. Both conversions go through
 * whole code points, replace what is malformed and carry on, while IsUtf8 stops at the first
 * fault. The decoder and IsUtf8 accept the same sequences by different means: one tests the
 * finished code point, the other narrows the range of the second byte.
 */
#include "platform/utf8.h"

namespace {

void AppendWide(std::wstring& out, char32_t c) {
  if constexpr (sizeof(wchar_t) == 2) {
    if (c >= 0x10000) {
      c -= 0x10000;
      out += static_cast<wchar_t>(0xD800 + (c >> 10));
      out += static_cast<wchar_t>(0xDC00 + (c & 0x3FF));
      return;
    }
  }
  out += static_cast<wchar_t>(c);
}

constexpr char32_t Replacement = 0xFFFD;

}  // namespace

std::string Utf8FromWide(const std::wstring& text) {
  // Written in place, not a byte at a time: at most three bytes a UTF-16
  // unit, four a 32-bit one.
  std::string out(text.size() * (sizeof(wchar_t) == 2 ? 3 : 4), '\0');
  char* o = out.data();
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = static_cast<char32_t>(text[i]);
    if (c < 0x80) {
      *o++ = static_cast<char>(c);
      continue;
    }
    if constexpr (sizeof(wchar_t) == 2) {
      if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size()) {
        char32_t low = static_cast<char32_t>(text[i + 1]);
        if (low >= 0xDC00 && low <= 0xDFFF) {
          // Joined before encoding, so that a pair becomes one four-byte sequence and not two of
          // three bytes.
          c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
          ++i;
        }
      }
    }
    // A surrogate still here had no partner.
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = Replacement;
    // The branches write the lead and middle bytes, and the shared line after them the last:
    // U+20AC becomes E2, 82, then AC.
    if (c < 0x800) {
      *o++ = static_cast<char>(0xC0 | (c >> 6));
    } else if (c < 0x10000) {
      *o++ = static_cast<char>(0xE0 | (c >> 12));
      *o++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    } else {
      *o++ = static_cast<char>(0xF0 | (c >> 18));
      *o++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      *o++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    *o++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  // Cuts off the unused part of the worst-case buffer.
  out.resize(static_cast<std::size_t>(o - out.data()));
  return out;
}

std::wstring WideFromUtf8(const std::string& text) { return WideFromUtf8(text.data(), text.size()); }

std::wstring WideFromUtf8(const char* text, std::size_t n) {
  std::wstring out;
  // Enough for any input: no sequence yields more wide units than it has bytes.
  out.reserve(n);
  std::size_t i = 0;
  while (i < n) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t c = 0;
    if (b0 < 0x80) {
      c = b0;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
      extra = 1;
      c = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
      extra = 2;
      c = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      extra = 3;
      c = b0 & 0x07;
    } else {
      // A continuation byte without a lead, or C0, C1 and F5 to FF, which start no valid sequence.
      AppendWide(out, Replacement);
      ++i;
      continue;
    }
    bool ok = true;
    std::size_t j = i + 1;
    for (int k = 0; ok && k < extra; ++k, ++j) {
      if (j >= n) {
        ok = false;
        break;
      }
      const auto b = static_cast<unsigned char>(text[j]);
      if ((b & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (b & 0x3F);
    }
    // Two-byte forms need no check for overlength, since leads start at C2. E0 80 AF would give
    // 0x2F, below 0x800, and is refused.
    if (ok && ((extra == 2 && c < 0x800) || (extra == 3 && (c < 0x10000 || c > 0x10FFFF)) ||
               (c >= 0xD800 && c <= 0xDFFF))) {
      ok = false;
    }
    if (!ok) {
      AppendWide(out, Replacement);
      // Skips only the lead, so that a valid character right after it is not lost: E2 82 41 gives
      // two replacements and then "A".
      ++i;
      continue;
    }
    AppendWide(out, c);
    i = j;
  }
  return out;
}

bool IsUtf8(const char* bytes, std::size_t size) {
  std::size_t i = 0;
  while (i < size) {
    const auto b0 = static_cast<unsigned char>(bytes[i]);
    if (b0 < 0x80) {
      ++i;
      continue;
    }
    int extra = 0;
    // The range of the second byte, which rules out overlong forms,
    // surrogates and code points past U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
      extra = 1;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
      extra = 2;
      // After E0 a second byte below A0 would give less than 0x800; after ED one above 9F would
      // give a surrogate.
      if (b0 == 0xE0) low = 0xA0;
      if (b0 == 0xED) high = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      extra = 3;
      if (b0 == 0xF0) low = 0x90;
      if (b0 == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    // The sequence needs extra + 1 bytes; this also keeps the reads below inside the buffer.
    if (size - i <= static_cast<std::size_t>(extra)) return false;
    const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
    if (b1 < low || b1 > high) return false;
    for (int k = 2; k <= extra; ++k) {
      if ((static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]) & 0xC0) != 0x80) return false;
    }
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}
