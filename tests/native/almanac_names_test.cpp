/*
 * Checks the letters and names of weekdays, stems, branches and rokuyo on known dates, outside
 * their index ranges, and back from letter to number. Two helpers turn a civil date into its
 * printed name, so the tests compare text and cover the index calculation as well as the name
 * lookup.
 */
#include "calendar/almanac_names.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "calendar/day_number.h"
#include "calendar/lunar_calendar.h"

namespace {

std::wstring KanshiOf(int year, int month, int day) {
  // The index packs the stem above the low four bits and the branch in them: 乙亥 is stem 1 and
  // branch 11, so 27.
  const int c = SexagenaryIndex(year, month, day);
  return {StemLetter(c / 16), BranchLetter(c % 16)};
}

std::wstring RokuyoOf(int year, int month, int day) {
  NamedDate date = MakeNamedDate(year, month, day);
  // The conversion rewrites date in place, so the month and day used next are lunar.
  EXPECT_TRUE(GregorianToLunar(date));
  return RokuyoName(RokuyoIndex(date.month, date.day));
}

TEST(AlmanacNames, KnownDays) {
  const int newYear = DayNumberFromDate(2026, 1, 1);
  EXPECT_EQ(L'木', WeekdayLetter(WeekdayOfDayNumber(newYear)));
  EXPECT_EQ(L"乙亥", KanshiOf(2026, 1, 1));
  EXPECT_EQ(L"甲子", KanshiOf(2009, 11, 15));
  // Month and day 0 ask for the pair of the year itself.
  EXPECT_EQ(L"庚寅", KanshiOf(2010, 0, 0));
  EXPECT_EQ(L"大安", RokuyoOf(2026, 1, 1));
  EXPECT_EQ(L"先勝", RokuyoOf(2026, 2, 17));  // lunar 1/1
}

TEST(AlmanacNames, EachRokuyoLetterIsPartOfItsName) {
  for (int i = 0; i < RokuyoCount; ++i) {
    const std::wstring name = RokuyoName(i);
    EXPECT_EQ(2u, name.size()) << i;
    EXPECT_NE(std::wstring::npos, name.find(RokuyoLetter(i))) << i;
  }
}

TEST(AlmanacNames, IndexesWrapAround) {
  EXPECT_EQ(L'土', WeekdayLetter(-1));
  EXPECT_EQ(L'日', WeekdayLetter(7));
  EXPECT_EQ(L'癸', StemLetter(-1));
  EXPECT_EQ(L'子', BranchLetter(12));
  EXPECT_STREQ(RokuyoName(0), RokuyoName(6));
  EXPECT_EQ(RokuyoLetter(5), RokuyoLetter(-1));
}

TEST(AlmanacNames, LettersComeBackAsTheirNumbers) {
  for (int i = 0; i < 10; ++i) EXPECT_EQ(i, StemOfLetter(StemLetter(i)));
  for (int i = 0; i < 12; ++i) EXPECT_EQ(i, BranchOfLetter(BranchLetter(i)));
  EXPECT_EQ(-1, StemOfLetter(L'子'));
  EXPECT_EQ(-1, BranchOfLetter(L'甲'));
  EXPECT_EQ(-1, StemOfLetter(L'\0'));
  EXPECT_EQ(-1, BranchOfLetter(L'\0'));
}

}  // namespace
