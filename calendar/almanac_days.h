#pragma once
// The computed days of the seasonal calendar that the month builds share.

// Day of February of the first 午 day.
int FirstHorseDayOfFebruary(int year);

// The July day g of the first 丑 day of the summer 土用 (from 立秋's day).
int FirstOxDayOfSummerDoyo(int year);

// The 戊 day nearest an equinox on `day` of `month` (March or September);
// `laterOnTie` picks the later of two equally near ones.
int ShanichiDay(int year, int month, int day, bool laterOnTie);

// 入梅 and 半夏生: from the solar terms, or the fixed days of the printed almanacs.
int NyubaiDay(int year, bool fromTerms);
int HangeshoDay(int year, bool fromTerms);

// The date on which the days counted from 立春 (立春 = 1) reach `count`;
// 0 when the year lies beyond the day-number range.
int DayFromRisshun(int year, int count, int& outYear, int& outMonth, int& outDay);
