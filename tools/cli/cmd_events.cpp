// sorvel events, sorvel parse.
#include <cstdio>
#include <string>

#include "calendar/annual_events.h"
#include "calendar/day_number.h"
#include "events/event_file.h"
#include "events/event_file_parse.h"
#include "events/event_map.h"
#include "platform/utf8.h"
#include "tools/cli/commands.h"
#include "platform/read_file.h"

namespace {

std::string KeyDate(int key) {
  if (key == 0) return "-";
  int year = 0, month = 0, day = 0;
  SplitDateKey(key, year, month, day);
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

void PrintMap(const EventMap& map) {
  for (const auto& entry : map.entries) {
    PrintLine(KeyDate(entry.first) + "\t" + Utf8FromWide(entry.second));
  }
}

bool ParseYearMonth(const std::string& text, int& year, int& month) {
  if (text.size() != 7 || text[4] != '-') return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i != 4 && (text[i] < '0' || text[i] > '9')) return false;
  }
  year = std::stoi(text.substr(0, 4));
  month = std::stoi(text.substr(5, 2));
  return month >= 1 && month <= 12;
}

constexpr int MaxMonths = 1200;

}  // namespace

int RunEvents(const CliOptions&, const std::vector<std::string>& args) {
  if (args.empty() || args.size() > 2) return UsageError("events needs YYYY-MM [MONTHS]");
  int year = 0;
  int month = 0;
  if (!ParseYearMonth(args[0], year, month)) return UsageError("bad month " + args[0] + " (YYYY-MM)");
  int months = 1;
  if (args.size() == 2 && (!ParseInt(args[1], months) || months < 1 || months > MaxMonths)) {
    return UsageError("bad MONTHS " + args[1] + " (1.." + std::to_string(MaxMonths) + ")");
  }
  EventMapClear(ListMap);
  for (int i = 0; i < months; ++i) {
    AddMonthEvents(year, month);
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
  PrintMap(ListMap);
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
  const ReadFileResult read = ReadWholeFile(args[2].c_str(), bytes);
  if (read != ReadFileResult::Ok) {
    std::fprintf(stderr, "sorvel: cannot %s %s\n", read == ReadFileResult::CannotOpen ? "open" : "read",
                 args[2].c_str());
    return ExitNotFound;
  }
  EventMap map{kind != EventFileEveryYear, {}};
  ParseEventFile(bytes.data(), bytes.size(), year, kind, map);
  PrintMap(map);
  return ExitOk;
}
