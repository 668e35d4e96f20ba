/*
 * Checks that assigning a new ItemProcess to TheItem clears what a refresh leaves behind, settings
 * and caches included. The test changes settings, runs one refresh and asserts that the record
 * really was filled, since the later checks would otherwise pass on a record that had stayed
 * empty. Only then does it assign and compare with the defaults.
 */
#include "item/item_state.h"

#include <gtest/gtest.h>

#include <string>

#include "calendar/local_time.h"
#include "item/refresh_item.h"
#include "settings/setting_values.h"
#include "tests/native/test_support.h"

namespace {

// A day's refresh fills every part of the record; one assignment puts all of
// it, the month cache and the sun bar's memo too, back as at load.
TEST(ItemState, OneAssignmentIsAFreshProcess) {
  TheItem = ItemProcess{};
  Settings.DataFolder[0] = L'\0';
  Settings.List = 5;
  Settings.ListMonth = 3;
  Settings.Sanrinbo = 1;
  Settings.Kyureki = 1;
  Settings.Watokei = 1;
  Settings.SunBar = 10;
  int cyp = 0;
  RefreshItem(MakeLocalTime(2025, 7, 15, 12, 0), cyp);
  ListShown = 0;
  ItemSelected = 1;
  ASSERT_FALSE(ListMapEmpty(ListMap));
  ASSERT_FALSE(TheItem.MonthCache.months.empty());
  ASSERT_NE(L'\0', TemporalText[0]);
  ASSERT_TRUE(TheItem.SunBar.last.valid);
  ASSERT_NE(0u, TheItem.RefreshQuietLength);
  ASSERT_NE(0, SunBarTimes[SunriseToday]);
  // Puts an entry in each map by hand, so the emptiness checks after the assignment have something
  // to prove.
  EventMapInsert(HolidayMap, 250716, L"h");
  EventMapInsert(UserMap, 250716, L"u");

  TheItem = ItemProcess{};
  const SettingsBlock defaults = DefaultSettings();
  // Walking the settings table covers each setting listed there, and comparing as text lets one
  // loop handle them all and name the one that differs.
  for (const SettingValue& v : SettingValues) {
    EXPECT_EQ(U8(SettingToText(defaults, v)), U8(SettingToText(Settings, v))) << U8(v.name);
  }
  EXPECT_TRUE(EventMapEmpty(HolidayMap));
  EXPECT_TRUE(EventMapEmpty(UserMap));
  EXPECT_TRUE(ListMapEmpty(ListMap));
  EXPECT_TRUE(TheItem.MonthCache.months.empty());
  EXPECT_EQ(1, ListShown);
  EXPECT_EQ(0, ItemSelected);
  EXPECT_EQ(0, TheItem.LocalNow.wYear);
  EXPECT_EQ(0, LoadedYear);
  EXPECT_EQ(0, ListBuiltDay);
  EXPECT_EQ(0, MinuteStamp);
  EXPECT_EQ(0, TemporalValidDate);
  EXPECT_EQ(0, TemporalValidUntil);
  EXPECT_EQ(0u, TheItem.RefreshQuietLength);
  EXPECT_EQ(L'\0', TemporalText[0]);
  EXPECT_EQ(0, TemporalNight);
  EXPECT_FALSE(TheItem.SunBar.last.valid);
  for (const int t : SunBarTimes) EXPECT_EQ(0, t);
}

}  // namespace
