#pragma once
// A date as the tool writes it: "YYYY-MM-DD", the year at least four digits
// (a minus sign before them when negative).
#include <string>

// Writes the text at out, which has room for 48 bytes; returns its end.
char* WriteDateText(char* out, int year, int month, int day);

// Of a day number, and of a DateKey (its date as SplitDateKey gives it).
std::string DayText(int dayNumber);
std::string KeyText(int key);
