#include "calendar/annual_events.h"

#include "calendar/almanac_days.h"
#include "calendar/day_number.h"
#include "calendar/lunar_calendar.h"
#include "calendar/rekichu_events.h"
#include "calendar/sanrinbo.h"
#include "calendar/solar_terms.h"

namespace {

void Add(int year, int month, int day, const wchar_t* name, ComputedEvents& out) {
  AddComputedEvent(out, DateKey(year, month, day), name, FestivalCategory);
}

// 雑節: the seasonal days of the almanac.
void AddSeasonal(int year, int month, int day, const wchar_t* name, ComputedEvents& out) {
  AddComputedEvent(out, DateKey(year, month, day), name, SeasonalDayCategory);
}

// A lunar date near a month's end is asked for by that month's build and the
// next's: the last conversions are kept, one a slot of a small table (the
// item and the tool run on one thread).
struct LunarAnswer {
  bool known;
  int lunarYear, lunarMonth, lunarDay;
  int key;  // 0: the conversion failed
  int year, month, day;
};
LunarAnswer LunarAnswers[16];

// The Gregorian date of lunar (year, lunarMonth, lunarDay) into date; its
// DateKey, or 0 as LunarToGregorian gives.
int GregorianOfLunar(int year, int lunarMonth, int lunarDay, NamedDate& date) {
  // The dates the months ask for fall in slots of their own.
  LunarAnswer& a = LunarAnswers[static_cast<unsigned>(lunarMonth * 7 + lunarDay) % 16];
  if (!a.known || a.lunarYear != year || a.lunarMonth != lunarMonth || a.lunarDay != lunarDay) {
    date.name[0] = L'\0';
    date.year = year;
    date.month = lunarMonth;
    date.day = lunarDay;
    const int key = LunarToGregorian(date);
    a = LunarAnswer{true, year, lunarMonth, lunarDay, key, date.year, date.month, date.day};
    return key;
  }
  date.year = a.year;
  date.month = a.month;
  date.day = a.day;
  return a.key;
}

// lunar(m, d) of the year, added when its Gregorian date is in `month`
// (any month when month is 0). Nothing when the conversion fails.
void AddLunar(int year, int month, int lunarMonth, int lunarDay, const wchar_t* name, ComputedEvents& out) {
  NamedDate date;
  if (!GregorianOfLunar(year, lunarMonth, lunarDay, date)) return;
  if (month != 0 && (date.year != year || date.month != month)) return;
  Add(date.year, date.month, date.day, name, out);
}

void AddFromRisshun(int year, int month, int count, const wchar_t* name, ComputedEvents& out) {
  int y = 0;
  int m = 0;
  int d = 0;
  if (!DayFromRisshun(year, count, y, m, d)) return;
  if (month == 0 || (y == year && m == month)) AddSeasonal(y, m, d, name, out);
}

void AddEaster(int year, int month, ComputedEvents& out) {
  NamedDate date = MakeNamedDate(year, 0, 0);
  EasterDate(date);
  if (date.month == month) Add(year, month, date.day, L"復活祭", out);
}

// 亥の子: the first 亥 day of the lunar tenth month.
void AddInoko(int year, int month, ComputedEvents& out) {
  NamedDate first;
  if (!GregorianOfLunar(year, 10, 1, first)) return;
  const int k = SexagenaryIndex(first.year, first.month, first.day) % 16;
  AddLunar(year, month, 10, 12 - k, L"亥の子", out);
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

void January(int y, const MonthEventInputs&, ComputedEvents& out) {
  AddSolarTerm(y, 0, out);
  AddSolarTerm(y, 1, out);
  Add(y, 1, 1, L"お正月", out);
  Add(y, 1, 7, L"人日（七草の節句）", out);
  Add(y, 1, 11, L"鏡開き", out);
  Add(y, 1, 15, L"小正月", out);
  Add(y, 1, 20, L"二十日正月", out);
  AddLunar(y, 1, 1, 1, L"旧正月", out);
}

void February(int y, const MonthEventInputs&, ComputedEvents& out) {
  const int r = AddSolarTerm(y, 2, out);
  AddSeasonal(y, 2, r - 1, L"節分", out);
  Add(y, 2, r - 1, EhomakiName(y), out);
  AddSolarTerm(y, 3, out);
  AddLunar(y, 2, 1, 1, L"旧正月", out);
  Add(y, 2, 14, L"バレンタインデー", out);
  const int c = FirstHorseDayOfFebruary(y);
  Add(y, 2, c, L"初午", out);
  Add(y, 2, c + 12, L"二の午", out);
  if (c + 24 <= DaysInMonth(y, 2)) Add(y, 2, c + 24, L"三の午", out);
}

void March(int y, const MonthEventInputs&, ComputedEvents& out) {
  Add(y, 3, 3, L"上巳（桃の節句）", out);
  Add(y, 3, 8, L"花祭り", out);
  Add(y, 3, 14, L"ホワイトデー", out);
  AddSolarTerm(y, 4, out);
  const int s = AddSolarTerm(y, 5, out);
  AddSeasonal(y, 3, s - 3, L"彼岸入", out);
  AddSeasonal(y, 3, s + 3, L"彼岸明", out);
  AddSeasonal(y, 3, ShanichiDay(y, 3, s, y == 2024 || y == 2026), L"社日（春社）", out);
  AddEaster(y, 3, out);
}

void April(int y, const MonthEventInputs&, ComputedEvents& out) {
  AddSolarTerm(y, 6, out);
  AddSolarTerm(y, 7, out);
  AddEaster(y, 4, out);
  Add(y, 4, 8, L"灌仏会", out);
  Add(y, 4, 13, L"十三参り", out);
}

void May(int y, const MonthEventInputs&, ComputedEvents& out) {
  AddSolarTerm(y, 8, out);
  AddSolarTerm(y, 9, out);
  Add(y, 5, 5, L"端午（菖蒲の節句）", out);
  AddFromRisshun(y, 0, 88, L"八十八夜", out);
  const int w = WeekdayOfDayNumber(DayNumberFromDate(y, 5, 1));
  Add(y, 5, w == 0 ? 8 : 15 - w, L"母の日", out);
  Add(y, 5, 15, L"葵祭（賀茂祭）", out);
}

void June(int y, const MonthEventInputs& in, ComputedEvents& out) {
  AddSolarTerm(y, 10, out);
  AddSolarTerm(y, 11, out);
  Add(y, 6, 1, L"衣替え", out);
  AddSeasonal(y, 6, NyubaiDay(y, in.Zassetsu != 0), L"入梅", out);
  const int w = WeekdayOfDayNumber(DayNumberFromDate(y, 6, 1));
  Add(y, 6, w == 0 ? 15 : 22 - w, L"父の日", out);
  Add(y, 6, 30, L"大祓", out);
}

// 伝統的七夕: the seventh day of the leap sixth month in a year that has one
// (2025, 2036), else of the seventh month; added by the build of the month it
// falls in (1987's leap one is in August, 2006's ordinary one in July).
void AddTraditionalTanabata(int y, int month, ComputedEvents& out) {
  NamedDate leap;
  AddLunar(y, month, GregorianOfLunar(y, -6, 1, leap) != 0 ? -6 : 7, 7, L"伝統的七夕", out);
}

void July(int y, const MonthEventInputs& in, ComputedEvents& out) {
  AddSolarTerm(y, 12, out);
  AddSolarTerm(y, 13, out);
  AddSeasonal(y, 7, HangeshoDay(y, in.Zassetsu != 0), L"半夏生", out);
  Add(y, 7, 7, L"七夕", out);
  const int g = FirstOxDayOfSummerDoyo(y);
  // Far from the years the terms' formula was fitted to, the first 丑 day can
  // pass July's end, or come early enough that the second is in July too.
  if (g <= 31) AddSeasonal(y, 7, g, L"土用丑の日", out);
  if (g + 12 <= 31) AddSeasonal(y, 7, g + 12, L"土用丑の日", out);
  AddTraditionalTanabata(y, 7, out);
}

void August(int y, const MonthEventInputs&, ComputedEvents& out) {
  const int d = AddSolarTerm(y, 14, out);
  const int g = FirstOxDayOfSummerDoyo(y);
  if (g > 31) AddSeasonal(y, 8, g - 31, L"土用丑の日", out);
  if (g > 19 && g - 19 < d) AddSeasonal(y, 8, g - 19, L"土用丑の日", out);
  AddSolarTerm(y, 15, out);
  AddTraditionalTanabata(y, 8, out);
  AddLunar(y, 8, 7, 15, L"盂蘭盆", out);
  AddLunar(y, 8, 8, 1, L"八朔", out);
  AddFromRisshun(y, 8, 210, L"二百十日", out);
}

void September(int y, const MonthEventInputs&, ComputedEvents& out) {
  AddSolarTerm(y, 16, out);
  AddLunar(y, 9, 7, 15, L"盂蘭盆", out);
  AddLunar(y, 9, 8, 1, L"八朔", out);
  AddFromRisshun(y, 9, 210, L"二百十日", out);
  AddFromRisshun(y, 0, 220, L"二百二十日", out);
  Add(y, 9, 9, L"重陽（菊の節句）", out);
  const int e = AddSolarTerm(y, 17, out);
  AddSeasonal(y, 9, e - 3, L"彼岸入", out);
  AddSeasonal(y, 9, e + 3, L"彼岸明", out);
  AddSeasonal(y, 9, ShanichiDay(y, 9, e, y == 2019 || y == 2040), L"社日（秋社）", out);
  AddLunar(y, 9, 8, 15, L"十五夜（中秋）", out);
}

void October(int y, const MonthEventInputs&, ComputedEvents& out) {
  AddSolarTerm(y, 18, out);
  AddSolarTerm(y, 19, out);
  AddLunar(y, 10, 8, 15, L"十五夜（中秋）", out);
  Add(y, 10, 1, L"衣替え", out);
  Add(y, 10, 31, L"ハロウィン", out);
  AddLunar(y, 10, 9, 13, L"十三夜", out);
  AddInoko(y, 10, out);
}

void November(int y, const MonthEventInputs&, ComputedEvents& out) {
  AddSolarTerm(y, 20, out);
  AddSolarTerm(y, 21, out);
  AddLunar(y, 11, 9, 13, L"十三夜", out);
  AddInoko(y, 11, out);
  Add(y, 11, 15, L"七五三", out);
  int f = 10 - SexagenaryIndex(y, 11, 1) % 16;
  if (f < 1) f += 12;
  Add(y, 11, f, L"酉の市", out);
  Add(y, 11, f + 12, L"酉の市", out);
  if (f + 24 <= 30) Add(y, 11, f + 24, L"酉の市", out);
  AddLunar(y, 11, 10, 10, L"十日夜", out);
}

void December(int y, const MonthEventInputs&, ComputedEvents& out) {
  AddSolarTerm(y, 22, out);
  AddSolarTerm(y, 23, out);
  AddLunar(y, 12, 10, 10, L"十日夜", out);
  Add(y, 12, 13, L"正月事始め", out);
  Add(y, 12, 24, L"クリスマスイブ", out);
  Add(y, 12, 25, L"クリスマス", out);
  Add(y, 12, 31, L"大晦日・大祓", out);
}

void (*const MonthBuilds[12])(int, const MonthEventInputs&, ComputedEvents&) = {January, February, March,     April,   May,      June,
                                      July,    August,   September, October, November, December};

}  // namespace

void AddMonthEvents(int year, int month, const MonthEventInputs& inputs, ComputedEvents& out) {
  if (month < 1 || month > 12 || !ComputedEventsKnown(year)) return;
  if (inputs.Sanrinbo != 0) AddSanrinboDays(year, month, out);
  // A day the month does not have (2/31) is no day for it: not moved to 3/3.
  if (month == inputs.ObonMonth && inputs.ObonDay >= 1 && inputs.ObonDay <= DaysInMonth(year, month)) {
    Add(year, inputs.ObonMonth, inputs.ObonDay, L"お盆", out);
  }
  MonthBuilds[month - 1](year, inputs, out);
  if (inputs.Rekichu != 0) AddRekichuEvents(year, month, inputs.Rekichu, out);
}
