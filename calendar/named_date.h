#pragma once

// A date with a name. The conversions rewrite year, month and day in place;
// a leap lunar month is the negative of the month it follows.
struct NamedDate {
  wchar_t name[260];
  int year;
  int month;
  int day;
};

// A NamedDate holding y-m-d and an empty name.
NamedDate MakeNamedDate(int year, int month, int day);
