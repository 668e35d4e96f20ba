#pragma once
// Integer date arithmetic of the proleptic Gregorian calendar.

// Serial day, 0001-01-01 = 1. Month 1..12; the day may run past the month
// (0 is the last day of the previous month). Returns 0 for a month outside
// 1..12 or when the arithmetic would leave the 32-bit range.
int DayNumberFromDate(int year, int month, int day);

// Inverse of DayNumberFromDate for n >= 1. For n < 1 the result is
// 0001-01-01 (year 1, month 1, day 1).
void DateFromDayNumber(int n, int& year, int& month, int& day);

// (year - 2000) * 10000 + month * 100 + day; 0 means no date.
int DateKey(int year, int month, int day);

// 0 = Sunday .. 6 = Saturday, for a day number.
int WeekdayOfDayNumber(int dayNumber);

// Branch (0..11) + 16 * stem (0..9): of the day when month and day are both
// non-zero, else of the year.
int SexagenaryIndex(int year, int month, int day);

bool IsLeapYear(int year);
// Days in month 1..12 of the year; 0 for another month.
int DaysInMonth(int year, int month);
