/*
 * Checks a table that maps the numbers 1 to IDS_VERSION to texts, in wide and UTF-8 form. Named
 * entries are compared with literal texts, then the whole range is walked for holes, decoding
 * damage and differences between the two forms. Lookups hand out pointers, so the last test checks
 * that one outlives later lookups.
 */
#include "resources/string_table.h"

#include "resources/resource_ids.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/native/test_support.h"

namespace {

// The texts the code finds under the names it uses: each group's ends, and
// the temporal hours where day and night turn.
TEST(StringTable, NamedGroupsHoldTheirTexts) {
  // Offsets count from a group's first id: half names run from +0 to +23, with night starting at
  // +12, and quarter names from +0 to +47.
  const struct {
    int id;
    const wchar_t* text;
  } cases[] = {
      {IDS_TEMPORAL_HALF_FIRST, L"明六ツ"},
      {IDS_TEMPORAL_HALF_FIRST + 11, L"夕七ツ半"},
      {IDS_TEMPORAL_HALF_FIRST + 12, L"暮六ツ"},
      {IDS_TEMPORAL_HALF_FIRST + 23, L"暁七ツ半"},
      {IDS_TEMPORAL_QUARTER_FIRST, L"卯三"},
      {IDS_TEMPORAL_QUARTER_FIRST + 12, L"正午"},
      {IDS_TEMPORAL_QUARTER_FIRST + 14, L"羊一"},
      {IDS_TEMPORAL_QUARTER_FIRST + 36, L"正子"},
      {IDS_TEMPORAL_QUARTER_FIRST + 47, L"卯二"},
      {IDS_ROKUYO_FIRST, L"大安"},
      {IDS_ROKUYO_FIRST + 5, L"仏滅"},
      {IDS_MONTH_NAME_FIRST, L"睦月"},
      {IDS_MONTH_NAME_FIRST + 5, L"水無月"},
      {IDS_MONTH_NAME_FIRST + 11, L"師走"},
      {IDS_KANJI_DIGITS, L"零一二三四五六七八九十"},
      {IDS_VERSION, L"sorvel 0.21a"},
  };
  for (const auto& c : cases) EXPECT_EQ(std::wstring(c.text), StringResource(c.id)) << c.id;
}

// The two characters look almost alike, so escapes tell them apart. A night entry sits 12 after
// its day entry: 8 + 12 = 20.
TEST(StringTable, HaIsKatakanaByDayAndKanjiByNight) {
  EXPECT_EQ(std::wstring(L"昼\u30cfツ"), StringResource(IDS_TEMPORAL_HALF_FIRST + 8));
  EXPECT_EQ(std::wstring(L"昼\u30cfツ半"), StringResource(IDS_TEMPORAL_HALF_FIRST + 9));
  EXPECT_EQ(std::wstring(L"夜\u516bツ"), StringResource(IDS_TEMPORAL_HALF_FIRST + 20));
  EXPECT_EQ(std::wstring(L"夜\u516bツ半"), StringResource(IDS_TEMPORAL_HALF_FIRST + 21));
}

TEST(StringTable, EveryNumberHasTextAndOthersAreEmpty) {
  for (int id = 1; id <= IDS_VERSION; ++id) {
    const std::wstring text = StringResource(id);
    EXPECT_FALSE(text.empty()) << id;
    EXPECT_EQ(std::wstring::npos, text.find(L'\uFFFD')) << id << " " << U8(text);
  }
  // The last value is INT_MIN, written as a subtraction because 2147483648 does not fit an int.
  for (int id : {0, -1, IDS_VERSION + 1, 1000, -2147483647 - 1}) {
    EXPECT_STREQ(L"", StringResource(id)) << id;
    EXPECT_STREQ("", StringResourceUtf8(id)) << id;
  }
}

TEST(StringTable, Utf8TextsAreTheDecodedOnes) {
  for (int id = 1; id <= IDS_VERSION; ++id) EXPECT_EQ(U8(StringResource(id)), StringResourceUtf8(id)) << id;
}

TEST(StringTable, ATextStaysValidWhileOthersAreLookedUp) {
  // Callers keep the pointer (the header line holds three at once).
  const wchar_t* rokuyo = StringResource(IDS_ROKUYO_FIRST);
  // If lookups shared one return buffer, this pass would overwrite the text rokuyo points to.
  for (int id = 1; id <= IDS_VERSION; ++id) StringResource(id);
  EXPECT_STREQ(L"大安", rokuyo);
}

}  // namespace
