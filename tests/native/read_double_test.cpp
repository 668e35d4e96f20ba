#include "platform/read_double.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <random>
#include <string>
#include <vector>

namespace {

struct Reading {
  std::uint64_t bits;
  long consumed;
};

Reading Of(double v, const wchar_t* text, const wchar_t* end) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  // Every NaN is one NaN to the readers' callers.
  if (std::isnan(v)) bits = 1;
  return {bits, static_cast<long>(end - text)};
}

// The x87 route: the C library's extended reading, rounded to a double.
Reading ByExtended(const wchar_t* text) {
  wchar_t* end = nullptr;
  const long double v = std::wcstold(text, &end);
  return Of(static_cast<double>(v), text, end);
}

Reading Ours(const wchar_t* text) {
  wchar_t* end = nullptr;
  const double v = ReadDoubleViaExtended(text, &end);
  return Of(v, text, end);
}

void ExpectSame(const std::wstring& text) {
  const Reading want = ByExtended(text.c_str());
  const Reading got = Ours(text.c_str());
  ASSERT_EQ(want.bits, got.bits) << std::string(text.begin(), text.end());
  ASSERT_EQ(want.consumed, got.consumed) << std::string(text.begin(), text.end());
#ifdef _WIN32
  // There the C library's wcstod is this route itself.
  wchar_t* end = nullptr;
  const double v = std::wcstod(text.c_str(), &end);
  const Reading library = Of(v, text.c_str(), end);
  ASSERT_EQ(library.bits, got.bits) << std::string(text.begin(), text.end());
  ASSERT_EQ(library.consumed, got.consumed) << std::string(text.begin(), text.end());
#endif
}

std::wstring Widen(const char* text) { return std::wstring(text, text + std::strlen(text)); }

// Texts a person types or a registry holds, and the forms at the grammar's
// edges.
TEST(ReadDouble, TextsAndTheirEnds) {
  const char* texts[] = {
      "35.6895", "139.6917", "-33.8688", "+151.2093", "0", "-0", "0.0", ".5", "5.", ".", "-", "+.", "",
      "  12.5", "\t\n\v\f\r7", "1e3", "1E-3", "1e", "1e+", "1e-x", "2.5e+02x", "12abc", "abc", "1,5", "1.2.3",
      "0x10", "0x1.8p1", "0X.8P-1", "0x", "0xg", "0x.p1", "0x1p", "-0x1.fffffffffffffp1023", "0x1p-1074",
      "0x1p-1075", "0x1.8p-1075", "0x1.0000000000000008p0", "0x1.00000000000008p0", "0x1.000000000000081p0",
      "inf", "-INF", "Infinity", "infinit", "nan", "-NaN", "nan(123)", "nan(", "nan()x",
      "1e308", "1.7976931348623157e308", "1.7976931348623158e308", "1.7976931348623159e308", "2e308",
      "1e-320", "4.9406564584124654e-324", "2.4703282292062327e-324", "2.4703282292062328e-324", "1e-330",
      "1e-5000", "1e5000", "1e99999999999999999999", "1e-99999999999999999999", "0e99999", "00000.000001",
      // 1 + 2^-53 and just above: the extended route rounds twice and lands on 1.
      "1.00000000000000011102230246251565404236316680908203125",
      "1.000000000000000111022302462515654042363166809082031251",
      "1.0000000000000001110223024625156540423631668090820312500000000000000001",
      "9007199254740993", "9007199254740993.0000000001", "18446744073709551616", "18446744073709551615",
      "123456789012345678901234567890", "0.1", "0.2", "0.3", "2.2250738585072011e-308", "2.2250738585072014e-308",
  };
  for (const char* t : texts) ExpectSame(Widen(t));
  // Non-ASCII space and digits.
  ExpectSame(L"\u3000" L"12");
  ExpectSame(L"\u00a0" L"12");
  ExpectSame(L"\uff11\uff12");
  ExpectSame(L"12\uff13");
}

