#include "item/refresh_item.h"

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

  RefreshResult result{changed, false};
  if (cyp != s.ItemHeight) {
    cyp = s.ItemHeight;
    result.heightChanged = true;
  }
  return result;
}

}  // namespace

RefreshResult RefreshItem(const SYSTEMTIME& now, int& cyp) {
  const SettingsBlock& s = Settings;
  const int y = now.wYear;
  const int monthDay = now.wMonth * 100 + now.wDay;
  const int minuteOfDay = now.wHour * 60 + now.wMinute;
  // DateKey's value: from WORD fields the key cannot leave an int.
  const int key = y * 10000 + monthDay - 20000000;
  // The stamps first: when they hold, the settings they stand for need no look.
  const bool temporalValid = key == TemporalValidDate && minuteOfDay < TemporalValidUntil;
  if ((__builtin_expect(temporalValid, 1) || s.Kyureki == 0 || s.Watokei == 0) && key == ShownDay) {
    // Hinted so that the idle answer runs straight through, without a jump back.
    const bool sameMinute = monthDay * 10000 + minuteOfDay == MinuteStamp;
    if (__builtin_expect(sameMinute, 1) || (s.Clock == 0 && s.SunBar == 0)) {
      if (__builtin_expect(y == LoadedYear && monthDay == ListBuiltDay, 1) || s.List <= 0) {
        if (cyp == s.ItemHeight) {
          TheItem.LocalNow = now;
          return RefreshResult{false, false};
        }
      }
    }
  }
  return RefreshWithWork(now, cyp);
}
