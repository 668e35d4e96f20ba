#include "item/date_lines_draw.h"

#include "calendar/day_number.h"
#include "events/event_map.h"
#include "item/header_lines.h"
#include "settings/settings.h"

namespace {

RECT HeaderRect(const PaintContext& pc, int top, int height) {
  return MakeRect(pc.client.left + Settings.MarginLeft, top, pc.parentRight - Settings.MarginRight,
                  top + height);
}

}  // namespace

HeaderLine DrawDateLine(PaintContext& pc, int y, int year, int month, int day, int weekday) {
  const SettingsBlock& s = Settings;
  SelectSectionFont(pc, s.FaceName, s.CharSet, s.TextSize);
  const RECT rect = HeaderRect(pc, y + s.LineSpace, s.TextSize);
  const DateLineText line = ComposeDateLine(year, month, day, weekday);
  const int prefixWidth = MeasureText(pc, line.prefix);
  const int fullWidth = MeasureText(pc, line.full);
  AppendText(pc, rect, s.CrText, line.full, TextAlign::Left);

  COLORREF letterColour = weekday == 0 ? s.CrSun : weekday == 6 ? s.CrSat : s.CrText;
  const int key = DateKey(year, month, day);
  const RECT nameRect = MakeRect(rect.left + fullWidth + s.LSepW, rect.top, rect.right, rect.bottom);
  bool holidayDrawn = false;
  if (!EventMapEmpty(HolidayMap)) {
    if (const std::wstring* name = EventMapFind(HolidayMap, key)) {
      letterColour = s.CrHol;
      AppendText(pc, nameRect, s.CrHol, *name, TextAlign::Left);
      holidayDrawn = true;
    }
  }
  const RECT letterRect = MakeRect(rect.left + prefixWidth, rect.top, rect.right, rect.bottom);
  AppendText(pc, letterRect, letterColour, std::wstring(1, WeekdayLetter(weekday)), TextAlign::Left);
  if (!holidayDrawn && !EventMapEmpty(UserMap)) {
    if (const std::wstring* name = EventMapFind(UserMap, key)) {
      AppendText(pc, nameRect, s.CrText, *name, TextAlign::Left);
    }
  }
  return HeaderLine{rect};
}

HeaderLine DrawLunarLine(PaintContext& pc, const HeaderLine& dateLine, int year, int month, int day) {
  const SettingsBlock& s = Settings;
  if (s.Kyureki == 0) return dateLine;
  SelectSectionFont(pc, s.KFaceName, s.KCharSet, s.KTextSize);
  RECT rect = dateLine.rect;
  rect.top = dateLine.rect.bottom + s.LineSpace;
  rect.bottom = rect.top + s.KTextSize;
  AppendText(pc, rect, s.CrKText, ComposeLunarLine(year, month, day), TextAlign::Left);
  return HeaderLine{rect};
}
