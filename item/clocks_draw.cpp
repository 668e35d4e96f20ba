#include "item/clocks_draw.h"

#include <cstdio>

#include "settings/settings.h"
#include "sun/temporal_clock.h"

void DrawClock(PaintContext& pc, const HeaderLine& dateLine, const SYSTEMTIME& now) {
  wchar_t text[16];
  std::swprintf(text, 16, L"%d:%02d", static_cast<int>(now.wHour), static_cast<int>(now.wMinute));
  AppendText(pc, dateLine.rect, Settings.CrClock, text, TextAlign::Right);
}

void DrawTemporalClock(PaintContext& pc, const HeaderLine& lunarLine) {
  const COLORREF colour = TemporalNight == 1 ? Settings.CrWClock1 : Settings.CrWClock;
  AppendText(pc, lunarLine.rect, colour, TemporalText, TextAlign::Right);
}
