#pragma once
// Moments on the UT scale as days from J2000.0 (2000-01-01 12:00), and their
// JST (UTC+9) civil dates. UT1 and UTC are taken as one: they stay within a
// second of each other.

// 0:00 JST of the date.
double JstMidnightUt(int year, int month, int day);

struct JstMoment {
  int year, month, day;
  int minute;  // of the JST day, 0..1439, truncated
};

// The JST date and minute of ut; false (out untouched) when the date would
// leave the day-number range.
bool JstMomentOf(double ut, JstMoment& out);

// TT for UT, both days from J2000.0.
double TerrestrialTime(double ut);
