#include "item/header_lines.h"
#include "item/item_state.h"
#include "platform/format_text.h"

#include <cstdarg>
#include <cstdio>
#include <cwchar>

#include "calendar/almanac_names.h"
#include "calendar/day_number.h"
#include "calendar/era_table.h"
#include "calendar/lunar_calendar.h"
#include "resources/resource_ids.h"
#include "resources/string_table.h"
#include "settings/settings.h"

namespace {

// A composed line; every piece is bounded, so 1024 never truncates.
std::wstring Format(const wchar_t* format, ...) {
  wchar_t buffer[1024];
  va_list args;
  va_start(args, format);
  const int n = FormatIntoV(buffer, sizeof buffer / sizeof buffer[0], format, args);
  va_end(args);
  return n < 0 ? std::wstring() : std::wstring(buffer, static_cast<std::size_t>(n));
}

std::wstring KanjiNumber(int n) {
  wchar_t text[4];
  FormatKanjiNumber(text, n);
  return text;
}

}  // namespace

int FormatKanjiNumber(wchar_t* out, int n) {
  out[0] = L'\0';
  if (n < 0 || n > 99) return 0;
  const wchar_t* digits = StringResource(IDS_KANJI_DIGITS);
  if (std::wcslen(digits) < 11) return 0;
  const wchar_t ten = digits[10];
  int written = -1;
  if (n <= 9) {
    written = FormatInto(out, 4, L"%lc", static_cast<wint_t>(digits[n]));
  } else if (n == 10) {
    written = FormatInto(out, 4, L"%lc", static_cast<wint_t>(ten));
  } else if (n <= 19) {
    written = FormatInto(out, 4, L"%lc%lc", static_cast<wint_t>(ten), static_cast<wint_t>(digits[n - 10]));
  } else if (n % 10 == 0) {
    written = FormatInto(out, 4, L"%lc%lc", static_cast<wint_t>(digits[n / 10]), static_cast<wint_t>(ten));
  } else {
    written = FormatInto(out, 4, L"%lc%lc%lc", static_cast<wint_t>(digits[n / 10]),
                  static_cast<wint_t>(ten), static_cast<wint_t>(digits[n % 10]));
  }
  return written < 0 ? 0 : 1;
}

DateLineText ComposeDateLine(int year, int month, int day, int weekday) {
  const SettingsBlock& s = Settings;
  const wint_t letter = static_cast<wint_t>(WeekdayLetter(weekday));
  const Era named = EraOfDay(year, month, day, s.Gengo, s.Gan);
  long long era = named.name == nullptr ? 0 : static_cast<long long>(year) - named.firstYear + 1;
  const wchar_t* mark = L"";
  DateLineText line;
  if (s.Year == 0) {
    line.prefix = Format(L"%d月%d日(", month, day);
    line.full = Format(L"%d月%d日(%lc)", month, day, letter);
    return line;
  }
  bool gregorian = s.Year < 0 || era < 1;
  if (!gregorian && s.Year >= 2) {
    mark = L"度";
    if (month < 4) era -= 1;
  }
  if (gregorian || era < 1) {
    line.prefix = Format(L"%d年%d月%d日(", year, month, day);
    line.full = Format(L"%d年%d月%d日(%lc)", year, month, day, letter);
  } else if (era == 1) {
    line.prefix = Format(L"%ls元年%ls%d月%d日(", named.name, mark, month, day);
    line.full = Format(L"%ls元年%ls%d月%d日(%lc)", named.name, mark, month, day, letter);
  } else {
    line.prefix = Format(L"%ls%lld年%ls%d月%d日(", named.name, era, mark, month, day);
    line.full = Format(L"%ls%lld年%ls%d月%d日(%lc)", named.name, era, mark, month, day, letter);
  }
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
    fields.date = Format(L"旧暦%d年%ls%d月%d日", ly, leap, lm, ld);
    return fields;
  }
  fields.sexagenary = sexagenary;
  fields.rokuyo = RokuyoName(RokuyoIndex(date.month, ld));
  const bool wafu = s.KYear == 2 || s.KYear == 5;
  if (s.KYear == 0 || s.KYear == 4) {
    fields.date = Format(L"%ls%ls%ls日", leap, monthName.c_str(), kanjiDay.c_str());
  } else if (s.KYear == 1) {
    fields.date = Format(L"旧暦%ls%d月%d日", leap, lm, ld);
  } else if (lera == 1 && wafu) {
    fields.date = Format(L"%ls元年%ls %ls%ls%ls日", named.name, L"", leap, monthName.c_str(), kanjiDay.c_str());
  } else if (lera == 1) {
    fields.date = Format(L"%ls元年%ls%d月%d日", named.name, leap, lm, ld);
  } else if (wafu) {
    const std::wstring eraText = lera <= 99 ? KanjiNumber(static_cast<int>(lera)) : L"";
    fields.date = Format(L"%ls%ls年%ls %ls%ls%ls日", named.name, eraText.c_str(), L"", leap, monthName.c_str(),
                         kanjiDay.c_str());
  } else {
    fields.date = Format(L"%ls%lld年%ls%d月%d日", named.name, lera, leap, lm, ld);
  }
  return fields;
}

std::wstring JoinLunarLine(const LunarLineFields& fields, int count) {
  std::wstring line;
  const std::wstring* parts[3] = {&fields.date, &fields.sexagenary, &fields.rokuyo};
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
