#pragma once
// The 24 節気 and the 72 候 of a year from the sun's apparent longitude
// (sun/apparent_sun.h), and the 節月 they open. Moments on the UT scale, days
// from J2000.0 (sun/universal_time.h); dates are JST.

// Index 0 is 小寒 (285 degrees), then every 15 degrees to 冬至 (270).
extern const wchar_t* const SekkiNames[24];
// Index 0 is 芹乃栄, 小寒's first 候 (285 degrees), then every 5 degrees to
// 雪下出麦 (280); index 3 * i is 節気 i's first.
extern const wchar_t* const KouNames[72];

// The years these are computed for: the sun's series and the clock's
// correction are trusted a few centuries either side of 2000.
constexpr int SeasonalFirstYear = 1700;
constexpr int SeasonalLastYear = 2300;

// Moment of 候 index (0..71) of the year; 0 outside the years above.
double KouMoment(int year, int index);
// Its JST date as a DateKey; 0 outside the years.
int KouDateKey(int year, int index);

// The 節月 of a JST date: its branch (子 = 0 .. 亥 = 11; 寅 opens at 立春)
// and the DateKey of the 節 day that opened it; -1 outside the years.
int SetsuMonthBranch(int year, int month, int day, int* openedOn = nullptr);
