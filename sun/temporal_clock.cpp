#include "sun/temporal_clock.h"

#include <string>

#include "calendar/day_number.h"
#include "resources/resource_ids.h"
#include "resources/string_table.h"
#include "sun/temporal_boundary.h"

namespace {

constexpr wchar_t TenthLetters[] = L"甲乙丙丁戊己庚辛壬癸";

void SetText(TemporalClock& clock, const std::wstring& text) {
  const std::size_t n = text.size() < 259 ? text.size() : 259;
  text.copy(clock.text, n);
  clock.text[n] = L'\0';
}

// The reading at now, whose next boundary is b, starting segment r (-1: none).
TemporalClock Reading(const SYSTEMTIME& now, const SYSTEMTIME& b, int r, int n) {
  TemporalClock clock{};
  if (r < 0) {
    // Clock off or no place: no text, and nothing to redo before tomorrow.
    clock.validDate = DateKey(now.wYear, now.wMonth, now.wDay);
    clock.validUntil = 24 * 60;
    return clock;
  }
  if (n > MaxTemporalDivisions) n = MaxTemporalDivisions;
  int c = r - 1;
  if (c < 0) c += 48 * n;
  const int half = c / (2 * n);
  const int quarter = c / n;
  clock.night = half > 11 ? 1 : 0;
  std::wstring text = StringResource(IDS_TEMPORAL_HALF_FIRST + half);
  text += L' ';
  text += StringResource(IDS_TEMPORAL_QUARTER_FIRST + quarter);
  if (n == 10) text += TenthLetters[c % 10];
  SetText(clock, text);
  clock.validDate = DateKey(b.wYear, b.wMonth, b.wDay);
  clock.validUntil = b.wHour * 60 + b.wMinute;
  // A boundary inside this minute: the text holds to the next (seconds are
  // not shown), instead of being recomputed at every refresh of the minute.
  const int minute = now.wHour * 60 + now.wMinute;
  if (clock.validDate == DateKey(now.wYear, now.wMonth, now.wDay) && clock.validUntil <= minute) {
    clock.validUntil = minute + 1;
  }
  return clock;
}

}  // namespace

TemporalClock TemporalClockAt(const SYSTEMTIME& now, double lng, double lat, int altitude, int divisions) {
  SYSTEMTIME b = now;
  const int r = divisions > 0 ? NextTemporalBoundary(b, lng, lat, altitude, divisions) : -1;
  return Reading(now, b, r, divisions);
}

TemporalClock TemporalClockFromSunTimes(const SYSTEMTIME& now, int sunrise, int sunset, int divisions) {
  SYSTEMTIME b = now;
  const int r = divisions > 0 ? NextTemporalBoundaryFrom(b, sunrise, sunset, divisions) : -1;
  return Reading(now, b, r, divisions);
}
