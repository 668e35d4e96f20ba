#pragma once

// A date with a name. The conversions rewrite year, month and day in place;
// a leap lunar month is the negative of the month it follows.
struct NamedDate {
  wchar_t name[260];
  int year;
  int month;
  int day;
};

// A NamedDate holding y-m-d and an empty name. Only the terminator is
// written: the conversions never touch the name, and clearing all 260
// characters would cost more than a conversion.
inline NamedDate MakeNamedDate(int year, int month, int day) {
  NamedDate d;
  d.name[0] = L'\0';
  d.year = year;
  d.month = month;
  d.day = day;
  return d;
}
