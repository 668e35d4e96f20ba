// sorvel ics: the almanac as an iCalendar file, for any calendar program.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cwchar>
#include <map>
#include <string>
#include <vector>

#include "calendar/almanac_names.h"
#include "calendar/annual_events.h"
#include "item/item_state.h"
#include "platform/format_text.h"
#include "calendar/day_number.h"
#include "calendar/lunar_calendar.h"
#include "calendar/public_holidays.h"
#include "calendar/rekichu.h"
#include "calendar/seasonal_points.h"
#include "moon/phase_table.h"
#include "events/event_file.h"
#include "calendar/event_map.h"
#include "item/list_month_events.h"
#include "platform/content_lines.h"
#include "platform/utf8.h"
#include "settings/settings.h"
#include "tools/cli/commands.h"
#include "tools/cli/day_events.h"
#include "tools/cli/ical_library.h"
#include "tools/cli/output_file.h"
#include "tools/cli/printable_text.h"

namespace {

// The years of the computed events (inside what libical writes, 0001..3000).
constexpr int FirstYear = ComputedEventsFirstYear;
constexpr int LastYear = ComputedEventsLastYear;
constexpr int DefaultMonths = 12;

struct Category {
  const wchar_t* name;  // CATEGORIES
  const char* tag;      // in the UID
};
const Category Holiday{L"祝日", "holiday"};
const Category User{L"user", "user"};
const Category Rokuyo{L"六曜", "rokuyo"};
const Category Senjitsu{L"選日", "senjitsu"};
const Category MoonPhase{L"月相", "phase"};
// The kinds of the computed events, as their generators give them.
const Category Computed[] = {
    {L"節気", "term"}, {L"雑節", "zassetsu"}, {L"暦注", "sanrinbo"}, {L"行事", "festival"}};

struct IcsEvent {
  int key;
  std::wstring name;
  const Category* category;
};

const Category* ComputedCategory(const wchar_t* kind) {
  for (const Category& c : Computed) {
    if (std::wcscmp(kind, c.name) == 0) return &c;
  }
  return &Computed[3];
}

void Take(const EventMap& map, int firstKey, int endKey, const Category& category,
          std::vector<IcsEvent>& out) {
  for (const auto& entry : map.entries) {
    if (entry.first >= firstKey && entry.first < endKey) out.push_back({entry.first, entry.second, &category});
  }
}

// With --rekichu: 天赦日, 一粒万倍日 and the principal phases ("満月 19:02").
void AddRekichu(int first, int end, std::vector<IcsEvent>& events) {
  static const wchar_t* const PhaseNames[4] = {L"新月", L"上弦", L"満月", L"下弦"};
  for (int n = first; n < end; ++n) {
    int y = 0, m = 0, d = 0;
    DateFromDayNumber(n, y, m, d);
    Rekichu r{};
    if (RekichuOfDay(y, m, d, r)) {
      if (r.senjitsu & Tensha) events.push_back({DateKey(y, m, d), L"天赦日", &Senjitsu});
      if (r.senjitsu & Ichiryumanbai) events.push_back({DateKey(y, m, d), L"一粒万倍日", &Senjitsu});
    }
    if (y < SeasonalFirstYear || y > SeasonalLastYear) continue;
    int minute = 0;
    const int q = TabledPhaseOfDay(y, m, d, minute);
    if (q < 0) continue;
    wchar_t name[16];
    FormatInto(name, 16, L"%ls %02d:%02d", PhaseNames[q], minute / 60, minute % 60);
    events.push_back({DateKey(y, m, d), name, &MoonPhase});
  }
}

// What the item's list would hold for the months, day by day in its order:
// every-year events, the holiday, the user's event, the computed events.
std::vector<IcsEvent> Collect(int year, int month, int months, bool rokuyo, bool rekichu) {
  const int firstKey = DateKey(year, month, 1);
  int endYear = year + (month - 1 + months) / 12;
  int endMonth = (month - 1 + months) % 12 + 1;
  const int endKey = DateKey(endYear, endMonth, 1);
  std::vector<IcsEvent> events;
  EventMap every{false, {}};
  for (int y = year; y <= endYear; ++y) {
    EventMapClear(every);
    LoadEventFile(Settings.DataFolder, FallbackFolder, y, EventFileEveryYear, every);
    Take(every, firstKey, endKey, User, events);
    EventMapClear(HolidayMap);
    LoadEventFile(Settings.DataFolder, FallbackFolder, y, EventFileHoliday, HolidayMap);
    Take(HolidayMap, firstKey, endKey, Holiday, events);
    EventMapClear(UserMap);
    LoadEventFile(Settings.DataFolder, FallbackFolder, y, EventFileUser, UserMap);
    Take(UserMap, firstKey, endKey, User, events);
  }
  ComputedEvents computed;
  const MonthEventInputs inputs = MonthEventInputsOf(Settings);
  for (int i = 0, y = year, m = month; i < months; ++i) {
    AddMonthEvents(y, m, inputs, computed);
    if (++m > 12) {
      m = 1;
      ++y;
    }
  }
  SortComputedEvents(computed);
  for (const ComputedEvent& event : computed) {
    if (event.key >= firstKey && event.key < endKey) {
      events.push_back({event.key, event.name, ComputedCategory(event.category)});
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
      events.push_back({DateKey(y, m, d), RokuyoName(RokuyoIndex(date.month, date.day)),
                        &Rokuyo});
    }
  }
  if (rekichu) AddRekichu(DayNumberFromDate(year, month, 1), DayNumberFromDate(endYear, endMonth, 1), events);
  // One day's events together, each source in its order.
  std::stable_sort(events.begin(), events.end(),
                   [](const IcsEvent& a, const IcsEvent& b) { return a.key < b.key; });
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

icaltimetype DateValue(const IcalFunctions& ical, int year, int month, int day) {
  icaltimetype t = ical.icaltime_null_date();
  t.year = year;
  t.month = month;
  t.day = day;
  return t;
}

// libical folds at 75 octets between characters; should a build of it not,
// fold again rather than write lines a strict reader refuses.
std::string Folded(std::string text) {
  if (!ContentLinesFolded(text)) text = FoldContentLines(text);
  return text;
}

std::string Text(const IcalFunctions& ical, icalcomponent* component) {
  char* text = ical.icalcomponent_as_ical_string_r(component);
  std::string out = text != nullptr ? text : "";
  std::free(text);
  return out;
}

// The calendar's lines before its first event and after its last: libical's
// text of the calendar with no events, cut where they would go.
void CalendarEnds(const IcalFunctions& ical, std::string& head, std::string& tail) {
  icalcomponent* calendar = ical.icalcomponent_vanew(
      ICAL_VCALENDAR_COMPONENT, ical.icalproperty_new_version("2.0"),
      ical.icalproperty_new_prodid("-//sorvel//sorvel 0.21a//JA"), ical.icalproperty_new_calscale("GREGORIAN"),
      ical.icalproperty_new_method(ICAL_METHOD_PUBLISH), static_cast<void*>(nullptr));
  const std::string text = Folded(Text(ical, calendar));
  ical.icalcomponent_free(calendar);
  const std::string end = "END:VCALENDAR";
  const std::size_t at = text.rfind(end);
  head = text.substr(0, at == std::string::npos ? text.size() : at);
  tail = at == std::string::npos ? end + "\r\n" : text.substr(at);
}

// The events, in their order, as the calendar's VEVENT lines, into the stream some
// tens of KB at a time: a year of a large every-year file is a few MB.
void Serialise(const IcalFunctions& ical, const std::vector<IcsEvent>& events, const icaltimetype& stamp,
               OutputStream& stream) {
  constexpr std::size_t Chunk = 64 * 1024;
  std::string out;
  // UIDs count repeats within a day; a part never splits a day.
  std::map<std::string, int> seen;
  for (const IcsEvent& e : events) {
    int day = 0;
    if (!DayNumberOfKey(e.key, day)) continue;
    int y = 0, m = 0, d = 0;
    DateFromDayNumber(day, y, m, d);
    const std::string name = Utf8FromWide(PrintableText(e.name));
    char base[96];
    FormatInto(base, sizeof base, "%04d%02d%02d-%s-%016llx", y, m, d, e.category->tag,
                  static_cast<unsigned long long>(NameHash(name)));
    // The same name twice on one day: the second keeps its place by a count.
    const int n = ++seen[base];
    const std::string uid = std::string(base) + (n > 1 ? "-" + std::to_string(n) : "") + "@sorvel";
    int ny = 0, nm = 0, nd = 0;
    DateFromDayNumber(day + 1, ny, nm, nd);
    icalcomponent* event = ical.icalcomponent_vanew(
        ICAL_VEVENT_COMPONENT, ical.icalproperty_new_uid(uid.c_str()), ical.icalproperty_new_dtstamp(stamp),
        ical.icalproperty_new_dtstart(DateValue(ical, y, m, d)),
        ical.icalproperty_new_dtend(DateValue(ical, ny, nm, nd)), ical.icalproperty_new_summary(name.c_str()),
        ical.icalproperty_new_categories(Utf8FromWide(e.category->name).c_str()),
        ical.icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT), static_cast<void*>(nullptr));
    out += Folded(Text(ical, event));
    ical.icalcomponent_free(event);
    if (out.size() >= Chunk) {
      WriteOutputPart(stream, out);
      out.clear();
    }
  }
  WriteOutputPart(stream, out);
}

}  // namespace

