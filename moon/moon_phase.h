#pragma once
// The moon's phases from the apparent longitudes of the moon and the sun
// (moon_position.h, apparent_sun.h), as almanacs date them. Moments on the UT
// scale, days from J2000.0 (universal_time.h).

// The moon's apparent longitude less the sun's, 0 <= result < 360.
double Elongation(double ut);

// The moment the elongation reaches 90 * quarter degrees (0 new moon,
// 1 first quarter, 2 full moon, 3 last quarter), the one nearest nearUt
// (within some 10 days).
double PhaseMoment(int quarter, double nearUt);

// The last new moon at or before ut.
double NewMoonBefore(double ut);

// Days from the last new moon to 12:00 JST of the date.
double MoonAgeAtNoon(int year, int month, int day);

// The principal phase whose moment falls on the JST date: its quarter
// (0..3) and its JST minute (truncated); -1 when none does.
int PrincipalPhaseOfDay(int year, int month, int day, int& minute);
