#pragma once
#include "calendar/computed_event.h"

// The 24 solar terms, each a day of a fixed month from a linear formula.
struct SolarTermEntry {
  wchar_t name[3];  // two characters
  int month;
  double base;
  double drift;
};

extern const SolarTermEntry SolarTermTable[24];

// Day of the month (SolarTermTable[index].month) on which term index 0..23 falls.
int SolarTermDay(int year, int index);

// SolarTermDay, and adds the term to out under its DateKey (as 節気).
int AddSolarTerm(int year, int index, ComputedEvents& out);
