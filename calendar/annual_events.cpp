#include "calendar/annual_events.h"

#include "calendar/almanac_days.h"
#include "calendar/day_number.h"
#include "calendar/lunar_calendar.h"
#include "calendar/sanrinbo.h"
#include "calendar/solar_terms.h"
#include "calendar/event_map.h"
#include "settings/settings.h"

namespace {

void Add(int year, int month, int day, const wchar_t* name, EventMap& map) {
  EventMapInsert(map, DateKey(year, month, day), name);
}

// lunar(m, d) of the year, added when its Gregorian date is in `month`
// (any month when month is 0). Nothing when the conversion fails.
void AddLunar(int year, int month, int lunarMonth, int lunarDay, const wchar_t* name, EventMap& map) {
  NamedDate date = MakeNamedDate(year, lunarMonth, lunarDay);
  if (!LunarToGregorian(date)) return;
  if (month != 0 && (date.year != year || date.month != month)) return;
  Add(date.year, date.month, date.day, name, map);
}

void AddFromRisshun(int year, int month, int count, const wchar_t* name, EventMap& map) {
  int y = 0;
  int m = 0;
  int d = 0;
  if (!DayFromRisshun(year, count, y, m, d)) return;
  if (month == 0 || (y == year && m == month)) Add(y, m, d, name, map);
}

void AddEaster(int year, int month, EventMap& map) {
  NamedDate date = MakeNamedDate(year, 0, 0);
  EasterDate(date);
  if (date.month == month) Add(year, month, date.day, L"復活祭", map);
}

// 亥の子: the first 亥 day of the lunar tenth month.
void AddInoko(int year, int month, EventMap& map) {
  NamedDate first = MakeNamedDate(year, 10, 1);
  if (!LunarToGregorian(first)) return;
  const int k = SexagenaryIndex(first.year, first.month, first.day) % 16;
  AddLunar(year, month, 10, 12 - k, L"亥の子", map);
}

const wchar_t* EhomakiName(int year) {
  switch (SexagenaryIndex(year, 0, 0) / 16) {
    case 0:
    case 5:
      return L"恵方巻（東北東）";
    case 1:
    case 6:
      return L"恵方巻（西南西）";
    case 3:
    case 8:
      return L"恵方巻（北北西）";
    default:
      return L"恵方巻（南南東）";
  }
}

void January(int y, EventMap& map) {
  AddSolarTerm(y, 0, map);
  AddSolarTerm(y, 1, map);
  Add(y, 1, 1, L"お正月", map);
  Add(y, 1, 7, L"人日（七草の節句）", map);
  Add(y, 1, 11, L"鏡開き", map);
  Add(y, 1, 15, L"小正月", map);
  Add(y, 1, 20, L"二十日正月", map);
  AddLunar(y, 1, 1, 1, L"旧正月", map);
}

void February(int y, EventMap& map) {
  const int r = AddSolarTerm(y, 2, map);
  Add(y, 2, r - 1, L"節分", map);
  Add(y, 2, r - 1, EhomakiName(y), map);
  AddSolarTerm(y, 3, map);
  AddLunar(y, 2, 1, 1, L"旧正月", map);
  Add(y, 2, 14, L"バレンタインデー", map);
  const int c = FirstHorseDayOfFebruary(y);
  Add(y, 2, c, L"初午", map);
  Add(y, 2, c + 12, L"二の午", map);
  if (c + 24 <= DaysInMonth(y, 2)) Add(y, 2, c + 24, L"三の午", map);
}

void March(int y, EventMap& map) {
  Add(y, 3, 3, L"上巳（桃の節句）", map);
  Add(y, 3, 8, L"花祭り", map);
  Add(y, 3, 14, L"ホワイトデー", map);
  AddSolarTerm(y, 4, map);
  const int s = AddSolarTerm(y, 5, map);
  Add(y, 3, s - 3, L"彼岸入", map);
  Add(y, 3, s + 3, L"彼岸明", map);
  Add(y, 3, ShanichiDay(y, 3, s, y == 2024 || y == 2026), L"社日（春社）", map);
  AddEaster(y, 3, map);
}

void April(int y, EventMap& map) {
  AddSolarTerm(y, 6, map);
  AddSolarTerm(y, 7, map);
  AddEaster(y, 4, map);
  Add(y, 4, 8, L"灌仏会", map);
  Add(y, 4, 13, L"十三参り", map);
}

void May(int y, EventMap& map) {
  AddSolarTerm(y, 8, map);
  AddSolarTerm(y, 9, map);
  Add(y, 5, 5, L"端午（菖蒲の節句）", map);
  AddFromRisshun(y, 0, 88, L"八十八夜", map);
  const int w = WeekdayOfDayNumber(DayNumberFromDate(y, 5, 1));
  Add(y, 5, w == 0 ? 8 : 15 - w, L"母の日", map);
  Add(y, 5, 15, L"葵祭（賀茂祭）", map);
}

void June(int y, EventMap& map) {
  AddSolarTerm(y, 10, map);
  AddSolarTerm(y, 11, map);
  Add(y, 6, 1, L"衣替え", map);
  Add(y, 6, NyubaiDay(y, Settings.Zassetsu != 0), L"入梅", map);
  const int w = WeekdayOfDayNumber(DayNumberFromDate(y, 6, 1));
  Add(y, 6, w == 0 ? 15 : 22 - w, L"父の日", map);
  Add(y, 6, 30, L"大祓", map);
}

// 伝統的七夕: the seventh day of the leap sixth month in a year that has one
// (2025, 2036), else of the seventh month; added by the build of the month it
// falls in (1987's leap one is in August, 2006's ordinary one in July).
void AddTraditionalTanabata(int y, int month, EventMap& map) {
  NamedDate leap = MakeNamedDate(y, -6, 1);
  AddLunar(y, month, LunarToGregorian(leap) != 0 ? -6 : 7, 7, L"伝統的七夕", map);
}

void July(int y, EventMap& map) {
  AddSolarTerm(y, 12, map);
  AddSolarTerm(y, 13, map);
  Add(y, 7, HangeshoDay(y, Settings.Zassetsu != 0), L"半夏生", map);
  Add(y, 7, 7, L"七夕", map);
  const int g = FirstOxDayOfSummerDoyo(y);
  // Far from the years the terms' formula was fitted to, the first 丑 day can
  // pass July's end, or come early enough that the second is in July too.
  if (g <= 31) Add(y, 7, g, L"土用丑の日", map);
  if (g + 12 <= 31) Add(y, 7, g + 12, L"土用丑の日", map);
  AddTraditionalTanabata(y, 7, map);
}

void August(int y, EventMap& map) {
  const int d = AddSolarTerm(y, 14, map);
  const int g = FirstOxDayOfSummerDoyo(y);
  if (g > 31) Add(y, 8, g - 31, L"土用丑の日", map);
  if (g > 19 && g - 19 < d) Add(y, 8, g - 19, L"土用丑の日", map);
  AddSolarTerm(y, 15, map);
  AddTraditionalTanabata(y, 8, map);
  AddLunar(y, 8, 7, 15, L"盂蘭盆", map);
  AddLunar(y, 8, 8, 1, L"八朔", map);
  AddFromRisshun(y, 8, 210, L"二百十日", map);
}

void September(int y, EventMap& map) {
  AddSolarTerm(y, 16, map);
  AddLunar(y, 9, 7, 15, L"盂蘭盆", map);
  AddLunar(y, 9, 8, 1, L"八朔", map);
  AddFromRisshun(y, 9, 210, L"二百十日", map);
  AddFromRisshun(y, 0, 220, L"二百二十日", map);
  Add(y, 9, 9, L"重陽（菊の節句）", map);
  const int e = AddSolarTerm(y, 17, map);
  Add(y, 9, e - 3, L"彼岸入", map);
  Add(y, 9, e + 3, L"彼岸明", map);
  Add(y, 9, ShanichiDay(y, 9, e, y == 2019 || y == 2040), L"社日（秋社）", map);
  AddLunar(y, 9, 8, 15, L"十五夜（中秋）", map);
}

void October(int y, EventMap& map) {
  AddSolarTerm(y, 18, map);
  AddSolarTerm(y, 19, map);
  AddLunar(y, 10, 8, 15, L"十五夜（中秋）", map);
  Add(y, 10, 1, L"衣替え", map);
  Add(y, 10, 31, L"ハロウィン", map);
  AddLunar(y, 10, 9, 13, L"十三夜", map);
  AddInoko(y, 10, map);
}

void November(int y, EventMap& map) {
  AddSolarTerm(y, 20, map);
  AddSolarTerm(y, 21, map);
  AddLunar(y, 11, 9, 13, L"十三夜", map);
  AddInoko(y, 11, map);
  Add(y, 11, 15, L"七五三", map);
  int f = 10 - SexagenaryIndex(y, 11, 1) % 16;
  if (f < 1) f += 12;
  Add(y, 11, f, L"酉の市", map);
  Add(y, 11, f + 12, L"酉の市", map);
  if (f + 24 <= 30) Add(y, 11, f + 24, L"酉の市", map);
  AddLunar(y, 11, 10, 10, L"十日夜", map);
}

void December(int y, EventMap& map) {
  AddSolarTerm(y, 22, map);
  AddSolarTerm(y, 23, map);
  AddLunar(y, 12, 10, 10, L"十日夜", map);
  Add(y, 12, 13, L"正月事始め", map);
  Add(y, 12, 24, L"クリスマスイブ", map);
  Add(y, 12, 25, L"クリスマス", map);
  Add(y, 12, 31, L"大晦日・大祓", map);
}

void (*const MonthBuilds[12])(int, EventMap&) = {January, February, March,     April,   May,      June,
                                      July,    August,   September, October, November, December};

}  // namespace

void AddMonthEvents(int year, int month, EventMap& map) {
  if (month < 1 || month > 12 || !ComputedEventsKnown(year)) return;
  if (Settings.Sanrinbo != 0) AddSanrinboDays(year, month, map);
  // A day the month does not have (2/31) is no day for it: not moved to 3/3.
  if (month == Settings.ObonMonth && Settings.ObonDay >= 1 && Settings.ObonDay <= DaysInMonth(year, month)) {
    Add(year, Settings.ObonMonth, Settings.ObonDay, L"お盆", map);
  }
  MonthBuilds[month - 1](year, map);
}
