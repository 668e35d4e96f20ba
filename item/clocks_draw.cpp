#include "item/clocks_draw.h"

#include "calendar/local_time.h"
#include "settings/settings.h"
#include "sun/temporal_clock.h"

void DrawClock(PaintContext& pc, const HeaderLine& dateLine, const SYSTEMTIME& now) {
  AppendText(pc, dateLine.rect, Settings.CrClock, HourMinuteText(now.wHour * 60 + now.wMinute),
             TextAlign::Right);
}

void DrawTemporalClock(PaintContext& pc, const HeaderLine& lunarLine) {
  const COLORREF colour = TemporalNight == 1 ? Settings.CrWClock1 : Settings.CrWClock;
  AppendText(pc, lunarLine.rect, colour, TemporalText, TextAlign::Right);
}
