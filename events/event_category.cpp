/*
 * Sorts an event name by exact comparison, first against the solar term table, then the seasonal
 * days, then 三りんぼう; a name that differs by even one character ends up as 行事.
 */
#include "events/event_category.h"

#include "calendar/solar_terms.h"

const wchar_t* ComputedEventCategory(const std::wstring& name) {
  for (const SolarTermEntry& term : SolarTermTable) {
    if (name == term.name) return L"節気";
  }
  static const wchar_t* const SeasonalDays[] = {L"節分",        L"彼岸入",      L"彼岸明",   L"社日（春社）",
                                                L"社日（秋社）", L"八十八夜",    L"入梅",     L"半夏生",
                                                L"土用丑の日",  L"二百十日",    L"二百二十日"};
  for (const wchar_t* day : SeasonalDays) {
    if (name == day) return L"雑節";
  }
  if (name == L"三りんぼう") return L"暦注";
  return L"行事";
}
