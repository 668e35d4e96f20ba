#include "calendar/public_holidays.h"


#include "calendar/day_number.h"
#include "calendar/solar_terms.h"
#include "platform/format_text.h"

namespace {

constexpr int VernalEquinoxTerm = 5;    // 春分
constexpr int AutumnalEquinoxTerm = 17;  // 秋分

// The year's days, 1 January at index 1; a 366-day year uses index 366.
struct YearDays {
  int year;
  int first;                     // day number of 1 January
  const wchar_t* holiday[368];   // a 国民の祝日 (or a one-off day that counts as one)
  const wchar_t* rest[368];      // a day off by the rules on the holidays
  // The names of two holidays on one day, which a year has at most once: a
  // fixed few, so that the item's small thread stacks hold no 368 strings.
  wchar_t shared[4][24];
  int sharedCount;
};

int Index(const YearDays& y, int month, int day) {
  return DayNumberFromDate(y.year, month, day) - y.first + 1;
}

// Two holidays on one day (秋分の日 on 敬老の日's Monday, from the 2140s)
// make one day off that bears both names.
void Fixed(YearDays& y, int month, int day, const wchar_t* name) {
  const int i = Index(y, month, day);
  if (y.holiday[i] == nullptr) {
    y.holiday[i] = name;
  } else {
    if (y.sharedCount == 4) return;
    wchar_t* both = y.shared[y.sharedCount++];
    FormatInto(both, 24, L"%ls・%ls", y.holiday[i], name);
    y.holiday[i] = both;
  }
}

// The nth Monday of the month.
void Monday(YearDays& y, int month, int nth, const wchar_t* name) {
  const int w = WeekdayOfDayNumber(DayNumberFromDate(y.year, month, 1));
  const int firstMonday = 1 + (8 - w) % 7;
  Fixed(y, month, firstMonday + 7 * (nth - 1), name);
}

void Holidays(YearDays& y) {
  const int year = y.year;
  Fixed(y, 1, 1, L"元日");
  if (year < 2000) {
    Fixed(y, 1, 15, L"成人の日");
  } else {
    Monday(y, 1, 2, L"成人の日");
  }
  if (year >= 1967) Fixed(y, 2, 11, L"建国記念の日");
  if (year >= 2020) Fixed(y, 2, 23, L"天皇誕生日");
  Fixed(y, 3, SolarTermDay(year, VernalEquinoxTerm), L"春分の日");
  Fixed(y, 4, 29, year < 1989 ? L"天皇誕生日" : year < 2007 ? L"みどりの日" : L"昭和の日");
  Fixed(y, 5, 3, L"憲法記念日");
  if (year >= 2007) Fixed(y, 5, 4, L"みどりの日");
  Fixed(y, 5, 5, L"こどもの日");
  if (year == 2020) {
    Fixed(y, 7, 23, L"海の日");
  } else if (year == 2021) {
    Fixed(y, 7, 22, L"海の日");
  } else if (year >= 2003) {
    Monday(y, 7, 3, L"海の日");
  } else if (year >= 1996) {
    Fixed(y, 7, 20, L"海の日");
  }
  if (year == 2020) {
    Fixed(y, 8, 10, L"山の日");
  } else if (year == 2021) {
    Fixed(y, 8, 8, L"山の日");
  } else if (year >= 2016) {
    Fixed(y, 8, 11, L"山の日");
  }
  if (year >= 2003) {
    Monday(y, 9, 3, L"敬老の日");
  } else if (year >= 1966) {
    Fixed(y, 9, 15, L"敬老の日");
  }
  Fixed(y, 9, SolarTermDay(year, AutumnalEquinoxTerm), L"秋分の日");
  if (year == 2020) {
    Fixed(y, 7, 24, L"スポーツの日");
  } else if (year == 2021) {
    Fixed(y, 7, 23, L"スポーツの日");
  } else if (year >= 2020) {
    Monday(y, 10, 2, L"スポーツの日");
  } else if (year >= 2000) {
    Monday(y, 10, 2, L"体育の日");
  } else if (year >= 1966) {
    Fixed(y, 10, 10, L"体育の日");
  }
  Fixed(y, 11, 3, L"文化の日");
  Fixed(y, 11, 23, L"勤労感謝の日");
  if (year >= 1989 && year <= 2018) Fixed(y, 12, 23, L"天皇誕生日");

  // Days of special laws.
  switch (year) {
    case 1959:
      Fixed(y, 4, 10, L"皇太子明仁親王の結婚の儀");
      break;
    case 1989:
      Fixed(y, 2, 24, L"昭和天皇の大喪の礼");
      break;
    case 1990:
      Fixed(y, 11, 12, L"即位礼正殿の儀");
      break;
    case 1993:
      Fixed(y, 6, 9, L"皇太子徳仁親王の結婚の儀");
      break;
    case 2019:
      Fixed(y, 5, 1, L"天皇の即位の日");
      Fixed(y, 10, 22, L"即位礼正殿の儀の行われる日");
      // The two days the abdication law's holidays closed in, as the law calls them.
      y.rest[Index(y, 4, 30)] = L"休日";
      y.rest[Index(y, 5, 2)] = L"休日";
      break;
    default:
      break;
  }
}

bool IsSunday(const YearDays& y, int i) { return WeekdayOfDayNumber(y.first + i - 1) == 0; }

// The substitute holiday, from 12 April 1973: until 2006 the Monday after a
// Sunday holiday, from 2007 the first day after it that is no holiday.
void SubstituteHolidays(YearDays& y, int days) {
  if (y.year < 1973) return;
  const int from = y.year == 1973 ? Index(y, 4, 12) : 1;
  for (int i = from; i <= days; ++i) {
    if (y.holiday[i] == nullptr || !IsSunday(y, i)) continue;
    int j = i + 1;
    if (y.year >= 2007) {
      while (j <= days && y.holiday[j] != nullptr) ++j;
    }
    if (j <= days && y.holiday[j] == nullptr && y.rest[j] == nullptr) y.rest[j] = L"振替休日";
  }
}

// A day between two holidays, from 27 December 1985; until 2006 not on a
// Sunday nor on a substitute holiday.
void DaysBetweenHolidays(YearDays& y, int days) {
  if (y.year < 1985) return;
  const int from = y.year == 1985 ? Index(y, 12, 27) : 2;
  for (int i = from; i < days; ++i) {
    if (y.holiday[i] != nullptr || y.holiday[i - 1] == nullptr || y.holiday[i + 1] == nullptr) continue;
    if (y.rest[i] != nullptr) continue;
    if (y.year < 2007 && IsSunday(y, i)) continue;
    y.rest[i] = L"国民の休日";
  }
}

}  // namespace

void AddPublicHolidays(int year, EventMap& map) {
  // The law of 20 July 1948; years whose keys would not fit no longer name a date.
  if (year < 1948 || DateKey(year, 12, 31) == 0) return;
  YearDays y{};
  y.year = year;
  y.first = DayNumberFromDate(year, 1, 1);
  const int days = IsLeapYear(year) ? 366 : 365;
  Holidays(y);
  SubstituteHolidays(y, days);
  DaysBetweenHolidays(y, days);
  const int lawStart = year == 1948 ? Index(y, 7, 20) : 1;
  for (int i = lawStart; i <= days; ++i) {
    const wchar_t* name = y.holiday[i] != nullptr ? y.holiday[i] : y.rest[i];
    if (name == nullptr) continue;
    int yy = 0, mm = 0, dd = 0;
    DateFromDayNumber(y.first + i - 1, yy, mm, dd);
    EventMapInsert(map, DateKey(yy, mm, dd), name);
  }
}
