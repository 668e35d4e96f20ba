// sorvel events, sorvel parse.
#include <cstdio>
#include <iterator>
#include <string>

#include "calendar/annual_events.h"
#include "calendar/date_text.h"
#include "calendar/day_number.h"
#include "events/event_file.h"
#include "events/event_file_parse.h"
#include "calendar/event_map.h"
#include "item/item_state.h"
#include "platform/utf8.h"
#include "item/list_month_events.h"
#include "settings/settings.h"
#include "tools/cli/commands.h"
#include "tools/cli/date_span.h"
#include "tools/cli/input_file.h"
#include "tools/cli/output_format.h"

namespace {

// Key 0 stands for an entry without a date, which is printed as null.
void PrintMap(const EventMap& map) {
  for (const auto& entry : map.entries) {
    PrintRecord({entry.first == 0 ? NullField("date") : TextField("date", KeyText(entry.first)),
                 TextField("name", entry.second)});
  }
}

// In key order; lastKey 0 prints them all.
void PrintComputed(const ComputedEvents& events, int firstKey, int lastKey) {
  for (const ComputedEvent& event : events) {
    // Both ends belong to the range. Keys are compared as plain numbers, which works because they
    // grow with the date.
    if (lastKey != 0 && (event.key < firstKey || event.key > lastKey)) continue;
    OutputRecord record{TextField("date", KeyText(event.key)), TextField("name", event.name),
                        JsonOnly(TextField("category", event.category))};
    PrintRecord(record);
  }
}

// A second entry on a day of a one-a-day map is never shown: say so.
void ReportOverridden(const char* data, std::size_t size, int year, int kind, const std::string& file) {
  // The caller's map has already dropped the later entries, so the same bytes are parsed again
  // into a map that keeps several a day.
  EventMap all{false, {}};
  ParseEventFile(data, size, year, kind, all);
  for (auto it = all.entries.begin(); it != all.entries.end();) {
    // The first entry of the group is the one that was kept; each later one gets a message. Three
    // names on one day give two messages.
    const auto range = all.entries.equal_range(it->first);
    if (it->first != 0) {
      for (auto later = std::next(range.first); later != range.second; ++later) {
        std::fprintf(stderr, "sorvel: %s: %s \"%s\" is overridden by \"%s\" (the item keeps one a day)\n",
                     file == "-" ? "standard input" : file.c_str(),
                     KeyText(it->first).c_str(), Utf8FromWide(later->second).c_str(),
                     Utf8FromWide(range.first->second).c_str());
      }
    }
    // Jumps past the whole group, so that no day is reported twice.
    it = range.second;
  }
}

// A hundred years; it bounds the work for both the MONTHS form and a range of days.
constexpr int MaxMonths = 1200;

}  // namespace

int RunEvents(const CliOptions&, const std::vector<std::string>& args) {
  if (args.size() > 2) return UsageError("events takes [YYYY-MM [MONTHS]] or one DATE or FIRST..LAST");
  int year = 0;
  int month = 0;
  int months = 1;
  int firstKey = 0;
  int lastKey = 0;
  // A lone argument is tried as a month first and otherwise falls through to the days. With two
  // arguments the first has to be a month, and the line below reports it when it is not.
  if (args.size() == 2 || (args.size() == 1 && ParseYearMonth(args[0], year, month))) {
    if (!ParseYearMonth(args[0], year, month)) return UsageError("bad month " + args[0] + " (YYYY-MM)");
    if (args.size() == 2 && (!ParseInt(args[1], months) || months < 1 || months > MaxMonths)) {
      return UsageError("bad MONTHS " + args[1] + " (1.." + std::to_string(MaxMonths) + ")");
    }
  } else {
    // None: this month; a day or a range: the months it touches, cut to it.
    std::vector<DateSpan> spans;
    if (const int status = ParseDateSpans(args, "events", spans)) return status;
    int y = 0, m = 0, d = 0;
    // Only the year and month of the last day are needed; d is a throwaway that the next call
    // overwrites.
    DateFromDayNumber(spans[0].last, y, m, d);
    DateFromDayNumber(spans[0].first, year, month, d);
    // Counts both end months: 2023-11-20..2024-02-03 gives 12 - 9 + 1 = 4, November to February.
    months = (y - year) * 12 + (m - month) + 1;
    if (months > MaxMonths) return UsageError("events: range " + args[0] + " longer than " + std::to_string(MaxMonths) + " months");
    // Without an argument the keys stay 0, and PrintComputed then prints the whole month.
    if (!args.empty()) {
      firstKey = DateKeyOfDay(spans[0].first);
      lastKey = DateKeyOfDay(spans[0].last);
    }
  }
  ComputedEvents computed;
  const MonthEventInputs inputs = MonthEventInputsOf(Settings);
  for (int i = 0; i < months; ++i) {
    AddMonthEvents(year, month, inputs, computed);
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
  // The sort has to wait until all the months are in, as PrintComputed prints the events in the
  // order they are stored.
  SortComputedEvents(computed);
  PrintComputed(computed, firstKey, lastKey);
  return ExitOk;
}

int RunParse(const CliOptions&, const std::vector<std::string>& args) {
  if (args.size() != 3) return UsageError("parse needs holiday|user|everyyear YEAR FILE");
  int kind = 0;
  if (args[0] == "holiday") {
    kind = EventFileHoliday;
  } else if (args[0] == "user") {
    kind = EventFileUser;
  } else if (args[0] == "everyyear") {
    kind = EventFileEveryYear;
  } else {
    return UsageError("bad kind " + args[0] + " (holiday, user or everyyear)");
  }
  int year = 0;
  if (!ParseInt(args[1], year)) return UsageError("bad year " + args[1]);
  std::string bytes;
  // A file that cannot be read gives ExitNotFound; ExitUsage is kept for wrong arguments.
  const ReadFileResult read = ReadInput(args[2], bytes);
  if (read != ReadFileResult::Ok) {
    std::fprintf(stderr, "sorvel: cannot read %s: %s\n", args[2].c_str(), ReadFileProblem(read));
    return ExitNotFound;
  }
  // Holiday and user files keep one entry a day; an everyyear file may hold several, so nothing in
  // it is overridden and the report below is left out.
  EventMap map{kind != EventFileEveryYear, {}};
  ParseEventFile(bytes.data(), bytes.size(), year, kind, map);
  // These messages go to stderr, so the records on standard output stay free of them.
  if (map.uniqueKeys) ReportOverridden(bytes.data(), bytes.size(), year, kind, args[2]);
  PrintMap(map);
  return ExitOk;
}
