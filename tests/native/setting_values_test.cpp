/*
 * Checks the table of stored settings and the helpers that work through it. A name is looked up to
 * give a table entry, and the entry leads to a typed field of a SettingsBlock, which is then set
 * from text and read back as text. Setting from text answers 0 when the text is refused and the
 * field kept, 1 when it is taken, and 2 when the number was moved to the nearest end of its range.
 */
#include "settings/setting_values.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <set>
#include <string>

#include "tests/native/test_support.h"

namespace {

TEST(SettingValues, TableInSaveOrderWithDistinctFields) {
  EXPECT_STREQ(L"DataFolder", SettingValues[0].name);
  EXPECT_STREQ(L"Tap", SettingValues[35].name);
  EXPECT_STREQ(L"CrText", SettingValues[36].name);
  EXPECT_STREQ(L"LDrawToday", SettingValues[54].name);
  SettingsBlock block{};
  // Holds addresses within one block, so two entries that lead to the same field collapse into one
  // and the count falls below 58.
  std::set<const void*> fields;
  std::set<std::wstring> names;
  for (const SettingValue& v : SettingValues) {
    switch (v.kind) {
      case SettingKind::Integer:
      case SettingKind::YearStyle: fields.insert(SettingInt(block, v)); break;
      case SettingKind::Colour: fields.insert(SettingColour(block, v)); break;
      case SettingKind::Coordinate: fields.insert(SettingDouble(block, v)); break;
      case SettingKind::Text: fields.insert(SettingText(block, v)); break;
    }
    names.insert(v.name);
  }
  EXPECT_EQ(58u, fields.size());
  EXPECT_EQ(58u, names.size());
  EXPECT_EQ(SettingKind::YearStyle, FindSettingValue(L"KYear")->kind);
  EXPECT_EQ(SettingKind::Coordinate, FindSettingValue(L"Lng")->kind);
  // The size counts the terminator: 32 leaves room for 31 characters.
  EXPECT_EQ(32, FindSettingValue(L"KFaceName")->textSize);
  EXPECT_EQ(260, FindSettingValue(L"Gengo")->textSize);
  EXPECT_EQ(nullptr, FindSettingValue(L"kyureki"));
}

TEST(SettingValues, Defaults) {
  const SettingsBlock s = DefaultSettings();
  EXPECT_STREQ(L"\\My Documents\\", s.DataFolder);
  EXPECT_STREQ(L"令和", s.Gengo);
  EXPECT_EQ(2019, s.Gan);
  EXPECT_EQ(10, s.Watokei);
  EXPECT_EQ(13, s.ListMonth);
  EXPECT_DOUBLE_EQ(35.68, s.Lat);
  EXPECT_EQ(0x00FD8943u, s.CrSunBarSky);
  EXPECT_EQ(0x00C080FFu, s.CrHol);
  EXPECT_EQ(1, s.ScreenScale);
  EXPECT_EQ(2, s.MarginLeft);
  EXPECT_EQ(0, s.ItemHeight);
}

TEST(SettingValues, SetFromText) {
  // One block serves all the cases in turn: a refused text expects the value left by the case
  // before it, so their order matters.
  SettingsBlock s = DefaultSettings();
  struct Case {
    const wchar_t* name;
    const wchar_t* text;
    int ok;
    const wchar_t* after;
  } cases[] = {
      {L"List", L"-3", 2, L"0"},  // held to the range
      {L"List", L"12", 1, L"12"},
      {L"List", L"3x", 0, L"12"},
      {L"List", L"", 0, L"12"},
      {L"List", L"99999999999", 0, L"12"},  // beyond 32 bits: not stored as written
      {L"List", L"2147483647", 2, L"9999"},
      {L"CrText", L"0x123456", 1, L"0x123456"},
      {L"CrText", L"255", 1, L"0x0000FF"},
      {L"CrText", L"0xZZ", 0, L"0x0000FF"},
      {L"CrText", L"0x100000000", 0, L"0x0000FF"},
      {L"Year", L"-1", 1, L"-1"},
      {L"Year", L"3", 2, L"2"},
      {L"KYear", L"5", 1, L"5"},
      {L"Lat", L"43.5", 1, L"43.500000"},
      {L"Lat", L"nan", 0, L"43.500000"},
      {L"Lat", L"inf", 0, L"43.500000"},
      {L"Lat", L"1e999", 0, L"43.500000"},
      {L"Lat", L"1,5", 0, L"43.500000"},
      {L"Lat", L" 1", 0, L"43.500000"},
      {L"Lat", L"1e308", 2, L"90.000000"},
      {L"Lng", L"-200", 2, L"-180.000000"},
      {L"Gengo", L"平成", 1, L"平成"},
  };
  for (const Case& c : cases) {
    const SettingValue* v = FindSettingValue(c.name);
    ASSERT_NE(nullptr, v);
    EXPECT_EQ(c.ok, SetSettingFromText(s, *v, c.text)) << U8(c.name) << "=" << U8(c.text);
    EXPECT_EQ(std::wstring(c.after), SettingToText(s, *v)) << U8(c.name) << "=" << U8(c.text);
  }
  // A text longer than its field is cut, terminator kept.
  const std::wstring longFace(100, L'x');
  // The cut is not reported: the answer is 1, not the 2 of a number held to its range. Of 100
  // letters, 31 stay in the 32-character field.
  ASSERT_EQ(1, SetSettingFromText(s, *FindSettingValue(L"FaceName"), longFace));
  EXPECT_EQ(31u, std::wcslen(s.FaceName));
  EXPECT_EQ(0, s.CharSet) << "the next field is untouched";
}

}  // namespace
