#include "resources/string_table.h"

#include "resources/resource_ids.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "tests/native/test_support.h"

namespace {

TEST(StringTable, TextsByNumber) {
  const struct {
    int id;
    const wchar_t* text;
  } cases[] = {
      {1, L"明六ツ"},   {12, L"夕七ツ半"}, {13, L"暮六ツ"}, {24, L"暁七ツ半"},
      {25, L"卯三"},    {37, L"正午"},     {39, L"羊一"},   {61, L"正子"},
      {72, L"卯二"},    {73, L"大安"},     {78, L"仏滅"},   {79, L"睦月"},
      {84, L"水無月"},  {90, L"師走"},     {91, L"零一二三四五六七八九十"},
      {92, L"sorvel 0.21a"},
  };
  for (const auto& c : cases) EXPECT_EQ(std::wstring(c.text), StringResource(c.id)) << c.id;
}

// The names the code uses stand at the first text of their groups.
TEST(StringTable, NamedGroupsStartWhereTheirTextsDo) {
  EXPECT_STREQ(L"明六ツ", StringResource(IDS_TEMPORAL_HALF_FIRST));
  EXPECT_STREQ(L"暁七ツ半", StringResource(IDS_TEMPORAL_HALF_FIRST + 23));
  EXPECT_STREQ(L"卯三", StringResource(IDS_TEMPORAL_QUARTER_FIRST));
  EXPECT_STREQ(L"卯二", StringResource(IDS_TEMPORAL_QUARTER_FIRST + 47));
  EXPECT_STREQ(L"大安", StringResource(IDS_ROKUYO_FIRST));
  EXPECT_STREQ(L"仏滅", StringResource(IDS_ROKUYO_FIRST + 5));
  EXPECT_STREQ(L"睦月", StringResource(IDS_MONTH_NAME_FIRST));
  EXPECT_STREQ(L"師走", StringResource(IDS_MONTH_NAME_FIRST + 11));
  EXPECT_STREQ(L"零一二三四五六七八九十", StringResource(IDS_KANJI_DIGITS));
  EXPECT_STREQ(L"sorvel 0.21a", StringResource(IDS_VERSION));
}

TEST(StringTable, HaIsKatakanaByDayAndKanjiByNight) {
  EXPECT_EQ(std::wstring(L"昼\u30cfツ"), StringResource(9));
  EXPECT_EQ(std::wstring(L"昼\u30cfツ半"), StringResource(10));
  EXPECT_EQ(std::wstring(L"夜\u516bツ"), StringResource(21));
  EXPECT_EQ(std::wstring(L"夜\u516bツ半"), StringResource(22));
}

TEST(StringTable, EveryNumberHasTextAndOthersAreEmpty) {
  for (int id = 1; id <= 92; ++id) {
    const std::wstring text = StringResource(id);
    EXPECT_FALSE(text.empty()) << id;
    EXPECT_EQ(std::wstring::npos, text.find(L'\uFFFD')) << id << " " << U8(text);
  }
  for (int id : {0, -1, 93, 1000, -2147483647 - 1}) EXPECT_STREQ(L"", StringResource(id)) << id;
  // Looked up again, the same decoded text.
  EXPECT_EQ(StringResource(5), StringResource(5));
}

}  // namespace
