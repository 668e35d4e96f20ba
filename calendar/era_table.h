#pragma once
// The Japanese eras since the Gregorian calendar was taken up (1873).

struct Era {
  const wchar_t* name;  // nullptr: no era, the Gregorian year stands
  int firstYear;        // the Gregorian year of the era's first year (元年)
};

// The era in force on that day: 明治 from 1873-01-01 (its sixth year) to 令和.
// A gengo the table does not know (an era yet to come) stands from 1 January
// of gan; a known one is the table's era, whatever gan says.
Era EraOfDay(int year, int month, int day, const wchar_t* gengo, int gan);
