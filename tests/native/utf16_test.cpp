/*
 * Checks the conversion between wide text and UTF-16, both as units and as little-endian bytes.
 * Expected text is mostly built from bare numbers, so malformed input can be written down, and the
 * width of wchar_t decides which expectation applies.
 */
#include "platform/utf16.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Units = std::vector<std::uint16_t>;

std::wstring Wide(std::initializer_list<unsigned> code) {
  std::wstring text;
  for (unsigned c : code) text.push_back(static_cast<wchar_t>(c));
  return text;
}

// 16-bit wide text holds the units as they are; 32-bit wide text joins
// pairs and turns a lone surrogate into U+FFFD.
TEST(Utf16, MalformedUnitsOnEitherWidth) {
  struct Case {
    const char* what;
    Units units;
    // Compared only where wchar_t has 32 bits; on 16 bits the cast in Wide cuts 0x1F38D to 0xF38D.
    std::wstring wide32;
  };
  const Case cases[] = {
      {"plain", {0x61, 0x5143}, Wide({0x61, 0x5143})},
      {"NUL stays", {0x61, 0x0000, 0x62}, Wide({0x61, 0, 0x62})},
      {"pair", {0xD83C, 0xDF8D}, Wide({0x1F38D})},
      {"highest pair", {0xDBFF, 0xDFFF}, Wide({0x10FFFF})},
      {"lone high", {0xD800, 0x61}, Wide({0xFFFD, 0x61})},
      {"high at the end", {0x61, 0xD800}, Wide({0x61, 0xFFFD})},
      {"lone low", {0xDC00}, Wide({0xFFFD})},
      {"reversed pair", {0xDF8D, 0xD83C}, Wide({0xFFFD, 0xFFFD})},
      {"two highs, then a low", {0xD83C, 0xD83C, 0xDF8D}, Wide({0xFFFD, 0x1F38D})},
  };
  for (const Case& c : cases) {
    const std::wstring wide = WideFromUtf16(c.units.data(), c.units.size());
    if (sizeof(wchar_t) == 2) {
      EXPECT_EQ(std::wstring(c.units.begin(), c.units.end()), wide) << c.what;
      EXPECT_EQ(c.units, Utf16FromWide(wide)) << c.what;
    } else {
      EXPECT_EQ(c.wide32, wide) << c.what;
    }
  }
}

TEST(Utf16, WideThatIsNoCharacterBecomesAReplacement) {
  EXPECT_EQ((Units{0xD83C, 0xDF8D, 0x61}), Utf16FromWide(L"\U0001F38Da"));
  if (sizeof(wchar_t) == 4) {
    EXPECT_EQ((Units{0xFFFD, 0x61}), Utf16FromWide(Wide({0x110000, 0x61})));
    // In 32-bit text the two halves of a pair are not joined: each becomes a replacement of its
    // own.
    EXPECT_EQ((Units{0xFFFD, 0xFFFD}), Utf16FromWide(Wide({0xD800, 0xDC00})));
    // Where wchar_t is signed this value is -1, which a test of the upper bound alone would let
    // through.
    EXPECT_EQ((Units{0xFFFD}), Utf16FromWide(Wide({0xFFFFFFFF})));
  }
}

TEST(Utf16, LittleEndianBytes) {
  const unsigned char bytes[] = {0x61, 0x00, 0x43, 0x51, 0x00, 0x00, 0x3C, 0xD8, 0x8D, 0xDF, 0x7A};
  // The odd last byte is no unit.
  EXPECT_EQ(std::wstring(L"a元") + std::wstring(1, L'\0') + L"\U0001F38D",
            WideFromUtf16Le(bytes, sizeof bytes));
  // Eleven bytes hold five units and one byte over, so the way back yields ten.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes), sizeof bytes - 1),
            Utf16LeFromWide(std::wstring(L"a元") + std::wstring(1, L'\0') + L"\U0001F38D"));
  EXPECT_EQ(L"", WideFromUtf16Le(bytes, 1));
}

}  // namespace
