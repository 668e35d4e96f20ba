/*
 * Marks days of a Gregorian month around t, the day of its opening solar term. Up to four are
 * appended: t itself, one day before it, and two after it that lie twelve days apart. t goes in
 * before the earlier day, so the entries need not be in date order.
 */
#include "calendar/sanrinbo.h"

#include "calendar/day_number.h"
#include "calendar/solar_terms.h"

namespace {

// Marked branch before and after the month's opening term, by month mod 3.
const int BranchBefore[3] = {11, 2, 6};  // 亥, 寅, 午
const int BranchAfter[3] = {2, 6, 11};   // 寅, 午, 亥

void Mark(int year, int month, int day, ComputedEvents& out) {
  AddComputedEvent(out, DateKey(year, month, day), L"三りんぼう", AlmanacNoteCategory);
}

}  // namespace

void AddSanrinboDays(int year, int month, ComputedEvents& out) {
  if (month < 1 || month > 12) return;
  const int before = BranchBefore[month % 3];
  const int after = BranchAfter[month % 3];
  const int t = SolarTermDay(year, 2 * month - 2);
  const int o = SexagenaryIndex(year, month, t) % 16;
  if (o == after) Mark(year, month, t, out);
  const int d = t - 12 + FloorMod(before - o, 12);
  // d lies in t - 12..t - 1; below 1 it would fall in the month before.
  if (d >= 1) Mark(year, month, d, out);
  int rest = FloorMod(after - o, 12);
  // Keeps f in t + 1..t + 12, never on t itself.
  if (rest == 0) rest = 12;
  const int f = t + rest;
  Mark(year, month, f, out);
  if (f + 12 <= DaysInMonth(year, month)) Mark(year, month, f + 12, out);
}
