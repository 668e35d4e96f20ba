#pragma once
// The two header texts: the Gregorian date line and the lunar-calendar line.
#include <cstddef>
#include <string>

// 1 and out = n in kanji numerals for 0..99; else 0 and out empty.
// out holds at least 4 wide characters.
int FormatKanjiNumber(wchar_t* out, int n);

struct DateLineText {
  std::wstring full;    // e.g. 平成25年3月5日(火)
  std::wstring prefix;  // the part before the weekday letter, ending in "("
};
// weekday 0 = Sunday .. 6.
DateLineText ComposeDateLine(int year, int month, int day, int weekday);
// The full line alone, and its prefix's length.
std::wstring ComposeDateLine(int year, int month, int day, int weekday, std::size_t& prefixLength);

// The lunar line's fields; an empty one is not shown (the 干支 and the 六曜
// in the 西暦 style; the date and the 六曜 past the lunar table).
struct LunarLineFields {
  std::wstring date;  // e.g. 平成二十五年 睦月十五日
  std::wstring sexagenary;
  std::wstring rokuyo;
};
LunarLineFields ComposeLunarLineFields(int year, int month, int day);
// The first count fields (1 to 3), those not empty, a blank between.
std::wstring JoinLunarLine(const LunarLineFields& fields, int count);
std::wstring ComposeLunarLine(int year, int month, int day);
