#include "item/date_lines_draw.h"

#include <utility>

#include "calendar/almanac_names.h"
#include "calendar/day_number.h"
#include "item/header_lines.h"
#include "item/item_state.h"
#include "settings/settings.h"

namespace {

RECT HeaderRect(const PaintContext& pc, int top, int height) {
  return MakeRect(pc.client.left + Settings.MarginLeft, top, pc.parentRight - Settings.MarginRight,
                  top + height);
}

// Where the line's left texts end: before the right text, when there is one.
int LeftTextsEnd(const PaintContext& pc, const RECT& line, const RightText* right) {
  if (right == nullptr || right->text.empty()) return line.right;
  const long long end = static_cast<long long>(line.right) - MeasureText(pc, right->text) -
                        2LL * Settings.ScreenScale;
  if (end > line.right) return line.right;
  return end < line.left ? line.left : static_cast<int>(end);
}

// A left text's rectangle from left, cut at end (empty when it starts past it).
RECT LeftTextRect(const RECT& line, long long left, int end) {
  const int l = left > end ? end : static_cast<int>(left);
  return MakeRect(l, line.top, end, line.bottom);
}

// The right text moves into its record: it is drawn last.
void DrawRightText(PaintContext& pc, const RECT& line, RightText* right) {
  if (right != nullptr) AppendText(pc, line, right->colour, std::move(right->text), TextAlign::Right);
}

}  // namespace

HeaderLine DrawDateLine(PaintContext& pc, int y, int year, int month, int day, int weekday, RightText* right) {
  const SettingsBlock& s = Settings;
  SelectSectionFont(pc, s.FaceName, s.CharSet, s.TextSize);
  const RECT rect = HeaderRect(pc, y + s.LineSpace, s.TextSize);
  std::size_t prefixLength = 0;
  std::wstring line = ComposeDateLine(year, month, day, weekday, prefixLength);
  const int prefixWidth = MeasureText(pc, line, prefixLength);
  const int fullWidth = MeasureText(pc, line);
  const int end = LeftTextsEnd(pc, rect, right);
  line.resize(WholeCharactersFit(pc, line, fullWidth, static_cast<long long>(end) - rect.left));
  // The letter is recoloured only where the line shows it whole.
  const bool letterShown = line.size() > prefixLength;
  AppendText(pc, LeftTextRect(rect, rect.left, end), s.CrText, std::move(line), TextAlign::Left);

  COLORREF letterColour = weekday == 0 ? s.CrSun : weekday == 6 ? s.CrSat : s.CrText;
  const int key = DateKey(year, month, day);
  const RECT nameRect =
      LeftTextRect(rect, static_cast<long long>(rect.left) + fullWidth + s.LSepW, end);
  bool holidayDrawn = false;
  if (!EventMapEmpty(HolidayMap)) {
    if (const std::wstring* name = EventMapFind(HolidayMap, key)) {
      letterColour = s.CrHol;
      AppendText(pc, nameRect, s.CrHol, WholeCharactersIn(pc, *name, nameRect.right - nameRect.left),
                 TextAlign::Left);
      holidayDrawn = true;
    }
  }
  const RECT letterRect = LeftTextRect(rect, static_cast<long long>(rect.left) + prefixWidth, end);
  if (letterShown) {
    AppendText(pc, letterRect, letterColour, std::wstring(1, WeekdayLetter(weekday)), TextAlign::Left);
  }
  if (!holidayDrawn && !EventMapEmpty(UserMap)) {
    if (const std::wstring* name = EventMapFind(UserMap, key)) {
      AppendText(pc, nameRect, s.CrText, WholeCharactersIn(pc, *name, nameRect.right - nameRect.left),
                 TextAlign::Left);
    }
  }
  DrawRightText(pc, rect, right);
  return HeaderLine{rect};
}

HeaderLine DrawLunarLine(PaintContext& pc, const HeaderLine& dateLine, int year, int month, int day,
                         RightText* right) {
  const SettingsBlock& s = Settings;
  if (s.Kyureki == 0) return dateLine;
  SelectSectionFont(pc, s.KFaceName, s.KCharSet, s.KTextSize);
  RECT rect = dateLine.rect;
  rect.top = dateLine.rect.bottom + s.LineSpace;
  rect.bottom = rect.top + s.KTextSize;
  const int end = LeftTextsEnd(pc, rect, right);
  const long long room = static_cast<long long>(end) - rect.left;
  // Too long: whole fields go first, from the end (the 六曜, then the 干支);
  // only the lunar date itself is cut, at its last whole character.
  // The line of fewer fields is a start of the whole one (JoinLunarLine's
  // joins), measured where it lies.
  LunarLineFields fields = ComposeLunarLineFields(year, month, day);
  std::wstring line = std::move(fields.date);
  std::size_t ends[3] = {line.size(), 0, 0};
  const std::wstring* more[2] = {&fields.sexagenary, &fields.rokuyo};
  for (int i = 0; i < 2; ++i) {
    if (!more[i]->empty()) {
      if (!line.empty()) line += L' ';
      line += *more[i];
    }
    ends[i + 1] = line.size();
  }
  std::size_t length = 0;
  int width = 0;
  for (int count = 3; count >= 1; --count) {
    length = ends[count - 1];
    width = MeasureText(pc, line, length);
    if (width <= room) break;
  }
  line.resize(length);
  line.resize(WholeCharactersFit(pc, line, width, room));
  AppendText(pc, LeftTextRect(rect, rect.left, end), s.CrKText, std::move(line), TextAlign::Left);
  DrawRightText(pc, rect, right);
  return HeaderLine{rect};
}
