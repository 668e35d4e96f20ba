// sorvel ics: the almanac as an iCalendar file, for any calendar program.
#include <libical/ical.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "calendar/annual_events.h"
#include "platform/format_text.h"
#include "calendar/day_number.h"
#include "calendar/lunar_calendar.h"
#include "calendar/public_holidays.h"
#include "calendar/solar_terms.h"
#include "events/computed_events.h"
#include "events/event_file.h"
#include "events/event_map.h"
#include "platform/content_lines.h"
#include "platform/utf8.h"
#include "resources/string_table.h"
#include "tools/cli/commands.h"
#include "tools/cli/output_file.h"

namespace {

constexpr int MaxMonths = 1200;
constexpr int DefaultMonths = 12;
constexpr int RokuyoFirstString = 73;

struct Category {
  const char* name;  // CATEGORIES
  const char* tag;   // in the UID
};
const Category Holiday{"祝日", "holiday"};
const Category SolarTerm{"節気", "term"};
const Category Zassetsu{"雑節", "zassetsu"};
const Category Festival{"行事", "festival"};
const Category User{"user", "user"};
const Category Sanrinbo{"暦注", "sanrinbo"};
const Category Rokuyo{"六曜", "rokuyo"};

struct IcsEvent {
  int key;
  std::wstring name;
  const Category* category;
};

// The seasonal days among the computed events.
const wchar_t* const ZassetsuNames[] = {
    L"節分", L"彼岸入", L"彼岸明", L"社日（春社）", L"社日（秋社）", L"八十八夜", L"入梅",
    L"半夏生", L"土用丑の日", L"二百十日", L"二百二十日",
};

const Category* ComputedCategory(const std::wstring& name) {
  for (const SolarTermEntry& term : SolarTermTable) {
    if (name == term.name) return &SolarTerm;
  }
  for (const wchar_t* z : ZassetsuNames) {
    if (name == z) return &Zassetsu;
  }
  if (name == L"三りんぼう") return &Sanrinbo;
  return &Festival;
}

bool IsRealDate(int key, int& year, int& month, int& day) {
  if (key == 0) return false;
  SplitDateKey(key, year, month, day);
  return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

void Take(const EventMap& map, int firstKey, int endKey, const Category& category,
          std::vector<IcsEvent>& out) {
  for (const auto& entry : map.entries) {
    if (entry.first >= firstKey && entry.first < endKey) out.push_back({entry.first, entry.second, &category});
  }
}

// What the item's list would hold for the months, day by day in its order:
// every-year events, the holiday, the user's event, the computed events.
std::vector<IcsEvent> Collect(int year, int month, int months, bool rokuyo) {
  const int firstKey = DateKey(year, month, 1);
  int endYear = year + (month - 1 + months) / 12;
  int endMonth = (month - 1 + months) % 12 + 1;
  const int endKey = DateKey(endYear, endMonth, 1);
  std::vector<IcsEvent> events;
  for (int y = year; y <= endYear; ++y) {
    EventMapClear(ListMap);
    LoadEventFile(y, EventFileEveryYear);
    Take(ListMap, firstKey, endKey, User, events);
    EventMapClear(HolidayMap);
    // Without a holiday file the law's holidays stand in.
    if (!LoadEventFile(y, EventFileHoliday)) AddPublicHolidays(y, HolidayMap);
    Take(HolidayMap, firstKey, endKey, Holiday, events);
    EventMapClear(UserMap);
    LoadEventFile(y, EventFileUser);
    Take(UserMap, firstKey, endKey, User, events);
  }
  EventMapClear(ListMap);
  for (int i = 0, y = year, m = month; i < months; ++i) {
    AddMonthEvents(y, m);
    if (++m > 12) {
      m = 1;
      ++y;
    }
  }
  for (const auto& entry : ListMap.entries) {
    if (entry.first >= firstKey && entry.first < endKey) {
      events.push_back({entry.first, entry.second, ComputedCategory(entry.second)});
    }
  }
  if (rokuyo) {
    const int first = DayNumberFromDate(year, month, 1);
    const int end = DayNumberFromDate(endYear, endMonth, 1);
    for (int n = first; n < end; ++n) {
      int y = 0, m = 0, d = 0;
      DateFromDayNumber(n, y, m, d);
      NamedDate date = MakeNamedDate(y, m, d);
      if (!GregorianToLunar(date)) continue;
      events.push_back({DateKey(y, m, d), StringResource(RokuyoFirstString + RokuyoIndex(date.month, date.day)),
                        &Rokuyo});
    }
  }
  // One day's events together, each source in its order.
  std::stable_sort(events.begin(), events.end(),
                   [](const IcsEvent& a, const IcsEvent& b) { return a.key < b.key; });
  EventMapClear(ListMap);
  EventMapClear(HolidayMap);
  EventMapClear(UserMap);
  return events;
}

// FNV-1a: the same name gives the same UID on every run and machine.
std::uint64_t NameHash(const std::string& text) {
  std::uint64_t h = 14695981039346656037ULL;
  for (const char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ULL;
  }
  return h;
}

icaltimetype DateValue(int year, int month, int day) {
  icaltimetype t = icaltime_null_date();
  t.year = year;
  t.month = month;
  t.day = day;
  return t;
}

std::string Serialise(const std::vector<IcsEvent>& events) {
  icalcomponent* calendar = icalcomponent_vanew(
      ICAL_VCALENDAR_COMPONENT, icalproperty_new_version("2.0"),
      icalproperty_new_prodid("-//sorvel//sorvel 0.21a//JA"), icalproperty_new_calscale("GREGORIAN"),
      icalproperty_new_method(ICAL_METHOD_PUBLISH), static_cast<void*>(nullptr));
  const icaltimetype stamp = icaltime_current_time_with_zone(icaltimezone_get_utc_timezone());
  std::map<std::string, int> seen;
  for (const IcsEvent& e : events) {
    int y = 0, m = 0, d = 0;
    if (!IsRealDate(e.key, y, m, d)) continue;
    const std::string name = Utf8FromWide(e.name);
    char base[96];
    FormatInto(base, sizeof base, "%04d%02d%02d-%s-%016llx", y, m, d, e.category->tag,
                  static_cast<unsigned long long>(NameHash(name)));
    // The same name twice on one day: the second keeps its place by a count.
    const int n = ++seen[base];
    const std::string uid = std::string(base) + (n > 1 ? "-" + std::to_string(n) : "") + "@sorvel";
    int ny = 0, nm = 0, nd = 0;
    DateFromDayNumber(DayNumberFromDate(y, m, d) + 1, ny, nm, nd);
    icalcomponent* event = icalcomponent_vanew(
        ICAL_VEVENT_COMPONENT, icalproperty_new_uid(uid.c_str()), icalproperty_new_dtstamp(stamp),
        icalproperty_new_dtstart(DateValue(y, m, d)), icalproperty_new_dtend(DateValue(ny, nm, nd)),
        icalproperty_new_summary(name.c_str()), icalproperty_new_categories(e.category->name),
        icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT), static_cast<void*>(nullptr));
    icalcomponent_add_component(calendar, event);
  }
  char* text = icalcomponent_as_ical_string_r(calendar);
  std::string out = text != nullptr ? text : "";
  std::free(text);
  icalcomponent_free(calendar);
  // libical folds at 75 octets between characters; should a build of it not,
  // fold again rather than write lines a strict reader refuses.
  if (!ContentLinesFolded(out)) out = FoldContentLines(out);
  return out;
}

}  // namespace

int RunIcs(const CliOptions& options, const std::vector<std::string>& args) {
  if (!args.empty()) return UsageError("ics takes no arguments (--from YYYY-MM, --months N, --rokuyo)");
  int year = 0;
  int month = 0;
  if (options.from.empty()) {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    year = local.tm_year + 1900;
    month = local.tm_mon + 1;
  } else if (!ParseYearMonth(options.from, year, month) || year < 1) {
    return UsageError("--from " + options.from + ": expected YYYY-MM");
  }
  int months = DefaultMonths;
  if (!options.months.empty() && (!ParseInt(options.months, months) || months < 1 || months > MaxMonths)) {
    return UsageError("--months " + options.months + ": expected 1.." + std::to_string(MaxMonths));
  }
  const std::string text = Serialise(Collect(year, month, months, options.rokuyo));
  return WriteOutput(options.output, text);
}
