/*
 * Finds days of the almanac by stepping from a known date to a wanted stem or branch, or by
 * counting from a solar term. Branch and Stem unpack SexagenaryIndex, and a subtraction then gives
 * the distance to the wanted number. DayFromRisshun instead counts in serial days, so its result
 * can fall in another month.
 */
#include "calendar/almanac_days.h"

#include "calendar/day_number.h"
#include "calendar/solar_terms.h"

namespace {

int Branch(int year, int month, int day) { return SexagenaryIndex(year, month, day) % 16; }
int Stem(int year, int month, int day) { return SexagenaryIndex(year, month, day) / 16; }

}  // namespace

int FirstHorseDayOfFebruary(int year) {
  // 午 is branch 6: branch 11 on the 1st gives 7 - 11 + 12 = 8.
  int c = 7 - Branch(year, 2, 1);
  if (c < 1) c += 12;
  return c;
}

int FirstOxDayOfSummerDoyo(int year) {
  int u = SolarTermDay(year, 14) + 12;
  if (year < 2031 && (year - 2010LL) % 4 == 0) u = SolarTermDay(year, 14) + 13;
  const int b = Branch(year, 7, u);
  // 丑 is branch 1, so b = 2 has just missed one and waits 11 days.
  if (b > 1) return u + 13 - b;
  return b == 0 ? u + 1 : u;
}

int ShanichiDay(int year, int month, int day, bool laterOnTie) {
  const int f = Stem(year, month, day);
  // Stem 9 lies five days from a 戊 (stem 4) on both sides.
  if (f == 9 && laterOnTie) return day - f + 14;
  return day - f + 4;
}

int NyubaiDay(int year, bool fromTerms) {
  if (fromTerms) {
    const int n = SolarTermDay(year, 10);
    const int t = Stem(year, 6, n);
    // Strictly after the term: a term day that is itself 壬 (stem 8) gives n + 10.
    return t <= 7 ? n - t + 8 : n - t + 18;
  }
  const long long r = (year - 2008LL) % 4;
  return r == 0 || (year > 2025 && r == 1) ? 10 : 11;
}

int HangeshoDay(int year, bool fromTerms) {
  if (fromTerms) return SolarTermDay(year, 11) - 20;
  const long long r = (year - 2008LL) % 4;
  return r == 0 || (year > 2024 && r == 1) ? 1 : 2;
}

int DayFromRisshun(int year, int count, int& outYear, int& outMonth, int& outDay) {
  const long long first = DayNumberFromDate(year, 2, SolarTermDay(year, 2));
  const long long n = first + count - 1;
  if (first < 1 || n > 2147483647LL) return 0;
  DateFromDayNumber(static_cast<int>(n), outYear, outMonth, outDay);
  return 1;
}
