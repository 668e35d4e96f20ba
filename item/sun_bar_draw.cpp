/*
 * Lays the day out as a strip of fills from SunBarTimes, which a refresh fills beforehand. Bar
 * scales minutes to pixels and adds the left edge. Later fills cover earlier ones, so the
 * present-time square comes last.
 */
#include "item/sun_bar_draw.h"

#include "item/item_state.h"
#include "settings/settings.h"
#include "sun/sun_times.h"
#include "sun/temporal_boundary.h"

namespace {

struct Bar {
  PaintContext* pc;
  // The bar's width less the square's side, so the square still fits at 23:59.
  long long W;
  int top;
  int bottom;
  int left;  // the item's left edge

  int X(long long t) const { return static_cast<int>(W * t / 1440); }
  void Fill(long long from, long long to, COLORREF colour) const {
    AppendFill(*pc, MakeRect(static_cast<int>(left + from), top, static_cast<int>(left + to), bottom),
               colour);
  }
};

}  // namespace

void DrawSunBar(PaintContext& pc, const SYSTEMTIME& now) {
  const SettingsBlock& s = Settings;
  const int h = s.SunBar;
  const int w = s.SunBarW;
  const Bar bar{&pc, static_cast<long long>(pc.parentRight) - pc.client.left - h, pc.client.top,
                pc.client.top + h, pc.client.left};
  if (s.SunBarBk != 0) {
    AppendFill(pc, MakeRect(pc.client.left, bar.top, pc.parentRight, bar.bottom), s.CrSunBarBk);
  }
  // The square spans X(t) to X(t) + h; h added at sunrise alone makes it overlap the sky only
  // between sunrise and sunset.
  bar.Fill(h + bar.X(SunBarTimes[SunriseToday]), bar.X(SunBarTimes[SunsetToday]), s.CrSunBarSky);

  // Dawn and dusk: the day's six parts run between them.
  const long long x1 = bar.X(static_cast<long long>(SunBarTimes[SunriseToday]) - TwilightMinutes);
  const long long x2 = bar.X(static_cast<long long>(SunBarTimes[SunsetToday]) + TwilightMinutes);
  const long long d = (x2 - x1) / 6;
  for (int k = 1; k <= 5; ++k) bar.Fill(x1 + k * d, x1 + k * d + w, s.CrSunBarBk);

  // A sixth of the night, dusk round to dawn: W 1440, x1 300 and x2 1080 give 110. Both third
  // steps are mid-night, W apart: -30 is skipped, 1410 drawn.
  const long long e = (x1 - x2 + bar.W) / 6;
  for (int k = 0; k <= 3; ++k) {
    const long long x = x1 - k * e;
    if (k < 3 || x >= 0) bar.Fill(x, x + w, s.CrSunBarSky);
  }
  for (int k = 0; k <= 3; ++k) {
    const long long x = x2 + k * e;
    if (k < 3 || x <= pc.parentRight) bar.Fill(x, x + w, s.CrSunBarSky);
  }

  const long long marks[4] = {h + bar.X(SunBarTimes[SunriseJune]), bar.X(SunBarTimes[SunsetJune]),
                              h + bar.X(SunBarTimes[SunriseDecember]),
                              bar.X(SunBarTimes[SunsetDecember])};
  for (long long x : marks) bar.Fill(x, x + w, s.CrSunBarMark);

  const int t = now.wHour * 60 + now.wMinute;
  bar.Fill(bar.X(t), static_cast<long long>(bar.X(t)) + h, s.CrSunBar);
}
