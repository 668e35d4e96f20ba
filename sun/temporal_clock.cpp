#include "sun/temporal_clock.h"

#include <string>

#include "calendar/day_number.h"
#include "resources/resource_ids.h"
#include "resources/string_table.h"
#include "settings/settings.h"
#include "sun/sun_event.h"
#include "sun/sun_times.h"
#include "sun/temporal_boundary.h"

int TemporalValidDate = 0;
int TemporalValidUntil = 0;
wchar_t TemporalText[260] = {};
int TemporalNight = 0;

namespace {

constexpr wchar_t TenthLetters[] = L"甲乙丙丁戊己庚辛壬癸";

void SetTemporalText(const std::wstring& text) {
  const std::size_t n = text.size() < 259 ? text.size() : 259;
  text.copy(TemporalText, n);
  TemporalText[n] = L'\0';
}

}  // namespace

void UpdateTemporalClock(const SYSTEMTIME& now) {
  UpdateSunBarTimes(now, Settings.Lng, Settings.Lat, Settings.Altitude);
  int n = Settings.Watokei;
  SYSTEMTIME b = now;
  // The sun bar's times are today's for this place now: no second solve.
  const int r = n > 0 && IsSunPlace(Settings.Lng, Settings.Lat)
                    ? NextTemporalBoundaryFrom(b, SunBarTimes[SunriseToday], SunBarTimes[SunsetToday], n)
                    : -1;
  if (r < 0) {
    // Clock off or no place: no text, and nothing to redo before tomorrow.
    SetTemporalText(std::wstring());
    TemporalNight = 0;
    TemporalValidDate = DateKey(now.wYear, now.wMonth, now.wDay);
    TemporalValidUntil = 24 * 60;
    return;
  }
  if (n > MaxTemporalDivisions) n = MaxTemporalDivisions;
  int c = r - 1;
  if (c < 0) c += 48 * n;
  const int half = c / (2 * n);
  const int quarter = c / n;
  TemporalNight = half > 11 ? 1 : 0;
  std::wstring text = StringResource(IDS_TEMPORAL_HALF_FIRST + half);
  text += L' ';
  text += StringResource(IDS_TEMPORAL_QUARTER_FIRST + quarter);
  if (n == 10) text += TenthLetters[c % 10];
  SetTemporalText(text);
  TemporalValidDate = DateKey(b.wYear, b.wMonth, b.wDay);
  TemporalValidUntil = b.wHour * 60 + b.wMinute;
  // A boundary inside this minute: the text holds to the next (seconds are
  // not shown), instead of being recomputed at every refresh of the minute.
  const int minute = now.wHour * 60 + now.wMinute;
  if (TemporalValidDate == DateKey(now.wYear, now.wMonth, now.wDay) && TemporalValidUntil <= minute) {
    TemporalValidUntil = minute + 1;
  }
}