// Random doubles written with many digits, then nudged by a digit far out:
// the texts next to the points where the two roundings part.
TEST(ReadDouble, RandomTextsNearEveryRoundingPoint) {
  std::mt19937_64 random(24);
  char buffer[128];
  for (int i = 0; i < 6000; ++i) {
    const std::uint64_t bits = random();
    double v = 0;
    std::memcpy(&v, &bits, sizeof v);
    if (!std::isfinite(v)) continue;
    const int digits = static_cast<int>(random() % 30) + 1;
    std::snprintf(buffer, sizeof buffer, "%.*e", digits, v);
    ExpectSame(Widen(buffer));
    // Halfway between v and its neighbour, exactly, and a hair either side.
    const double next = std::nextafter(v, HUGE_VAL);
    const long double half = (static_cast<long double>(v) + static_cast<long double>(next)) / 2;
    std::snprintf(buffer, sizeof buffer, "%.40Le", half);
    ExpectSame(Widen(buffer));
    std::string text = buffer;
    const std::size_t e = text.find('e');
    ExpectSame(Widen((text.substr(0, e) + "1" + text.substr(e)).c_str()));
    // Coordinates with up to twelve decimals.
    std::snprintf(buffer, sizeof buffer, "%.*f", static_cast<int>(random() % 13),
                  static_cast<double>(static_cast<std::int64_t>(random() % 360000001) - 180000000) / 1e6);
    ExpectSame(Widen(buffer));
  }
}

// Texts longer than any digit that can decide the rounding: the digits past
// it still count, as one.
TEST(ReadDouble, LongTexts) {
  std::mt19937_64 random(7);
  const std::wstring zeros(1500, L'0');
  const std::wstring halfAboveOne = L"1.00000000000000011102230246251565404236316680908203125";
  // 1 + 2^-53 + 2^-64: the extended format's tie just above the double's;
  // a hair more and both roundings go up.
  const std::wstring extendedTie = L"1.0000000000000001110765125711399292640635394491255283355712890625";
  const std::wstring texts[] = {
      L"1." + zeros + L"1", L"0." + zeros + L"1", L"1" + zeros, L"1" + zeros + L"e-1500", halfAboveOne + zeros,
      halfAboveOne + zeros + L"1", L"0x1." + zeros + L"1p0", L"0x1" + zeros + L"p-6000", extendedTie,
      extendedTie + zeros + L"1", L"0x1.00000000000008008p0", L"0x1.00000000000008008" + zeros + L"1p0",
      // 2^-1075 and 2^-1074 * 1.5 written out, then nudged.
      L"2.4703282292062327208828439643411068618252990130716238221279284125033775363510437593264991818081799618989828234772285886546332835517796989819938739800539093906315035659515570226392290858392449105184435931802849936536152500319370457678249219365623669863658480757001585769269903706311928279558551332927834338409351978015531246597263579574622766465272827220056374006485499977096599470454020828166226237857393450736339007967761930577506740176324673600968951340535537458516661134223766678604162159680461914467291840300530057530849048765391711386591646239524912623653881879636239373280423891018672348497668235089863388587925628302755995657524455507255189313690836254779186948667994968324049705821028513185451396213837722826145437693412532098591327667236328125e-324",
      L"2.4703282292062327208828439643411068618252990130716238221279284125033775363510437593264991818081799618989828234772285886546332835517796989819938739800539093906315035659515570226392290858392449105184435931802849936536152500319370457678249219365623669863658480757001585769269903706311928279558551332927834338409351978015531246597263579574622766465272827220056374006485499977096599470454020828166226237857393450736339007967761930577506740176324673600968951340535537458516661134223766678604162159680461914467291840300530057530849048765391711386591646239524912623653881879636239373280423891018672348497668235089863388587925628302755995657524455507255189313690836254779186948667994968324049705821028513185451396213837722826145437693412532098591327667236328125000000001e-324",
  };
  for (const std::wstring& t : texts) ExpectSame(t);
  for (int i = 0; i < 200; ++i) {
    std::wstring t = L"0.";
    const int length = static_cast<int>(random() % 3000) + 1;
    for (int k = 0; k < length; ++k) t += static_cast<wchar_t>(L'0' + random() % 10);
    t += L"e" + std::to_wstring(static_cast<int>(random() % 700) - 350);
    ExpectSame(t);
  }
}

TEST(ReadDouble, NoEndAskedFor) {
  EXPECT_EQ(2.5, ReadDoubleViaExtended(L"2.5", nullptr));
  EXPECT_EQ(2.5, ReadDouble(L"2.5", nullptr));
}

}  // namespace
