// sorvel header, sorvel list, sorvel today.
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "calendar/date_text.h"
#include "calendar/day_number.h"
#include "item/item_state.h"
#include "platform/format_text.h"
#include "item/event_list_draw.h"
#include "item/fixed_measure.h"
#include "item/header_lines.h"
#include "item/item_creation.h"
#include "item/paint_item.h"
#include "item/rebuild_list.h"
#include "item/refresh_item.h"
#include "platform/utf8.h"
#include "settings/settings.h"
#include "sun/sun_times.h"
#include "events/event_file.h"
#include "tools/cli/commands.h"
#include "tools/cli/date_span.h"
#include "tools/cli/output_format.h"
#include "tools/cli/item_terminal.h"
#include "tools/cli/terminal_colour.h"
#include "tools/cli/terminal_colour.h"
#include "calendar/local_time.h"

namespace {

// Prints the item's header, its event list or the whole item as text, laid out with a fixed
// measurer. RunHeader composes its two lines for each day straight from the date. RunList and
// RunToday share a path: they check the arguments, call FinishItemCreation, fill the list for the
// moment asked, then run PaintItem on it. RunList prints the rows that PaintItem collects, while
// RunToday turns the paint list into terminal lines. Both read the global Settings for sizes,
// which TerminalLayout may widen before RunToday paints.
constexpr int MaxWidth = 100000;

// Returns 0 or the usage error's status, which callers pass straight on. On bad text now keeps the
// value it had.
int ParseMoment(const std::string& text, SYSTEMTIME& now) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0;
  if (!ParseDateTime(text, y, mo, d, h, mi)) {
    return UsageError("bad time " + text + " (\"YYYY-MM-DD HH:MM\")");
  }
  now = MakeLocalTime(y, mo, d, h, mi);
  return 0;
}

// Sets the defaults first, so an option left out gives 240 pixels and scale 1.
int ParseGeometry(const CliOptions& options, int& width, int& scale) {
  width = 240;
  scale = 1;
  if (!options.width.empty() && (!ParseInt(options.width, width) || width < 1 || width > MaxWidth)) {
    return UsageError("--width " + options.width + ": expected pixels 1.." + std::to_string(MaxWidth));
  }
  if (!options.scale.empty() && options.scale != "1" && options.scale != "2") {
    return UsageError("--scale " + options.scale + ": expected 1 or 2");
  }
  // Only "1" or "2" gets this far, so one character is the whole number.
  if (!options.scale.empty()) scale = options.scale[0] - '0';
  return 0;
}

std::string HexColour(COLORREF c) {
  // Room for #, six hex digits and the closing null: red 255, green 128, blue 0 gives #FF8000.
  char text[8];
  FormatInto(text, sizeof text, "#%02X%02X%02X", static_cast<unsigned>(ColourRed(c)),
                static_cast<unsigned>(ColourGreen(c)), static_cast<unsigned>(ColourBlue(c)));
  return text;
}

// A skipped event file is worth a line: the list would otherwise just lack its events.
void ReportRefusedFiles() {
  // On stderr, apart from the list's own output. It has to follow the step that fills the list.
  for (const std::string& line : RefusedEventFiles) std::fprintf(stderr, "sorvel: skipped %s\n", line.c_str());
}

// The item laid out across a terminal of columns cells: as many pixels as
// its narrowest font's cells, and a subject column as wide as its widest
// subject, so that the rows show whole as far as the terminal has room;
// but two list columns stay where the item's own layout has two.
int TerminalLayout(std::size_t columns, const SYSTEMTIME& now) {
  // A reference, not a copy: the subject width set at the end is what the caller's next PaintItem
  // uses.
  SettingsBlock& s = Settings;
  // A cell is half the smallest text size, and at least 1 so that the width cannot become 0
  // through tiny sizes. Sizes 12, 10 and 14 give 5 pixels, so 80 columns make 400.
  const int unit = std::max(1, std::min({s.TextSize, s.KTextSize, s.LTextSize}) / 2);
  // Multiplied in 64 bits, so a huge column count is cut to MaxWidth before it can overflow an
  // int.
  const int width = static_cast<int>(std::min<long long>(MaxWidth, static_cast<long long>(columns) * unit));
  if (s.List == 0 || s.LSubjW <= 0) return width;
  PaintList scratch;
  std::vector<ListRow> rows;
  // A trial paint with the configured widths, run only for its rows; the drawing in scratch is
  // dropped.
  PaintItem(PaintInput{MakeRect(0, 0, width, s.ItemHeight), width, now, FontDesc{L"", 0, s.TextSize}, nullptr,
                       nullptr, true},
            FixedMeasurer(), scratch, &rows);
  const FontDesc listFont{L"", 0, s.LTextSize};
  // The configured widths are the floor. Date and days grow only if they are above 0, so a field
  // switched off takes no room.
  long long widest = s.LSubjW, dateW = std::max(0, s.LDateW), daysW = std::max(0, s.LDaycW);
  for (const ListRow& row : rows) {
    widest = std::max<long long>(widest, FixedMeasure(nullptr, listFont, row.subject));
    if (s.LDateW > 0) dateW = std::max<long long>(dateW, FixedMeasure(nullptr, listFont, row.date));
    if (s.LDaycW > 0) daysW = std::max<long long>(daysW, FixedMeasure(nullptr, listFont, row.days));
  }
  const long long fields = dateW + daysW + 2LL * std::max(0, s.LSepW);
  // Distinct left edges tell how many list columns the trial layout made.
  std::vector<int> lefts;
  for (const ListRow& row : rows) {
    if (std::find(lefts.begin(), lefts.end(), row.columnLeft) == lefts.end()) lefts.push_back(row.columnLeft);
  }
  // Each kept column gets an equal share of the width. With 400 pixels, two columns and fields of
  // 80, room is 120; a widest subject of 150 then gets 120. If room is below the configured
  // LSubjW, or even negative, LSubjW stays as it was.
  const long long keptColumns = lefts.size() >= 2 ? 2 : 1;
  const long long room = width / keptColumns - fields;
  s.LSubjW = static_cast<int>(std::max<long long>(s.LSubjW, std::min(widest, room)));
  return width;
}

}  // namespace

