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

std::wstring KanjiNumber(int n) {
  wchar_t text[4];
  FormatKanjiNumber(text, n);
  return text;
}

// Appends "<month>月<day>日".
void AppendMonthDay(std::wstring& out, int month, int day) {
  AppendDecimal(out, month);
  out += L'月';
  AppendDecimal(out, day);
  out += L'日';
}

}  // namespace

int FormatKanjiNumber(wchar_t* out, int n) {
  out[0] = L'\0';
  if (n < 0 || n > 99) return 0;
  const wchar_t* digits = StringResource(IDS_KANJI_DIGITS);
  if (std::wcslen(digits) < 11) return 0;
  const wchar_t ten = digits[10];
  wchar_t* at = out;
  if (n <= 9) {
    *at++ = digits[n];
  } else {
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
  long long era = named.name == nullptr ? 0 : static_cast<long long>(year) - named.firstYear + 1;
  std::wstring line;
  // Room for an era's line: the text grows in place.
  line.reserve(23);
  if (s.Year != 0) {
    const bool gregorian = s.Year < 0 || era < 1;
    const wchar_t* mark = L"";
    if (!gregorian && s.Year >= 2) {
      mark = L"度";
      if (month < 4) era -= 1;
    }
    if (gregorian || era < 1) {
      AppendDecimal(line, year);
      line += L'年';
    } else {
      line += named.name;
      if (era == 1) {
        line += L'元';
      } else {
        AppendDecimal(line, era);
      }
      line += L'年';
      line += mark;
    }
  }
  AppendMonthDay(line, month, day);
  line += L'(';
  prefixLength = line.size();
  line += WeekdayLetter(weekday);
  line += L')';
  return line;
}

LunarLineFields ComposeLunarLineFields(int year, int month, int day) {
  const SettingsBlock& s = Settings;
  LunarLineFields fields;
  NamedDate date = MakeNamedDate(year, month, day);
  const int c = SexagenaryIndex(year, month, day);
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
  if (lm < 0) {
    leap = L"閏";
    lm = -lm;
  }
  // The era in force on the day, its years counted by the lunar year.
  const Era named = EraOfDay(year, month, day, s.Gengo, s.Gan);
  const long long lera = named.name == nullptr ? 0 : static_cast<long long>(ly) - named.firstYear + 1;

  std::wstring monthName;
  if (lm == 1 && s.Shougatsu != 0) {
    monthName = L"正月";
  } else if (s.KYear > 3) {
    monthName = KanjiNumber(lm) + L"月";
  } else {
    monthName = (lm >= 1 && lm <= 12) ? StringResource(IDS_MONTH_NAME_FIRST + lm - 1) : L"";
  }
  const std::wstring kanjiDay = KanjiNumber(ld);

  if (s.KYear < 0 || (s.KYear != 0 && s.KYear != 1 && s.KYear != 4 && lera < 1)) {
    fields.date = L"旧暦";
    AppendDecimal(fields.date, ly);
    fields.date += L'年';
    fields.date += leap;
    AppendMonthDay(fields.date, lm, ld);
    return fields;
  }
  fields.sexagenary = sexagenary;
  fields.rokuyo = RokuyoName(RokuyoIndex(date.month, ld));
  const bool wafu = s.KYear == 2 || s.KYear == 5;
  std::wstring& text = fields.date;
  text.reserve(23);
  if (s.KYear == 1) text = L"旧暦";
  if (s.KYear != 0 && s.KYear != 1 && s.KYear != 4) {
    // The era and its year: 元 for the first, kanji in the 和風 styles.
    text += named.name;
    if (lera == 1) {
      text += L'元';
    } else if (!wafu) {
      AppendDecimal(text, lera);
    } else if (lera <= 99) {
      text += KanjiNumber(static_cast<int>(lera));
    }
    text += L'年';
    if (wafu) text += L' ';
  }
  text += leap;
  if (s.KYear == 0 || s.KYear == 4 || wafu) {
    text += monthName;
    text += kanjiDay;
    text += L'日';
  } else {
    AppendMonthDay(text, lm, ld);
  }
  return fields;
}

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
