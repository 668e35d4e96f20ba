/*
 * Finds the day of the month of a solar term as a base plus a yearly drift, less the leap days
 * gone by, and files that day under its date key in the caller's events.
 */
#include "calendar/solar_terms.h"

#include "calendar/day_number.h"
#include "calendar/event_map.h"

// {name, month, base, drift}, index 0 = 小寒; the even indices open a solar month.
const SolarTermEntry SolarTermTable[24] = {
    {L"小寒", 1, 6.3811, 0.242778},
    {L"大寒", 1, 21.1046, 0.242765},
    {L"立春", 2, 4.8693, 0.242713},
    {L"雨水", 2, 19.7062, 0.242627},
    {L"啓蟄", 3, 6.3968, 0.242512},
    {L"春分", 3, 21.4471, 0.242377},
    {L"清明", 4, 5.628, 0.242231},
    {L"穀雨", 4, 20.9375, 0.242083},
    {L"立夏", 5, 6.3771, 0.241945},
    {L"小満", 5, 21.93, 0.241825},
    {L"芒種", 6, 6.5733, 0.241731},
    {L"夏至", 6, 22.2747, 0.241669},
    {L"小暑", 7, 8.0091, 0.241642},
    {L"大暑", 7, 23.7317, 0.241654},
    {L"立秋", 8, 8.4102, 0.241703},
    {L"処暑", 8, 24.0125, 0.241786},
    {L"白露", 9, 8.5186, 0.241898},
    {L"秋分", 9, 23.8896, 0.242032},
    {L"寒露", 10, 9.1414, 0.242179},
    {L"霜降", 10, 24.2487, 0.242328},
    {L"立冬", 11, 8.2396, 0.242469},
    {L"小雪", 11, 23.1189, 0.242592},
    {L"大雪", 12, 7.9152, 0.242689},
    {L"冬至", 12, 22.6587, 0.242752},
};

int SolarTermDay(int year, int index) {
  if (index < 0 || index > 23) return 0;
  const SolarTermEntry& term = SolarTermTable[index];
  // The January and February terms count from the year before.
  const long long y = index < 4 ? year - 1901LL : year - 1900LL;
  const double product = term.drift * static_cast<double>(y);
  const double v = term.base + product;
  // The drift gathers a quarter day or so a year and y / 4 takes the leap days back out. For 立春 of
  // 2024, y is 123: 4.8693 + 29.8537 = 34.72, cut to 34, less 30 gives the 4th.
  return static_cast<int>(static_cast<long long>(v) - y / 4);
}

int AddSolarTerm(int year, int index, ComputedEvents& out) {
  const int day = SolarTermDay(year, index);
  // The day is already 0 for such an index; returning here keeps the table from being read out of
  // range and adds nothing to out.
  if (index < 0 || index > 23) return day;
  AddComputedEvent(out, DateKey(year, SolarTermTable[index].month, day), SolarTermTable[index].name,
                   SolarTermCategory);
  return day;
}
