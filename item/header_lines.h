#pragma once
// The two header texts: the Gregorian date line and the lunar-calendar line.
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

std::wstring ComposeLunarLine(int year, int month, int day);