int RunIcs(const CliOptions& options, const std::vector<std::string>& args) {
  if (!args.empty()) return UsageError("ics takes no arguments (--from YYYY-MM, --months N, --rokuyo, --rekichu)");
  int year = 0;
  int month = 0;
  if (options.from.empty()) {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    year = local.tm_year + 1900;
    month = local.tm_mon + 1;
  } else if (!ParseYearMonth(options.from, year, month) || year < FirstYear || year > LastYear) {
    return UsageError("--from " + options.from + ": expected YYYY-MM, " + std::to_string(FirstYear) + "-01.." +
                      std::to_string(LastYear) + "-12, the years the computed events are right for");
  }
  int months = DefaultMonths;
  if (!options.months.empty() && (!ParseInt(options.months, months) || months < 1)) {
    return UsageError("--months " + options.months + ": expected a number of months, 1 or more");
  }
  if ((year - 1) * 12LL + month - 1 + months > LastYear * 12LL) {
    return UsageError("--months " + std::to_string(months) + ": runs past " + std::to_string(LastYear) +
                      "-12, the last month the computed events are right for");
  }
  std::string error;
  const IcalFunctions* ical = LoadIcalLibrary(error);
  if (ical == nullptr) {
    std::fprintf(stderr, "sorvel: ics: %s\n", error.c_str());
    return ExitNotFound;
  }
  OutputStream out{};
  if (const int status = OpenOutput(options.output, out)) return status;
  std::string head;
  std::string tail;
  CalendarEnds(*ical, head, tail);
  WriteOutputPart(out, head);
  const icaltimetype stamp = ical->icaltime_current_time_with_zone(ical->icaltimezone_get_utc_timezone());
  // A year at most at a time: the events of a long range are never all held.
  for (int y = year, m = month, left = months; left > 0;) {
    const int part = left < 13 - m ? left : 13 - m;
    Serialise(*ical, Collect(y, m, part, options.rokuyo, options.rekichu), stamp, out);
    left -= part;
    m = 1;
    ++y;
  }
  WriteOutputPart(out, tail);
  return CloseOutput(out);
}