int RunHeader(const CliOptions&, const std::vector<std::string>& args) {
  if (args.size() > 1) return UsageError("header takes one DATE or FIRST..LAST (none: today)");
  std::vector<DateSpan> spans;
  if (const int status = ParseDateSpans(args, "header", spans)) return status;
  // One day prints the item's two lines; more days one record each, the date first.
  const bool dated = ManyDays(spans);
  // The last day is included. With one argument at most, the first span is the one to print.
  for (int n = spans[0].first; n <= spans[0].last; ++n) {
    int y = 0, m = 0, d = 0;
    DateFromDayNumber(n, y, m, d);
    OutputRecord record{TextField("date", DayText(n)),
                        TextField("date_line", ComposeDateLine(y, m, d, WeekdayOfDayNumber(n)).full),
                        TextField("lunar_line", ComposeLunarLine(y, m, d))};
    // Index 0 is the date field, so it must stay first in the record.
    record[0].inTsv = dated;
    PrintRecord(record, dated ? TsvLayout::Line : TsvLayout::LinePerField);
  }
  return ExitOk;
}

int RunList(const CliOptions& options, const std::vector<std::string>& args) {
  if (args.size() > 1) return UsageError("list takes at most one time (\"YYYY-MM-DD HH:MM\", none: now)");
  SYSTEMTIME now = LocalNow();
  int width = 0, scale = 0;
  if (args.size() == 1) {
    if (const int status = ParseMoment(args[0], now)) return status;
  }
  if (const int status = ParseGeometry(options, width, scale)) return status;
  // Comes after both argument checks, so a usage error returns before the item is set up.
  FinishItemCreation(scale, now);
  RebuildListMap(now);
  ReportRefusedFiles();

  PaintList scratch;
  const PaintInput input{MakeRect(0, 0, width, Settings.ItemHeight), width, now,
                         FontDesc{L"", 0, Settings.TextSize}, nullptr, nullptr};
  std::vector<ListRow> rows;
  // Passing rows makes PaintItem hand back the list's rows; the drawing itself is not used here.
  PaintItem(input, FixedMeasurer(), scratch, &rows);
  for (const ListRow& row : rows) {
    PrintRecord({NumberField("column_left", row.columnLeft), NumberField("row", row.rowInColumn),
                 TextField("date", row.date), TextField("days", row.days), TextField("subject", row.subject),
                 TextField("colour", HexColour(row.colour))});
  }
  return ExitOk;
}

int RunToday(const CliOptions& options, const std::vector<std::string>& args) {
  if (args.size() > 1) return UsageError("today takes at most one time (\"YYYY-MM-DD HH:MM\")");
  SYSTEMTIME now = LocalNow();
  if (args.size() == 1) {
    if (const int status = ParseMoment(args[0], now)) return status;
  }
  int width = 0, scale = 0;
  if (const int status = ParseGeometry(options, width, scale)) return status;
  FinishItemCreation(scale, now);
  int cyp = 0;
  RefreshItem(now, cyp);
  ReportRefusedFiles();
  // Must run before SunBarTimes is read for the sunrise and sunset line below.
  UpdateSunBarTimes(TheItem.SunBar, now, Settings.Lng, Settings.Lat, Settings.Altitude);

  std::size_t columns = 0;
  // The terminal is asked first, so columns is filled for the rendering below even when --width
  // decides the layout. TerminalLayout has to precede the real paint, since it changes LSubjW.
  if (KnownTerminalColumns(columns) && options.width.empty()) width = TerminalLayout(columns, now);
  PaintList list;
  PaintInput input{MakeRect(0, 0, width, Settings.ItemHeight), width, now,
                   FontDesc{L"", 0, Settings.TextSize}, nullptr, nullptr, true};
  PaintItem(input, FixedMeasurer(), list);
  bool colour = false;
  // A bad colour option ends the command before any line of the item is printed.
  if (const int status = ChooseColour(options, colour)) return status;
  const TerminalItem item = RenderPaintList(list, width, colour, columns);
  for (const std::string& line : item.bar) PrintLine(line);
  for (const std::string& line : item.header) PrintLine(line);
  PrintLine(FitTerminalLine(L"日の出 " + HourMinuteText(SunBarTimes[SunriseToday]) + L"  日の入 " +
                                HourMinuteText(SunBarTimes[SunsetToday]),
                            columns));
  for (const std::string& line : item.list) PrintLine(line);
  return ExitOk;
}
