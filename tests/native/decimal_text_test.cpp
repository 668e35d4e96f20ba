/*
 * Compares AppendDecimal, on wide and narrow strings, and WriteDecimal, on a char buffer, with the
 * C library's zero-padded output. Width is a minimum that includes the minus sign: -7 at width 3
 * is -07, while 123456789 at width 2 keeps all its digits.
 */
#include "platform/decimal_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cwchar>
#include <string>

#include "tests/native/test_support.h"

namespace {

// The formatter must write what swprintf writes, digit for digit.
TEST(DecimalText, WritesWhatSwprintfWrites) {
  // LLONG_MIN has no positive counterpart, so simply negating it would overflow; LLONG_MIN + 1 is
  // the lowest value that can be negated.
  const long long values[] = {0, 1, -1, 7, -7, 9, 10, -10, 59, 99, 100, -100, 2025, 123456789,
                              INT_MAX, INT_MIN, LLONG_MAX, LLONG_MIN, LLONG_MIN + 1};
  for (const long long v : values) {
    // Width 25 exceeds even LLONG_MIN's 20 characters, so every value gets padding there.
    for (const int width : {0, 1, 2, 3, 25}) {
      wchar_t expected[64];
      std::swprintf(expected, 64, L"%0*lld", width, v);
      std::wstring text = L"x";
      AppendDecimal(text, v, width);
      EXPECT_EQ(std::wstring(L"x") + expected, text) << v << " width " << width;
    }
    wchar_t plain[64];
    std::swprintf(plain, 64, L"%lld", v);
    std::wstring text;
    AppendDecimal(text, v);
    EXPECT_EQ(std::wstring(plain), text) << v;
    for (const int width : {0, 2, 4}) {
      char narrow[64];
      std::snprintf(narrow, sizeof narrow, "%0*lld", width, v);
      std::string bytes;
      AppendDecimal(bytes, v, width);
      EXPECT_EQ(std::string(narrow), bytes) << v << " width " << width;
    }
    std::string bytes;
    AppendDecimal(bytes, v);
    EXPECT_EQ(std::to_string(v), bytes) << v;
    char buffer[64];
    for (const int width : {0, 2, 4}) {
      char narrow[64];
      std::snprintf(narrow, sizeof narrow, "%0*lld", width, v);
      EXPECT_EQ(std::string(narrow), std::string(buffer, WriteDecimal(buffer, v, width))) << v;
    }
  }
}

// Every pair of digits in every place a date's numbers take.
TEST(DecimalText, EveryNumberToAHundredThousand) {
  // The buffer keeps bytes from earlier rounds, so the text's end must come from WriteDecimal's
  // result.
  char buffer[64];
  char expected[64];
  for (long long v = -1000; v <= 100000; ++v) {
    for (const int width : {0, 4}) {
      std::snprintf(expected, sizeof expected, "%0*lld", width, v);
      ASSERT_EQ(std::string(expected), std::string(buffer, WriteDecimal(buffer, v, width))) << v;
    }
  }
}

}  // namespace
