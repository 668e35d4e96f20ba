/*
 * Composes the Gregorian date line and the lunar line from a date and the style numbers in
 * Settings. Text is gathered in a fixed buffer and becomes a string at the end. Both lines count
 * era years from the era in force on the Gregorian day, and fall back to the Western year where a
 * style needs an era year and there is none of 1 or more. The lunar line is first made as separate
 * fields, then joined.
 */
#include "item/header_lines.h"
#include "item/item_state.h"
#include "platform/decimal_text.h"

#include <cwchar>

#include "calendar/almanac_names.h"
#include "calendar/day_number.h"
#include "calendar/era_table.h"
#include "calendar/lunar_calendar.h"
#include "resources/resource_ids.h"
#include "resources/string_table.h"
#include "settings/settings.h"

namespace {

// A header text composed in place and made a string once. The longest takes
// an era's name from the settings (259 characters at most) and some twenty
// more; past the room nothing is written.
struct LineText {
  wchar_t text[512];
  std::size_t length;
};

void Put(LineText& line, wchar_t c) {
  if (line.length < sizeof line.text / sizeof line.text[0]) line.text[line.length++] = c;
}

void Put(LineText& line, const wchar_t* text) {
  for (; *text != L'\0'; ++text) Put(line, *text);
}

void PutNumber(LineText& line, long long n) {
  char digits[24];
  const char* const end = WriteDecimal(digits, n, 0);
  for (const char* c = digits; c < end; ++c) Put(line, static_cast<wchar_t>(*c));
}

// "<month>月<day>日".
void PutMonthDay(LineText& line, int month, int day) {
  PutNumber(line, month);
  Put(line, L'月');
  PutNumber(line, day);
  Put(line, L'日');
}

void PutKanjiNumber(LineText& line, int n) {
  // Enough for the longest result, three numerals and the terminator, as for 25: 二十五.
  wchar_t text[4];
  FormatKanjiNumber(text, n);
  Put(line, text);
}

std::wstring TextOf(const LineText& line) { return std::wstring(line.text, line.length); }

}  // namespace

int FormatKanjiNumber(wchar_t* out, int n) {
  out[0] = L'\0';
  if (n < 0 || n > 99) return 0;
  const wchar_t* digits = StringResource(IDS_KANJI_DIGITS);
  // The resource must hold the digits 0 to 9 at their own index and the sign for ten at index 10.
  if (std::wcslen(digits) < 11) return 0;
  const wchar_t ten = digits[10];
  wchar_t* at = out;
  if (n <= 9) {
    *at++ = digits[n];
  } else {
    // A leading digit is written from 20 on only: 10 is 十, 15 is 十五, 20 is 二十.
    if (n >= 20) *at++ = digits[n / 10];
    *at++ = ten;
    if (n % 10 != 0) *at++ = digits[n % 10];
  }
  *at = L'\0';
  return 1;
}

DateLineText ComposeDateLine(int year, int month, int day, int weekday) {
  std::size_t prefixLength = 0;
  DateLineText line;
  line.full = ComposeDateLine(year, month, day, weekday, prefixLength);
  line.prefix.assign(line.full, 0, prefixLength);
  return line;
}

std::wstring ComposeDateLine(int year, int month, int day, int weekday, std::size_t& prefixLength) {
  const SettingsBlock& s = Settings;
  const Era named = EraOfDay(year, month, day, s.Gengo, s.Gan);
  // The era's first year counts as 1: with firstYear 1989, 2013 gives 25. Zero means that no era
  // was found.
  long long era = named.name == nullptr ? 0 : static_cast<long long>(year) - named.firstYear + 1;
  LineText line;
  line.length = 0;
  if (s.Year != 0) {
    const bool gregorian = s.Year < 0 || era < 1;
    const wchar_t* mark = L"";
    if (!gregorian && s.Year >= 2) {
      mark = L"度";
      // From style 2 on the year runs from April, so January to March belong to the year before:
      // March 2013 turns 25 into 24. In an era's first year this gives 0, and the test below then
      // writes the Western year without the mark.
      if (month < 4) era -= 1;
    }
    if (gregorian || era < 1) {
      PutNumber(line, year);
      Put(line, L'年');
    } else {
      Put(line, named.name);
      if (era == 1) {
        Put(line, L'元');
      } else {
        PutNumber(line, era);
      }
      Put(line, L'年');
      Put(line, mark);
    }
  }
  PutMonthDay(line, month, day);
  Put(line, L'(');
  // Taken right after the bracket, so the prefix ends in "(" and the weekday letter starts at this
  // index.
  prefixLength = line.length;
  Put(line, WeekdayLetter(weekday));
  Put(line, L')');
  return TextOf(line);
}

