/*
 * Compares FormatInto and FormatIntoV with the C library's vswprintf over integers, text,
 * characters and doubles, and pins down the cases that return -1 instead. Library and Ours send
 * the same format and arguments through the two formatters and turn failure into the same marker
 * text, so a failure on one side only shows as a mismatch. The small-buffer tests check the
 * contract directly: the result is the length without the terminator, and -1 leaves an empty
 * string.
 */
#include "platform/format_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <random>
#include <string>

namespace {

TEST(FormatText, FitsOrLeavesAnEmptyBuffer) {
  wchar_t wide[8];
  // Seven digits and the terminator fill the eight elements exactly.
  EXPECT_EQ(7, FormatInto(wide, 8, L"%d", 1234567));
  EXPECT_EQ(std::wstring(L"1234567"), wide);
  EXPECT_EQ(-1, FormatInto(wide, 8, L"%d", 12345678));  // one too many for the terminator
  EXPECT_EQ(std::wstring(), wide);
  EXPECT_EQ(-1, FormatInto(wide, 8, L"%f", DBL_MAX));
  EXPECT_EQ(std::wstring(), wide);
  char narrow[4];
  EXPECT_EQ(3, FormatInto(narrow, 4, "%s", "abc"));
  EXPECT_EQ(std::string("abc"), narrow);
  // -100 takes four characters and a terminator, one more than the buffer holds.
  EXPECT_EQ(-1, FormatInto(narrow, 4, "%d", -100));
  EXPECT_EQ(std::string(), narrow);
}

// The C library's vswprintf, for comparison.
std::wstring Library(const wchar_t* format, ...) {
  // Room for the longest single %f: a sign, 309 integer digits, the point and six decimals make
  // 317 characters for -DBL_MAX.
  wchar_t buffer[512];
  va_list args;
  va_start(args, format);
  const int n = std::vswprintf(buffer, 512, format, args);
  va_end(args);
  // Past the end, ISO C says -1 and Windows' runtimes the length it needed.
  return n < 0 || n >= 512 ? L"(failed)" : std::wstring(buffer, static_cast<std::size_t>(n));
}

// Needs no upper check on n, unlike Library: FormatIntoV itself reports a result that does not fit
// as -1.
std::wstring Ours(const wchar_t* format, ...) {
  wchar_t buffer[512];
  va_list args;
  va_start(args, format);
  const int n = FormatIntoV(buffer, 512, format, args);
  va_end(args);
  return n < 0 ? L"(failed)" : std::wstring(buffer, static_cast<std::size_t>(n));
}

// Every form the item writes, and their neighbours, as the library writes them.
TEST(FormatText, IntegersTextsAndCharactersAsTheLibrary) {
  // The last value is INT_MIN, written as a subtraction because 2147483648 does not fit an int
  // literal.
  const int ints[] = {0, 1, -1, 7, -7, 42, -42, 99, 100, 12345, -12345, 2147483647, -2147483647 - 1};
  const wchar_t* intFormats[] = {L"%d", L"%02d", L"%5d", L"%-5d|", L"%05d", L"%+d", L"% d", L"%i",
                                 L"%d:%02d", L"%d月%d日("};
  for (const wchar_t* f : intFormats) {
    // The second argument serves the formats with two conversions; the others ignore it, which the
    // standard allows.
    for (int v : ints) EXPECT_EQ(Library(f, v, v), Ours(f, v, v)) << f << ' ' << v;
  }
  // 0x1000000 has seven hex digits, so %06X must widen past its minimum width instead of cutting.
  const unsigned words[] = {0u, 1u, 0xabcdefu, 0xffffffu, 0x1000000u, 0xffffffffu};
  const wchar_t* wordFormats[] = {L"%x", L"%X", L"0x%06X", L"%08x", L"%u", L"%-8X|"};
  for (const wchar_t* f : wordFormats) {
    for (unsigned v : words) EXPECT_EQ(Library(f, v), Ours(f, v)) << f << ' ' << v;
  }
  const long long longs[] = {0, -1, 1989, -9223372036854775807LL - 1, 9223372036854775807LL};
  for (long long v : longs) EXPECT_EQ(Library(L"%ls%lld年", L"平成", v), Ours(L"%ls%lld年", L"平成", v)) << v;
  EXPECT_EQ(Library(L"%llx", 0xfedcba9876543210ULL), Ours(L"%llx", 0xfedcba9876543210ULL));
  EXPECT_EQ(Library(L"%ld", 123456L), Ours(L"%ld", 123456L));
  // %lc reads a wint_t from the variable arguments, so each character is cast to that type before
  // the call.
  EXPECT_EQ(Library(L"%lc%lc%lc", static_cast<wint_t>(L'二'), static_cast<wint_t>(L'十'),
                    static_cast<wint_t>(L'一')),
            Ours(L"%lc%lc%lc", static_cast<wint_t>(L'二'), static_cast<wint_t>(L'十'), static_cast<wint_t>(L'一')));
  EXPECT_EQ(Library(L"%ls・%ls", L"元日", L"振替休日"), Ours(L"%ls・%ls", L"元日", L"振替休日"));
  EXPECT_EQ(Library(L"[%6ls][%-6ls][%ls]", L"ab", L"cd", L""), Ours(L"[%6ls][%-6ls][%ls]", L"ab", L"cd", L""));
  EXPECT_EQ(Library(L"100%% %lc", static_cast<wint_t>(L'x')), Ours(L"100%% %lc", static_cast<wint_t>(L'x')));
}

// What this formatter does not write is refused, never guessed.
TEST(FormatText, RefusesWhatItDoesNotWrite) {
  // Starts non-empty, so the check of the first element below shows that a refusal clears the
  // buffer.
  wchar_t buffer[16] = L"x";
  EXPECT_EQ(-1, FormatInto(buffer, 16, L"%s", "narrow"));
  EXPECT_EQ(L'\0', buffer[0]);
  EXPECT_EQ(-1, FormatInto(buffer, 16, L"%g", 1.5));
  EXPECT_EQ(-1, FormatInto(buffer, 16, L"%.3d", 5));
  EXPECT_EQ(-1, FormatInto(buffer, 16, L"%*d", 3, 5));
  EXPECT_EQ(-1, FormatInto(buffer, 16, L"%ls", static_cast<const wchar_t*>(nullptr)));
  EXPECT_EQ(-1, FormatInto(buffer, 16, L"trailing %"));
  EXPECT_EQ(-1, FormatInto(buffer, 0, L"x"));
}

// %f is exact: the binary value rounded half to even, every digit of the
// integer part. Coordinates, their neighbours, ties, and doubles of every
// magnitude from random bits.
TEST(FormatText, FixedAsTheLibraryOverEveryMagnitude) {
  // Two of the ties: 1/128 is exactly 0.0078125 and rounds down to the even 0.007812, while 3/128
  // is 0.0234375 and rounds up to the even 0.023438.
  std::vector<double> values = {0.0, -0.0, 1.0, -1.0, 35.6895, 139.6917, -33.8688, 151.2093, 90.0, -180.0,
                                0.5, 1.5, 2.5, 0.0000005, 0.0000015, 0.0078125, 1.0 / 128, 3.0 / 128,
                                0.1, 0.2, 0.3, 1e-7, 5e-7, 4.9999999e-7, 999999.9999995, 1e15, 1e16,
                                4503599627370495.5, 4503599627370496.0, 9007199254740993.0, 1e22, 1e23,
                                DBL_MAX, -DBL_MAX, DBL_MIN, DBL_TRUE_MIN, 123456789.123456789};
  // The fixed seed gives the same values on each run, so a mismatch can be reproduced.
  std::mt19937_64 random(24);
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t bits = random();
    double v = 0;
    // Copies the bits unchanged into a double. Random bits can also spell an infinity or a NaN, so
    // only finite results are kept.
    std::memcpy(&v, &bits, sizeof v);
    if (std::isfinite(v)) values.push_back(v);
    // Coordinates with up to eight decimals, where the item's values lie.
    values.push_back(static_cast<double>(static_cast<std::int64_t>(random() % 36000000001ULL) - 18000000000LL) /
                     1e8);
    // Ties at the sixth decimal: odd multiples of 2^-7 and 2^-20.
    values.push_back(static_cast<double>(static_cast<std::int64_t>(random() % 46080) - 23040) / 128.0 + 1.0 / 256);
    values.push_back(static_cast<double>(static_cast<std::int64_t>(random() % 2000001) - 1000000) / 1048576.0);
  }
  for (double v : values) {
    // ASSERT stops at the first mismatch instead of reporting thousands, and hexfloat prints the
    // exact binary value that caused it.
    ASSERT_EQ(Library(L"%f", v), Ours(L"%f", v)) << std::hexfloat << v;
    // Four copies of a value near DBL_MAX pass 512 characters, so both sides then give the failure
    // marker; the digits of such values are compared by the single %f above.
    ASSERT_EQ(Library(L"[%12.3f|%-10.1f|%.0f|%.9f]", v, v, v, v), Ours(L"[%12.3f|%-10.1f|%.0f|%.9f]", v, v, v, v))
        << std::hexfloat << v;
  }
  EXPECT_EQ(Library(L"%f %f", HUGE_VAL, -HUGE_VAL), Ours(L"%f %f", HUGE_VAL, -HUGE_VAL));
  EXPECT_EQ(Library(L"%012.4f|%+f|% f", -3.14159, 2.5, 2.5), Ours(L"%012.4f|%+f|% f", -3.14159, 2.5, 2.5));
}

}  // namespace
