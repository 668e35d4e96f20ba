#pragma once
// The item's process-wide state, all of it in one record: what the window
// shows, what the last refresh saw, and what the lower floors are handed as
// parameters. `TheItem = ItemProcess{};` is a fresh process (the tests and the
// command run several in one).
#include "calendar/event_map.h"
#include "item/list_map.h"
#include "item/list_month_events.h"
#include "item/text_width_memo.h"
#include "platform/win_types.h"
#include "settings/settings.h"
#include "sun/sun_times.h"
#include "sun/temporal_clock.h"

struct ItemProcess {
  SettingsBlock Settings = DefaultSettings();
  EventMap HolidayMap{true, {}};  // the holiday files of this year and the next
  EventMap UserMap{true, {}};     // the user files of this year and the next
  EventList ListMap{};            // everything the list shows, from today on
  int ListShown = 1;
  int ItemSelected = 0;
  SYSTEMTIME LocalNow{};
  int LoadedYear = 0;
  int ListBuiltDay = 0;
  int MinuteStamp = 0;
  int ShownDay = 0;  // DateKey of the day the last refresh saw: a new day repaints the date line
  // The moments from which, and for how many after it, a refresh finds
  // nothing to do: the stamps above folded into one window, so that the
  // host's refresh every few seconds reads two numbers. Empty at length 0.
  long long RefreshQuietFrom = 0;
  unsigned long long RefreshQuietLength = 0;
  TemporalClock Temporal{};
  SunBarState SunBar{};
  ListMonthCache MonthCache{};
  TextWidthMemo ListWidths{};  // the list's texts as the last paint measured them
  // Read where DataFolder lacks a file: the command-line tool's installed
  // data. The item leaves it empty.
  wchar_t FallbackFolder[260] = {};
};

extern ItemProcess TheItem;

// The record's fields under the names the item's code reads them by.
inline SettingsBlock& Settings = TheItem.Settings;
inline EventMap& HolidayMap = TheItem.HolidayMap;
inline EventMap& UserMap = TheItem.UserMap;
inline EventList& ListMap = TheItem.ListMap;
inline int& ListShown = TheItem.ListShown;
inline int& ItemSelected = TheItem.ItemSelected;
inline int& LoadedYear = TheItem.LoadedYear;
inline int& ListBuiltDay = TheItem.ListBuiltDay;
inline int& MinuteStamp = TheItem.MinuteStamp;
inline int& ShownDay = TheItem.ShownDay;
inline int& TemporalValidDate = TheItem.Temporal.validDate;
inline int& TemporalValidUntil = TheItem.Temporal.validUntil;
inline wchar_t (&TemporalText)[260] = TheItem.Temporal.text;
inline int& TemporalNight = TheItem.Temporal.night;
inline int (&SunBarTimes)[6] = TheItem.SunBar.times;
inline wchar_t (&FallbackFolder)[260] = TheItem.FallbackFolder;