LunarLineFields ComposeLunarLineFields(int year, int month, int day) {
  const SettingsBlock& s = Settings;
  LunarLineFields fields;
  NamedDate date = MakeNamedDate(year, month, day);
  const int c = SexagenaryIndex(year, month, day);
  // The index carries the stem in its upper part and the branch in the low four bits: 0x25 is stem
  // 2, branch 5.
  const wchar_t sexagenary[3] = {StemLetter(c / 16), BranchLetter(c % 16), L'\0'};
  // Past the table there is no lunar date, nor a 六曜 (which is reckoned
  // from it); the day's 干支 needs no table and stays where the style has it.
  if (GregorianToLunar(date) == 0) {
    if (s.KYear >= 0) fields.sexagenary = sexagenary;
    return fields;
  }
  const int ly = date.year;
  int lm = date.month;
  const int ld = date.day;
  const wchar_t* leap = L"";
  // A leap month comes back negative: -4 is the leap fourth month. lm becomes the plain number for
  // the names, while date.month keeps its sign.
  if (lm < 0) {
    leap = L"閏";
    lm = -lm;
  }
  // The era in force on the day, its years counted by the lunar year.
  const Era named = EraOfDay(year, month, day, s.Gengo, s.Gan);
  const long long lera = named.name == nullptr ? 0 : static_cast<long long>(ly) - named.firstYear + 1;

  const wchar_t* monthName = L"";
  wchar_t kanjiMonth[8];
  if (lm == 1 && s.Shougatsu != 0) {
    monthName = L"正月";
  } else if (s.KYear > 3) {
    // At most three numerals, 月 and the terminator, five of the eight places.
    FormatKanjiNumber(kanjiMonth, lm);
    std::wcscat(kanjiMonth, L"月");
    monthName = kanjiMonth;
  } else if (lm >= 1 && lm <= 12) {
    monthName = StringResource(IDS_MONTH_NAME_FIRST + lm - 1);
  }

  LineText text;
  text.length = 0;
  // Styles 0, 1 and 4 show no era and so need no era year. The others do, and lera can be 0 early
  // in an era: with firstYear 1989, a January day still in lunar year 1988 gives 1988 - 1989 + 1 =
  // 0. Such a day gets the Western form, with the other two fields left empty.
  if (s.KYear < 0 || (s.KYear != 0 && s.KYear != 1 && s.KYear != 4 && lera < 1)) {
    Put(text, L"旧暦");
    PutNumber(text, ly);
    Put(text, L'年');
    Put(text, leap);
    PutMonthDay(text, lm, ld);
    fields.date = TextOf(text);
    return fields;
  }
  fields.sexagenary = sexagenary;
  // Passes the signed month, not lm, so a leap month stays distinguishable here.
  fields.rokuyo = RokuyoName(RokuyoIndex(date.month, ld));
  const bool wafu = s.KYear == 2 || s.KYear == 5;
  if (s.KYear == 1) Put(text, L"旧暦");
  if (s.KYear != 0 && s.KYear != 1 && s.KYear != 4) {
    // The era and its year: 元 for the first, kanji in the 和風 styles.
    Put(text, named.name);
    if (lera == 1) {
      Put(text, L'元');
    } else if (!wafu) {
      PutNumber(text, lera);
    } else if (lera <= 99) {
      PutKanjiNumber(text, static_cast<int>(lera));
    }
    Put(text, L'年');
    if (wafu) Put(text, L' ');
  }
  Put(text, leap);
  if (s.KYear == 0 || s.KYear == 4 || wafu) {
    Put(text, monthName);
    PutKanjiNumber(text, ld);
    Put(text, L'日');
  } else {
    PutMonthDay(text, lm, ld);
  }
  // Room for the blanks and the fields the lunar line joins to it.
  fields.date.reserve(text.length + 6);
  fields.date.assign(text.text, text.length);
  return fields;
}

// Empty fields are skipped before a blank is added, so a line without a date starts directly with
// the next field. A count above 3 acts as 3, and 0 or less gives an empty line.
std::wstring JoinLunarLine(const LunarLineFields& fields, int count) {
  std::wstring line;
  const std::wstring* parts[3] = {&fields.date, &fields.sexagenary, &fields.rokuyo};
  line.reserve(fields.date.size() + fields.sexagenary.size() + fields.rokuyo.size() + 2);
  for (int i = 0; i < count && i < 3; ++i) {
    if (parts[i]->empty()) continue;
    if (!line.empty()) line += L' ';
    line += *parts[i];
  }
  return line;
}

std::wstring ComposeLunarLine(int year, int month, int day) {
  return JoinLunarLine(ComposeLunarLineFields(year, month, day), 3);
}
