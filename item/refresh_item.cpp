#include "item/refresh_item.h"

#include <algorithm>
#include <cwchar>

#include "calendar/day_number.h"
#include "events/event_file.h"
#include "item/item_state.h"
#include "item/rebuild_list.h"
#include "item/update_temporal_clock.h"
#include "settings/settings.h"
#include "sun/sun_times.h"
#include "sun/temporal_clock.h"

namespace {

// A moment as the refresh tells them apart: the day's DateKey, then the
// minute of the day.
long long RefreshMoment(const SYSTEMTIME& t) {
  // DateKey's value: from WORD fields the key cannot leave an int.
  const int key = t.wYear * 10000 + t.wMonth * 100 + t.wDay - 20000000;
  return static_cast<long long>(key) * 0x100000000LL + (t.wHour * 60LL + t.wMinute);
}

// The moments of now's day from which until which the steps below, as they
// stand after a refresh at now, would find nothing to do: each step shown
// narrows it to what its stamp still covers. Settings reach a running item
// only through its creation, which forgets the window.
void NoteQuietWindow(int y, int monthDay, int key, int minuteOfDay) {
  const SettingsBlock& s = Settings;
  int from = 0;
  int until = 24 * 60;
  if (s.Kyureki != 0 && s.Watokei != 0) {
    until = TemporalValidDate == key ? std::min(until, TemporalValidUntil) : 0;
  }
  if (s.Clock != 0 || s.SunBar != 0) {
    // The stamp holds for its own minute alone.
    const int stamped = MinuteStamp - monthDay * 10000;
    from = std::max(from, stamped);
    until = std::min(until, stamped + 1);
  }
  if (s.List > 0 && !(y == LoadedYear && monthDay == ListBuiltDay)) until = 0;
  if (key != ShownDay || minuteOfDay < from || minuteOfDay >= until) {
    ForgetQuietWindow();
    return;
  }
  const long long day = static_cast<long long>(key) * 0x100000000LL;
  TheItem.RefreshQuietFrom = day + from;
  TheItem.RefreshQuietLength = static_cast<unsigned long long>(until - from);
}

// Every step of a refresh, in order; kept out of line so that the answer the
// host gets almost every time, nothing changed, costs no more than its checks.
[[gnu::noinline]] RefreshResult RefreshWithWork(const SYSTEMTIME& now, int& cyp) {
  const SettingsBlock& s = Settings;
  TheItem.LocalNow = now;
  const int y = now.wYear;
  const int m = now.wMonth;
  const int d = now.wDay;
  const int minuteOfDay = now.wHour * 60 + now.wMinute;
  const int key = DateKey(y, m, d);
  bool changed = false;

  if (key != ShownDay) {
    ShownDay = key;
    changed = true;
  }

  if (!((key == TemporalValidDate && minuteOfDay < TemporalValidUntil) || s.Kyureki == 0 ||
        s.Watokei == 0)) {
    // Only a text that differs is worth a repaint.
    const int night = TemporalNight;
    wchar_t text[sizeof TemporalText / sizeof TemporalText[0]];
    std::wmemcpy(text, TemporalText, sizeof text / sizeof text[0]);
    UpdateTemporalClock(TheItem.LocalNow);
    if (night != TemporalNight || std::wcscmp(text, TemporalText) != 0) changed = true;
  }

  if (s.Clock != 0 || s.SunBar != 0) {
    const int stamp = (m * 100 + d) * 10000 + minuteOfDay;
    if (stamp != MinuteStamp) {
      // The clock went back, or a new year began.
      if (stamp < MinuteStamp) TemporalValidDate = 0;
      if (s.SunBar != 0) UpdateSunBarTimes(TheItem.SunBar, TheItem.LocalNow, s.Lng, s.Lat, s.Altitude);
      MinuteStamp = stamp;
      changed = true;
    }
  }

  if (y != LoadedYear && s.List > 0) {
    LoadedYear = y;
    EventMapClear(HolidayMap);
    LoadEventFile(Settings.DataFolder, FallbackFolder, y, EventFileHoliday, HolidayMap);
    LoadEventFile(Settings.DataFolder, FallbackFolder, y + 1, EventFileHoliday, HolidayMap);
    EventMapClear(UserMap);
    LoadEventFile(Settings.DataFolder, FallbackFolder, y, EventFileUser, UserMap);
    LoadEventFile(Settings.DataFolder, FallbackFolder, y + 1, EventFileUser, UserMap);
    ListBuiltDay = 0;
  }

  if (m * 100 + d != ListBuiltDay && s.List > 0) {
    ListBuiltDay = m * 100 + d;
    RebuildListMap();
    changed = true;
  }

  NoteQuietWindow(y, m * 100 + d, key, minuteOfDay);
  RefreshResult result{changed, false};
  if (cyp != s.ItemHeight) {
    cyp = s.ItemHeight;
    result.heightChanged = true;
  }
  return result;
}

}  // namespace

void ForgetQuietWindow() {
  TheItem.RefreshQuietFrom = 0;
  TheItem.RefreshQuietLength = 0;
}

RefreshResult RefreshItem(const SYSTEMTIME& now, int& cyp) {
  // One unsigned comparison tells a moment inside the window (none before it).
  const unsigned long long sinceFrom =
      static_cast<unsigned long long>(RefreshMoment(now) - TheItem.RefreshQuietFrom);
  if (__builtin_expect(sinceFrom < TheItem.RefreshQuietLength, 1) && cyp == Settings.ItemHeight) {
    TheItem.LocalNow = now;
    return RefreshResult{false, false};
  }
  return RefreshWithWork(now, cyp);
}
