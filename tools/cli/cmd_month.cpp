// sorvel month: months as grids, each day with its lunar day and 六曜
// letter; one month has its events and lunar month starts under it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "calendar/almanac_names.h"
#include "calendar/day_number.h"
#include "item/item_state.h"
#include "calendar/lunar_calendar.h"
#include "calendar/rekichu.h"
#include "calendar/seasonal_points.h"
#include "moon/phase_table.h"
#include "platform/format_text.h"
#include "platform/utf8.h"
#include "resources/resource_ids.h"
#include "resources/string_table.h"
#include "settings/settings.h"
#include "tools/cli/commands.h"
#include "tools/cli/date_span.h"
#include "tools/cli/day_events.h"
#include "tools/cli/printable_text.h"
#include "tools/cli/item_terminal.h"
#include "tools/cli/terminal_colour.h"

namespace {

// What a day's cell holds, widest first: the narrower ones fit 40 and 30
// columns, the 六曜 letter going before the lunar day.
enum class Layout {
  Wide,       // one line a week: " DDmll六" (8 columns a day)
  TwoLines,   // a line of days, a line of lunar days and 六曜 (5 columns a day)
  NoRokuyo,   // the same without the 六曜 (4 columns a day)
};

int CellColumns(Layout layout) { return layout == Layout::Wide ? 8 : layout == Layout::TwoLines ? 5 : 4; }
int MonthColumns(Layout layout) { return 7 * CellColumns(layout); }

struct Painter {
  bool colour;
  std::string Paint(const std::string& text, COLORREF c, bool reverse = false) const {
    if (!colour) return text;
    return ColourEscape(c) + (reverse ? "\x1b[7m" : "") + text + ColourReset;
  }
};

// A line and the terminal columns it takes (escapes take none).
struct Line {
  std::string text;
  int columns;
};

// One letter of the grid (a weekday, a 六曜): kanji, three bytes, encoded here
// rather than through a string of one.
std::string Utf8(wchar_t ch) {
  const auto c = static_cast<unsigned long>(ch);
  if (c < 0x800 || c > 0xFFFF || (c >= 0xD800 && c <= 0xDFFF)) return Utf8FromWide(std::wstring(1, ch));
  const char bytes[3] = {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                         static_cast<char>(0x80 | (c & 0x3F))};
  return std::string(bytes, 3);
}

// As "%2d" prints it; the days of a month take the short way, without the
// formatter's some 700 instructions a number.
std::string TwoDigits(int n) {
  if (n >= 0 && n <= 99) {
    const char text[2] = {n < 10 ? ' ' : static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
    return std::string(text, 2);
  }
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

// After the day's number: * a holiday, + a Sunday, so that they show without
// colour too; else o a 満月, . a 新月 (ASCII: one column on every terminal).
char DayMark(int weekday, bool holiday, int phase) {
  if (holiday) return '*';
  if (weekday == 0) return '+';
  return phase == 2 ? 'o' : phase == 0 ? '.' : ' ';
}

// The principal phase of the day (0..3, -1 none) and its minute.
int PhaseOfDay(int year, int month, int day, int& minute) {
  if (year < SeasonalFirstYear || year > SeasonalLastYear) return -1;
  return TabledPhaseOfDay(year, month, day, minute);
}

std::string LunarMonthName(const NamedDate& lunar) {
  const int m = std::abs(lunar.month);
  if (m < 1 || m > 12) return "";
  return std::string(lunar.month < 0 ? "閏" : "") + StringResourceUtf8(IDS_MONTH_NAME_FIRST + m - 1);
}

std::vector<Line> MonthGrid(int year, int month, int start, int today, Layout layout, const Painter& paint) {
  const int width = MonthColumns(layout);
  const int cell = CellColumns(layout);
  std::vector<Line> lines;
  char title[32];
  FormatInto(title, sizeof title, "%d年%d月", year, month);
  const int titleColumns = static_cast<int>(std::to_string(year).size() + std::to_string(month).size()) + 4;
  lines.push_back({std::string(static_cast<std::size_t>((width - titleColumns) / 2), ' ') + title,
                   (width - titleColumns) / 2 + titleColumns});
  Line header{"", 0};
  for (int i = 0; i < 7; ++i) {
    const int weekday = (start + i) % 7;
    header.text += " " + paint.Paint(Utf8(WeekdayLetter(weekday)), DayColour(weekday, false)) +
                   std::string(static_cast<std::size_t>(cell - 3), ' ');
    header.columns += cell;
  }
  lines.push_back(header);

  const int first = DayNumberFromDate(year, month, 1);
  const int days = DaysInMonth(year, month);
  Line dayLine{"", 0};
  Line lunarLine{"", 0};
  int column = FloorMod(WeekdayOfDayNumber(first) - start, 7);
  dayLine.text.append(static_cast<std::size_t>(column * cell), ' ');
  lunarLine.text = dayLine.text;
  dayLine.columns = lunarLine.columns = column * cell;
  for (int day = 1; day <= days; ++day) {
    const int n = first + day - 1;
    const int weekday = WeekdayOfDayNumber(n);
    const bool holiday = IsHoliday(n);
    NamedDate date = MakeNamedDate(year, month, day);
    std::string lunar = "  ";
    std::string rokuyo = "  ";
    if (GregorianToLunar(date)) {
      lunar = TwoDigits(date.day);
      rokuyo = Utf8(RokuyoLetter(RokuyoIndex(date.month, date.day)));
    }
    const bool isToday = n == today;
    dayLine.text += isToday && !paint.colour ? ">" : " ";
    int minute = 0;
    const int phase = PhaseOfDay(year, month, day, minute);
    dayLine.text += paint.Paint(TwoDigits(day), DayColour(weekday, holiday), isToday) + DayMark(weekday, holiday, phase);
    if (layout == Layout::Wide) {
      dayLine.text += paint.Paint(lunar + rokuyo, Settings.CrKText);
    } else {
      dayLine.text += std::string(static_cast<std::size_t>(cell - 4), ' ');
      lunarLine.text += " " + paint.Paint(layout == Layout::TwoLines ? lunar + rokuyo : lunar + " ", Settings.CrKText);
      lunarLine.columns += cell;
    }
    dayLine.columns += cell;
    if (++column == 7 || day == days) {
      lines.push_back(dayLine);
      if (layout != Layout::Wide) lines.push_back(lunarLine);
      dayLine = lunarLine = Line{"", 0};
      column = 0;
    }
  }
  for (Line& line : lines) {
    // Trailing blanks go, as cal leaves none; the width is kept for the months beside.
    const std::size_t end = line.text.find_last_not_of(' ');
    const int cut = static_cast<int>(line.text.size() - (end == std::string::npos ? 0 : end + 1));
    line.text.resize(line.text.size() - static_cast<std::size_t>(cut));
    line.columns -= cut;
  }
  return lines;
}

// The month's events (CollectDayEvents of the month) and the lunar months
// that begin in it, by day, with the moon's phases and (rekichu) the days' 選日.
void PrintMonthList(int year, int month, const std::vector<DayEvent>& events, bool rekichu, const Painter& paint) {
  static const char* const PhaseNames[4] = {"新月", "上弦", "満月", "下弦"};
  const int first = DayNumberFromDate(year, month, 1);
  const int days = DaysInMonth(year, month);
  std::vector<std::string> lines;
  std::size_t next = 0;
  for (int n = first; n < first + days; ++n) {
    int y = 0, m = 0, d = 0;
    DateFromDayNumber(n, y, m, d);
    const std::string day = TwoDigits(d) + "(" + Utf8(WeekdayLetter(WeekdayOfDayNumber(n))) + ") ";
    NamedDate lunar = MakeNamedDate(y, m, d);
    if (GregorianToLunar(lunar) && lunar.day == 1) {
      lines.push_back(day + paint.Paint(LunarMonthName(lunar), Settings.CrKText));
    }
    for (; next < events.size() && events[next].dayNumber == n; ++next) {
      const bool holiday = events[next].category == L"祝日";
      lines.push_back(day + paint.Paint(Utf8FromWide(PrintableText(events[next].name)), holiday ? Settings.CrHol : Settings.CrList));
    }
    int minute = 0;
    const int phase = PhaseOfDay(y, m, d, minute);
    if (phase >= 0) {
      char text[32];
      FormatInto(text, sizeof text, "%s %02d:%02d", PhaseNames[phase], minute / 60, minute % 60);
      lines.push_back(day + text);
    }
    Rekichu notes{};
    if (rekichu && RekichuOfDay(y, m, d, notes) && notes.senjitsu) {
      wchar_t joined[200];
      JoinSenjitsu(notes.senjitsu, joined, 200);
      lines.push_back(day + paint.Paint(Utf8FromWide(joined), Settings.CrKText));
    }
  }
  if (!lines.empty()) PrintLine(std::string());
  for (const std::string& line : lines) PrintLine(line);
}

struct MonthSpan {
  int year, month, count;
};

// none: this month; YYYY-MM; YYYY (its twelve months); FIRST..LAST of months;
// -3: last, this and next month.
bool ParseMonths(const std::vector<std::string>& args, const SYSTEMTIME& now, MonthSpan& span) {
  span = {now.wYear, now.wMonth, 1};
  if (args.empty()) return true;
  const std::string& text = args[0];
  if (text == "-3") {
    span.month = now.wMonth - 1;
    if (span.month < 1) {
      span.month = 12;
      --span.year;
    }
    span.count = 3;
    return span.year >= 1;
  }
  const std::size_t dots = text.find("..");
  const std::string from = dots == std::string::npos ? text : text.substr(0, dots);
  const std::string to = dots == std::string::npos ? text : text.substr(dots + 2);
  // Months or years only: a day is no month.
  if ((from.size() != 7 && from.size() != 4) || (to.size() != 7 && to.size() != 4)) return false;
  DateSpan parsed{};
  if (!ParseDateSpan(text, parsed)) return false;
  int y = 0, m = 0, d = 0, lastY = 0, lastM = 0;
  DateFromDayNumber(parsed.first, y, m, d);
  DateFromDayNumber(parsed.last, lastY, lastM, d);
  const long long count = (static_cast<long long>(lastY) - y) * 12 + (lastM - m) + 1;
  // Enough for a century at a glance, not a runaway loop.
  if (count > 1200) return false;
  span = {y, m, static_cast<int>(count)};
  return true;
}

}  // namespace

int RunMonth(const CliOptions& options, const std::vector<std::string>& args) {
  if (args.size() > 1) return UsageError("month takes at most one YYYY-MM, YYYY, FIRST..LAST or -3 (none: this month)");
  bool colour = false;
  if (const int status = ChooseColour(options, colour)) return status;
  const SYSTEMTIME now = LocalNow();
  MonthSpan span{};
  if (!ParseMonths(args, now, span)) {
    return UsageError("month: bad month " + args[0] + " (YYYY-MM, YYYY, FIRST..LAST of them, or -3)");
  }
  const Painter paint{colour};
  const int today = DayNumberFromDate(now.wYear, now.wMonth, now.wDay);
  const int start = options.monday ? 1 : 0;
  const int columns = static_cast<int>(TerminalColumns());
  Layout layout = Layout::Wide;
  if (MonthColumns(layout) > columns) layout = Layout::TwoLines;
  if (MonthColumns(layout) > columns) layout = Layout::NoRokuyo;
  constexpr int Gap = 2;
  const int across = span.count == 1 ? 1 : std::max(1, std::min(3, (columns + Gap) / (MonthColumns(layout) + Gap)));

  // The holidays of every month shown, for the marks; one month's events are
  // listed under it as well.
  const int lastMonthIndex = span.year * 12 + span.month - 1 + span.count - 1;
  const int lastYear = lastMonthIndex / 12;
  const int lastMonth = lastMonthIndex % 12 + 1;
  const std::vector<DayEvent> events = CollectDayEvents(
      DayNumberFromDate(span.year, span.month, 1), DayNumberFromDate(lastYear, lastMonth, DaysInMonth(lastYear, lastMonth)));

  int year = span.year;
  int month = span.month;
  for (int done = 0; done < span.count; done += across) {
    std::vector<std::vector<Line>> row;
    for (int i = 0; i < across && done + i < span.count; ++i) {
      row.push_back(MonthGrid(year, month, start, today, layout, paint));
      if (++month > 12) {
        month = 1;
        ++year;
      }
    }
    std::size_t height = 0;
    for (const auto& grid : row) height = std::max(height, grid.size());
    if (done > 0) PrintLine(std::string());
    for (std::size_t l = 0; l < height; ++l) {
      std::string text;
      int at = 0;  // columns written
      for (std::size_t g = 0; g < row.size(); ++g) {
        const int left = static_cast<int>(g) * (MonthColumns(layout) + Gap);
        if (l >= row[g].size()) continue;
        text.append(static_cast<std::size_t>(left - at), ' ');
        text += row[g][l].text;
        at = left + row[g][l].columns;
      }
      PrintLine(text);
    }
  }
  if (span.count == 1) PrintMonthList(span.year, span.month, events, options.rekichu, paint);
  return ExitOk;
}
