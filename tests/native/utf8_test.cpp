/*
 * Checks UTF-8 decoding, validation and encoding against tables of well-formed and malformed
 * input. One table runs from bytes to wide text and also asks IsUtf8 for its verdict; the other
 * runs from wide text to bytes, where the result for surrogates depends on the width of wchar_t.
 */
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::wstring Units(std::initializer_list<unsigned> units) {
  std::wstring text;
  for (unsigned u : units) text.push_back(static_cast<wchar_t>(u));
  return text;
}

// Kept as a string so that an expectation can add up one replacement for each bad byte.
const std::wstring R(1, L'\xFFFD');

// Every byte that is no part of a well-formed sequence becomes one U+FFFD;
// decoding goes on at the next byte.
struct Utf8Case {
  const char* what;
  std::string bytes;
  std::wstring wide;
};

TEST(Utf8, MalformedBytesBecomeReplacements) {
  // Texts with a NUL inside carry their length, as a plain literal would end there. The lone
  // continuation is split in two literals because the b would otherwise be read as another hex
  // digit.
  const Utf8Case cases[] = {
      {"ascii", "abc", L"abc"},
      {"NUL stays", std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
      {"two, three and four bytes", "\xC3\xA9\xE5\x85\x83\xF0\x9F\x8E\x8D", L"é元\U0001F38D"},
      {"overlong two-byte /", "\xC0\xAF", R + R},
      {"overlong two-byte NUL", "\xC0\x80x", R + R + L"x"},
      {"overlong three-byte", "\xE0\x80\xAF", R + R + R},
      {"overlong four-byte", "\xF0\x8F\xBF\xBF", R + R + R + R},
      {"high surrogate", "\xED\xA0\x80", R + R + R},
      {"low surrogate", "\xED\xBF\xBF", R + R + R},
      {"surrogate pair as two sequences", "\xED\xA0\xBD\xED\xBE\x8D", R + R + R + R + R + R},
      {"past U+10FFFF", "\xF4\x90\x80\x80", R + R + R + R},
      {"lead F5", "\xF5\x80\x80\x80", R + R + R + R},
      {"FF and FE", "\xFF\xFE", R + R},
      {"lone continuation", "a\x80" "b", L"a" + R + L"b"},
      {"cut at the end", "a\xE5\x85", L"a" + R + R},
      {"cut before ascii", "\xE5\x85z", R + R + L"z"},
      {"cut four-byte", "\xF0\x9F\x8E", R + R + R},
      {"lead before lead", "\xC3\xC3\xA9", R + L"é"},
  };
  for (const Utf8Case& c : cases) {
    EXPECT_EQ(c.wide, WideFromUtf8(c.bytes)) << c.what;
    // None of the inputs encodes U+FFFD itself, so finding it in the expected text means that the
    // bytes are malformed.
    const bool wellFormed = c.wide.find(L'\xFFFD') == std::wstring::npos;
    EXPECT_EQ(wellFormed, IsUtf8(c.bytes.data(), c.bytes.size())) << c.what;
    // Well-formed text comes back as the same bytes.
    if (wellFormed) {
      EXPECT_EQ(c.bytes, Utf8FromWide(c.wide)) << c.what;
    }
  }
}

TEST(Utf8, WideThatIsNoCharacterBecomesAReplacement) {
  struct Case {
    const char* what;
    std::wstring wide;
    std::string bytes;
  };
  // U+FFFD in UTF-8.
  const std::string r = "\xEF\xBF\xBD";
  const Case cases[] = {
      {"NUL", std::wstring(L"a\0b", 3), std::string("a\0b", 3)},
      {"lone high surrogate", Units({0xD800}), r},
      {"lone low surrogate", Units({0x61, 0xDC00, 0x62}), "a" + r + "b"},
      {"high at the end", Units({0x61, 0xDBFF}), "a" + r},
      {"reversed pair", Units({0xDC00, 0xD800}), r + r},
  };
  for (const Case& c : cases) EXPECT_EQ(c.bytes, Utf8FromWide(c.wide)) << c.what;
  // Only 16-bit wide text pairs surrogates; in 32-bit text each is malformed.
  const std::wstring twoHighs = Units({0xD83C, 0xD83C, 0xDF8D});
  if (sizeof(wchar_t) == 2) {
    // The first high has no low after it and is replaced; the second joins with 0xDF8D to U+1F38D.
    EXPECT_EQ(r + "\xF0\x9F\x8E\x8D", Utf8FromWide(twoHighs));
  } else {
    EXPECT_EQ(r + r + r, Utf8FromWide(twoHighs));
    EXPECT_EQ(r, Utf8FromWide(Units({0x110000})));
    EXPECT_EQ(r + "a", Utf8FromWide(Units({0xFFFFFFFF, 0x61})));
    // The last code point still encodes; 0x110000 above is the first that does not.
    EXPECT_EQ("\xF4\x8F\xBF\xBF", Utf8FromWide(Units({0x10FFFF})));
  }
}

}  // namespace
