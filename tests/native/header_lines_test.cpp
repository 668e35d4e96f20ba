/*
 * Checks the text of the item's header: the date line in its year styles, the lunar line with its
 * 干支 and 六曜, and numbers written in kanji. The two Compose functions take a date but read style
 * and era from the global Settings, so each case writes those settings first and then compares the
 * text. The fixture replaces the whole item record before and after each test, which keeps one
 * test's settings from reaching the next.
 */
#include "item/header_lines.h"

#include <gtest/gtest.h>

#include <cwchar>

#include "calendar/lunar_table.h"
#include "item/item_state.h"
#include "settings/settings.h"
#include "tests/native/test_support.h"

namespace {

class HeaderLines : public testing::Test {
 protected:
  // The reset has to come first: it also puts Settings back to its defaults and would undo the era
  // written after it.
  void SetUp() override {
    TheItem = ItemProcess{};
    std::wcscpy(Settings.Gengo, L"平成");
    Settings.Gan = 1989;
  }
  void TearDown() override { TheItem = ItemProcess{}; }
};

std::wstring Kanji(int n) {
  // Filled with x so that leftovers show: a number must bring its own terminator, and a refusal
  // must leave the text empty for the bare "!" to match. The longest results, such as 九十九, use all
  // four elements.
  wchar_t out[4] = {L'x', L'x', L'x', L'x'};
  const int ok = FormatKanjiNumber(out, n);
  return (ok ? L"" : L"!") + std::wstring(out);
}

TEST(KanjiNumber, ZeroToNinetyNineAndOutside) {
  EXPECT_EQ(L"零", Kanji(0));
  EXPECT_EQ(L"九", Kanji(9));
  EXPECT_EQ(L"十", Kanji(10));
  EXPECT_EQ(L"十五", Kanji(15));
  EXPECT_EQ(L"二十", Kanji(20));
  EXPECT_EQ(L"二十三", Kanji(23));
  EXPECT_EQ(L"九十九", Kanji(99));
  EXPECT_EQ(L"!", Kanji(-1));
  EXPECT_EQ(L"!", Kanji(100));
}

// Year 1 shows the era year, 2 the fiscal year, 0 no year and -1 the Gregorian one; 7 gives the
// same line as 2. Fiscal years start in April, so 5 March 2013 is in 平成24年度 and 1 April in 平成25年度.
// 1 February 1989 is in fiscal 1988, which makes era year 1988 - 1989 + 1 = 0, so the line shows
// the Gregorian year.
TEST_F(HeaderLines, DateLineInEveryYearStyle) {
  struct Case {
    int year, y, m, d, weekday;
    const wchar_t* full;
    const wchar_t* prefix;
  } cases[] = {
      {1, 2013, 3, 5, 2, L"平成25年3月5日(火)", L"平成25年3月5日("},
      {2, 2013, 3, 5, 2, L"平成24年度3月5日(火)", L"平成24年度3月5日("},
      {2, 2013, 4, 1, 1, L"平成25年度4月1日(月)", L"平成25年度4月1日("},
      {0, 2013, 3, 5, 2, L"3月5日(火)", L"3月5日("},
      {-1, 2013, 3, 5, 2, L"2013年3月5日(火)", L"2013年3月5日("},
      {2, 1990, 2, 1, 4, L"平成元年度2月1日(木)", L"平成元年度2月1日("},
      {7, 1990, 2, 1, 4, L"平成元年度2月1日(木)", L"平成元年度2月1日("},
      {2, 1989, 2, 1, 3, L"1989年2月1日(水)", L"1989年2月1日("},
      {1, 1989, 2, 1, 3, L"平成元年2月1日(水)", L"平成元年2月1日("},
      {1, 1988, 5, 1, 0, L"昭和63年5月1日(日)", L"昭和63年5月1日("},
  };
  for (const Case& c : cases) {
    Settings.Year = c.year;
    const DateLineText line = ComposeDateLine(c.y, c.m, c.d, c.weekday);
    EXPECT_EQ(c.full, line.full) << U8(c.full);
    EXPECT_EQ(c.prefix, line.prefix) << U8(c.full);
  }
}

TEST_F(HeaderLines, DefaultEraIsReiwa) {
  // Replaces the 平成 set by the fixture. The era year counts from 1, so 2025 is 2025 - 2019 + 1 =
  // 7.
  Settings = DefaultSettings();
  EXPECT_EQ(L"令和元年5月1日(水)", ComposeDateLine(2019, 5, 1, 3).full);
  EXPECT_EQ(L"令和7年1月1日(水)", ComposeDateLine(2025, 1, 1, 3).full);
}

// 2013-02-24 is lunar 1-15 of 2013; 2020-05-25 is leap 4-3 of 2020.
TEST_F(HeaderLines, LunarLineInEveryStyle) {
  // With Shougatsu 0 the first month is 睦月 in styles 0 and 2 and 一月 in 4 and 5; with 1 it is 正月 in
  // styles 0 and 4. The 六曜 follows from lunar month plus day modulo 6, a leap month counting by
  // its own number: 1 + 15 leaves 4, 先負, and 4 + 3 leaves 1, 赤口.
  struct Case {
    int kyear, shougatsu, y, m, d;
    const wchar_t* line;
  } cases[] = {
      {0, 1, 2013, 2, 24, L"正月十五日 辛酉 先負"},
      {4, 1, 2013, 2, 24, L"正月十五日 辛酉 先負"},
      {1, 1, 2013, 2, 24, L"旧暦1月15日 辛酉 先負"},
      {0, 0, 2013, 2, 24, L"睦月十五日 辛酉 先負"},
      {4, 0, 2013, 2, 24, L"一月十五日 辛酉 先負"},
      {2, 0, 2013, 2, 24, L"平成二十五年 睦月十五日 辛酉 先負"},
      {5, 0, 2013, 2, 24, L"平成二十五年 一月十五日 辛酉 先負"},
      {3, 1, 2013, 2, 24, L"平成25年1月15日 辛酉 先負"},
      {-1, 1, 2013, 2, 24, L"旧暦2013年1月15日"},
      {0, 1, 2020, 5, 25, L"閏卯月三日 戊辰 赤口"},
      {3, 1, 2020, 5, 25, L"令和2年閏4月3日 戊辰 赤口"},
  };
  for (const Case& c : cases) {
    Settings.KYear = c.kyear;
    Settings.Shougatsu = c.shougatsu;
    EXPECT_EQ(c.line, ComposeLunarLine(c.y, c.m, c.d)) << U8(c.line);
  }
}

// Each date has the era then in force, whatever era the settings name; a
// name the table lacks is a new era from 1 January of Gan.
TEST_F(HeaderLines, EraOfEachDay) {
  // Several rows sit on both sides of an era change, such as 7 and 8 January 1989. In style 2 the
  // era is that of the day but the number that of the fiscal year, so 31 March 2020 counts from
  // 2019 and is 令和元年度. Days before 1873 keep the Gregorian year.
  const struct {
    const wchar_t* gengo;
    int gan, year, y, m, d;
    const wchar_t* prefix;
  } cases[] = {
      {L"令和", 2019, 1, 2019, 1, 1, L"平成31年1月1日("},
      {L"令和", 2019, 1, 2019, 4, 30, L"平成31年4月30日("},
      {L"令和", 2019, 1, 2019, 5, 1, L"令和元年5月1日("},
      {L"令和", 2019, 1, 2018, 1, 1, L"平成30年1月1日("},
      {L"平成", 1989, 1, 2026, 12, 25, L"令和8年12月25日("},
      {L"平成", 1989, 1, 1989, 1, 7, L"昭和64年1月7日("},
      {L"平成", 1989, 1, 1989, 1, 8, L"平成元年1月8日("},
      {L"平成", 1989, 1, 1926, 12, 24, L"大正15年12月24日("},
      {L"平成", 1989, 1, 1926, 12, 25, L"昭和元年12月25日("},
      {L"平成", 1989, 1, 1912, 7, 29, L"明治45年7月29日("},
      {L"平成", 1989, 1, 1912, 7, 30, L"大正元年7月30日("},
      {L"平成", 1989, 1, 1873, 1, 1, L"明治6年1月1日("},
      {L"平成", 1989, 1, 1872, 12, 31, L"1872年12月31日("},
      {L"令和", 2019, 2, 2019, 3, 31, L"平成30年度3月31日("},
      {L"令和", 2019, 2, 2019, 4, 30, L"平成31年度4月30日("},
      {L"令和", 2019, 2, 2019, 5, 1, L"令和元年度5月1日("},
      {L"令和", 2019, 2, 2020, 3, 31, L"令和元年度3月31日("},
      {L"新元", 2031, 1, 2030, 12, 31, L"令和12年12月31日("},
      {L"新元", 2031, 1, 2031, 1, 1, L"新元元年1月1日("},
      {L"新元", 2031, 2, 2032, 3, 31, L"新元元年度3月31日("},
      {L"", 2031, 1, 2031, 1, 1, L"令和13年1月1日("},
  };
  for (const auto& c : cases) {
    std::wcscpy(Settings.Gengo, c.gengo);
    Settings.Gan = c.gan;
    Settings.Year = c.year;
    // The weekday passed as 0 does not matter here, since the prefix ends at the bracket before
    // the weekday's name.
    EXPECT_EQ(c.prefix, ComposeDateLine(c.y, c.m, c.d, 0).prefix) << U8(c.prefix);
  }
}

TEST_F(HeaderLines, LunarLineEraOfTheDay) {
  Settings.Shougatsu = 0;
  Settings.KYear = 3;
  // Lunar 2019-03-26 and 03-27, the last day of 平成 and the first of 令和.
  EXPECT_EQ(L"平成31年3月26日 丁酉 仏滅", ComposeLunarLine(2019, 4, 30));
  EXPECT_EQ(L"令和元年3月27日 戊戌 大安", ComposeLunarLine(2019, 5, 1));
  // 2019-01-21 is lunar 2018-12-16, 平成30年 by the lunar year.
  EXPECT_EQ(0u, ComposeLunarLine(2019, 1, 21).find(L"平成30年12月16日")) << U8(ComposeLunarLine(2019, 1, 21));
  // A new era named in the settings: its lunar years before Gan have no era year.
  std::wcscpy(Settings.Gengo, L"新元");
  Settings.Gan = 2013;
  Settings.KYear = 2;
  EXPECT_EQ(L"新元元年 睦月十五日 辛酉 先負", ComposeLunarLine(2013, 2, 24));
  // This day is still in lunar 2012, where 2012 - 2013 + 1 is 0, so the line takes the form that
  // KYear -1 gives, without 干支 and 六曜.
  EXPECT_EQ(L"旧暦2012年12月10日", ComposeLunarLine(2013, 1, 21));
}

// Past the table's ends no lunar date and no 六曜 are invented from the
// Gregorian numbers; the 干支 stays in every style that shows it.
TEST_F(HeaderLines, OutsideTheLunarTableOnlyTheSexagenaryNameStays) {
  const struct {
    int y, m, d;
    const wchar_t* sexagenary;
  } days[] = {{LunarLastYear + 1, 1, 1, L"戊申"}, {LunarFirstYear - 1, 12, 31, L"癸酉"}};
  for (const auto& day : days) {
    for (int kyear = -1; kyear <= 5; ++kyear) {
      Settings.KYear = kyear;
      // Style -1 shows no 干支, so nothing is left to write and the line is empty.
      EXPECT_EQ(kyear < 0 ? L"" : day.sexagenary, ComposeLunarLine(day.y, day.m, day.d))
          << day.y << " KYear " << kyear;
    }
  }
  // The table's own ends still convert.
  Settings.KYear = 1;
  // A find result of 0 means the line begins with 旧暦, so a lunar date was composed.
  EXPECT_EQ(0u, ComposeLunarLine(LunarLastYear, 12, 31).find(L"旧暦"));
  EXPECT_EQ(0u, ComposeLunarLine(LunarFirstYear, 1, 31).find(L"旧暦"));
}

}  // namespace
