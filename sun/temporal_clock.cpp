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

}  // namespace

TemporalClock TemporalClockAt(const SYSTEMTIME& now, double lng, double lat, int altitude, int divisions) {
  TemporalClock clock{};
  int n = divisions;
  SYSTEMTIME b = now;
  const int r = n > 0 ? NextTemporalBoundary(b, lng, lat, altitude, n) : -1;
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
  return clock;
}
