/*
 * Turns one moment and the item's geometry into paint records; no pixel is touched here. The
 * sections append to one list through a shared PaintContext, and records are executed in order, so
 * the selection highlight goes first and everything else lies over it. The date line's result is
 * handed to the lunar line and that one's to the event list, which fixes their order.
 */
#include "item/paint_item.h"

#include "calendar/day_number.h"
#include "item/clocks_draw.h"
#include "item/date_lines_draw.h"
#include "item/event_list_draw.h"
#include "item/item_state.h"
#include "item/paint_context.h"
#include "item/sun_bar_draw.h"
#include "settings/settings.h"

void PaintItem(const PaintInput& input, const TextMeasurer& measurer, PaintList& out, std::vector<ListRow>* rows) {
  const SettingsBlock& s = Settings;
  PaintContext pc{&out, measurer, input.startFont, input.client, input.parentRight, input.wholeTexts};
  const SYSTEMTIME& now = input.now;

  if (ItemSelected == 1) {
    const COLORREF highlight = input.hostHighlight != nullptr ? input.hostHighlight(input.hostContext)
                                                              : s.HostHighlightColor;
    AppendFill(pc, input.client, highlight);
  }
  // The date line starts right below the sun bar, or at the top without one.
  int y = input.client.top;
  if (s.SunBar > 0) {
    DrawSunBar(pc, now);
    y = input.client.top + s.SunBar;
  }
  const int weekday = WeekdayOfDayNumber(DayNumberFromDate(now.wYear, now.wMonth, now.wDay));
  RightText clock{};
  if (s.Clock != 0) clock = ClockText(now);
  const HeaderLine dateLine = DrawDateLine(pc, y, now.wYear, now.wMonth, now.wDay, weekday,
                                           s.Clock != 0 ? &clock : nullptr);
  RightText temporal{};
  if (s.Watokei != 0) temporal = TemporalClockText();
  const HeaderLine lastLine = DrawLunarLine(pc, dateLine, now.wYear, now.wMonth, now.wDay,
                                            s.Watokei != 0 ? &temporal : nullptr);
  if (ListShown == 1 && s.List > 0) DrawEventList(pc, lastLine, now, rows);
}
