// sorvel month: a month as a grid, each day with its lunar day and 六曜
// letter, 新月 and 満月 marked; the month's events and phases under it, and
// with --rekichu the days' 選日.
#include <cstdio>
#include <string>
#include <vector>

#include "calendar/almanac_names.h"
#include "calendar/day_number.h"
#include "item/item_state.h"
#include "platform/format_text.h"
#include "calendar/lunar_calendar.h"
#include "calendar/rekichu.h"
#include "calendar/seasonal_points.h"
#include "moon/moon_phase.h"
#include "platform/utf8.h"
#include "settings/settings.h"
#include "tools/cli/commands.h"
#include "tools/cli/date_span.h"
#include "tools/cli/day_events.h"
#include "tools/cli/terminal_colour.h"

namespace {

struct Painter {
  bool colour;
  std::string Paint(const std::string& text, COLORREF c, bool reverse = false) const {
    if (!colour) return text;
    return ColourEscape(c) + (reverse ? "\x1b[7m" : "") + text + ColourReset;
  }
};

std::string Utf8(wchar_t ch) { return Utf8FromWide(std::wstring(1, ch)); }

std::string TwoDigits(int n) {
  char text[8];
  FormatInto(text, sizeof text, "%2d", n);
  return text;
}

// The colour of a day's number, as the item colours its weekday letter.
COLORREF DayColour(int weekday, bool holiday) {
  const SettingsBlock& s = Settings;
  if (holiday) return s.CrHol;
  return weekday == 0 ? s.CrSun : weekday == 6 ? s.CrSat : s.CrText;
}

}  // namespace

int RunMonth(const CliOptions& options, const std::vector<std::string>& args) {
  if (args.size() > 1) return UsageError("month takes at most one YYYY-MM (none: this month)");
  if (!options.format.empty()) return UsageError("month draws a grid: no --format");
  bool colour = false;
  if (const int status = ChooseColour(options, colour)) return status;
  const SYSTEMTIME now = LocalNow();
  int year = now.wYear;
  int month = now.wMonth;
  if (args.size() == 1) {
    DateSpan span{};
    int d = 0;
    if (args[0].size() != 7 || !ParseDateSpan(args[0], span)) {
      return UsageError("month: bad month " + args[0] + " (YYYY-MM)");
    }
    DateFromDayNumber(span.first, year, month, d);
  }
  const Painter paint{colour};
  const int first = DayNumberFromDate(year, month, 1);
  const int days = DaysInMonth(year, month);
  const int today = DayNumberFromDate(now.wYear, now.wMonth, now.wDay);
  const int start = options.monday ? 1 : 0;
  const std::vector<DayEvent> events = CollectDayEvents(first, first + days - 1);

  // The phases by day of the month: -1 none, else the quarter; and the minute.
  std::vector<int> phase(static_cast<std::size_t>(days) + 1, -1), phaseMinute(phase.size(), 0);
  if (year >= SeasonalFirstYear && year <= SeasonalLastYear) {
    for (int day = 1; day <= days; ++day) {
      phase[static_cast<std::size_t>(day)] = PrincipalPhaseOfDay(year, month, day, phaseMinute[static_cast<std::size_t>(day)]);
    }
  }

  // Seven cells of eight columns: a mark, the day, the moon's mark (* 新月,
  // o 満月; ASCII, so that every terminal gives it one column), the lunar
  // day, the letter.
  char title[32];
  FormatInto(title, sizeof title, "%d年%d月", year, month);
  const std::size_t titleColumns = std::to_string(year).size() + 2 + std::to_string(month).size() + 2;
  PrintLine(std::string((56 - titleColumns) / 2, ' ') + title);
  std::string header;
  for (int i = 0; i < 7; ++i) {
    const int weekday = (start + i) % 7;
    header += " " + paint.Paint(Utf8(WeekdayLetter(weekday)), DayColour(weekday, false)) +
              (i < 6 ? "     " : "");
  }
  PrintLine(header);

  std::string line;
  int column = FloorMod(WeekdayOfDayNumber(first) - start, 7);
  line.append(static_cast<std::size_t>(column) * 8, ' ');
  for (int day = 1; day <= days; ++day) {
    const int n = first + day - 1;
    const int weekday = WeekdayOfDayNumber(n);
    const bool holiday = IsHoliday(n);
    std::string lunar = "    ";
    NamedDate date = MakeNamedDate(year, month, day);
    if (GregorianToLunar(date)) {
      lunar = TwoDigits(date.day) + Utf8(RokuyoLetter(RokuyoIndex(date.month, date.day)));
    }
    const bool isToday = n == today;
    line += isToday && !colour ? ">" : " ";
    const int q = phase[static_cast<std::size_t>(day)];
    line += paint.Paint(TwoDigits(day), DayColour(weekday, holiday), isToday) + (q == 0 ? "*" : q == 2 ? "o" : " ") +
            paint.Paint(lunar, Settings.CrKText);
    if (++column == 7 || day == days) {
      line.erase(line.find_last_not_of(' ') + 1);
      PrintLine(line);
      line.clear();
      column = 0;
    }
  }

  // Under the grid, day by day: the events, the phase, the 選日.
  static const char* const PhaseNames[4] = {"新月", "上弦", "満月", "下弦"};
  std::vector<std::string> notes;
  std::size_t next = 0;
  for (int day = 1; day <= days; ++day) {
    const int n = first + day - 1;
    const std::string lead = TwoDigits(day) + "(" + Utf8(WeekdayLetter(WeekdayOfDayNumber(n))) + ") ";
    for (; next < events.size() && events[next].dayNumber == n; ++next) {
      const bool holiday = events[next].category == L"祝日";
      notes.push_back(lead + paint.Paint(Utf8FromWide(events[next].name), holiday ? Settings.CrHol : Settings.CrList));
    }
    const int q = phase[static_cast<std::size_t>(day)];
    if (q >= 0) {
      const int minute = phaseMinute[static_cast<std::size_t>(day)];
      char text[32];
      FormatInto(text, sizeof text, "%s %02d:%02d", PhaseNames[q], minute / 60, minute % 60);
      notes.push_back(lead + text);
    }
    Rekichu r{};
    if (options.rekichu && RekichuOfDay(year, month, day, r) && r.senjitsu) {
      wchar_t joined[200];
      JoinSenjitsu(r.senjitsu, joined, 200);
      notes.push_back(lead + paint.Paint(Utf8FromWide(joined), Settings.CrKText));
    }
  }
  if (!notes.empty()) PrintLine(std::string());
  for (const std::string& note : notes) PrintLine(note);
  return ExitOk;
}
