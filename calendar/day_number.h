#pragma once
// Integer date arithmetic of the proleptic Gregorian calendar.

// Serial day, 0001-01-01 = 1. Month 1..12; the day may run past the month
// (0 is the last day of the previous month). Returns 0 for a month outside
// 1..12 or when the arithmetic would leave the 32-bit range.
int DayNumberFromDate(int year, int month, int day);

// Inverse of DayNumberFromDate for n >= 1. For n < 1 the result is
// 0001-01-01 (year 1, month 1, day 1).
void DateFromDayNumber(int n, int& year, int& month, int& day);

// (year - 2000) * 10000 + month * 100 + day; 0 means no date (beyond 32
// bits there is none to name). Inline: the calendar makes one for every
// event it computes.
inline int DateKey(int year, int month, int day) {
  const long long key = (year - 2000LL) * 10000 + month * 100LL + day;
  return key == static_cast<int>(key) ? static_cast<int>(key) : 0;
}

// The inverse of DateKey. Floored, so that keys before 2000 (negative) come
// back as the dates they were made from: -8769 is 1999-12-31. Month and day
// are 0..99 whatever the key; key 0 gives 2000-00-00.
void SplitDateKey(int key, int& year, int& month, int& day);

// The DateKey of a day number.
int DateKeyOfDay(int dayNumber);
// The day number of a DateKey; false for key 0 or a key that is no real date
// (dayNumber then untouched).
bool DayNumberOfKey(int key, int& dayNumber);

// n mod m in 0..m-1, for m > 0 (the C remainder follows the sign of n).
int FloorMod(long long n, int m);

// 0 = Sunday .. 6 = Saturday, for a day number.
int WeekdayOfDayNumber(int dayNumber);

// Branch (0..11) + 16 * stem (0..9): of the day when month and day are both
// non-zero, else of the year.
int SexagenaryIndex(int year, int month, int day);

bool IsLeapYear(int year);
// Days in month 1..12 of the year; 0 for another month.
int DaysInMonth(int year, int month);
