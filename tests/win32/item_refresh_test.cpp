// When the real item window asks to be repainted, seen from the host: each
// test runs under faketime at a known moment, with nothing shown that changes
// by the minute but what it tests.
#include <gtest/gtest.h>
#include <windows.h>

#include <map>

#include "item_host.h"

namespace {

int DayOf(const SYSTEMTIME& t) { return t.wYear * 10000 + t.wMonth * 100 + t.wDay; }

// One refresh; true when it left the item to repaint (which is then done).
bool RefreshInvalidates(ItemHost& host) {
  RefreshAndLayout(host);
  const bool invalidated = GetUpdateRect(host.item, nullptr, FALSE) != FALSE;
  PumpMessages();
  ValidateRect(host.item, nullptr);
  return invalidated;
}

void OpenQuietItem(ItemHost& host) {
  DeleteSettingsKey();
  WriteSettingDword(L"Clock", 0);
  WriteSettingDword(L"SunBar", 0);
  WriteSettingDword(L"List", 0);
  ASSERT_TRUE(OpenItemHost(host, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));
  RefreshAndLayout(host);
  PumpMessages();
  ValidateRect(host.item, nullptr);
}

// With tenths the temporal boundary after 12:01 in Tokyo on 2013-06-21 falls
// inside 12:02. Refreshed every second (Sleep runs on the fake clock too)
// from 12:01:50 to past 12:03, each minute repaints at most once.
TEST(ItemBoundaryMinute, RefreshedEverySecondItRepaintsAtMostOnceAMinute) {
  ItemHost host;
  OpenQuietItem(host);
  SYSTEMTIME now{};
  GetLocalTime(&now);
  ASSERT_EQ(20130621, DayOf(now)) << "run under faketime from 2013-06-21 12:01:50";
  ASSERT_EQ(12 * 60 + 1, now.wHour * 60 + now.wMinute);
  std::map<int, int> invalidations, refreshes;
  for (int i = 0; i < 400; ++i) {
    GetLocalTime(&now);
    const int minute = now.wHour * 60 + now.wMinute;
    if (minute > 12 * 60 + 3) break;
    ++refreshes[minute];
    if (RefreshInvalidates(host)) ++invalidations[minute];
    Sleep(1000);
  }
  CloseItemHost(host);
  DeleteSettingsKey();
  EXPECT_GT(refreshes[12 * 60 + 2], 20);
  EXPECT_GT(refreshes[12 * 60 + 3], 20);
  for (const auto& [minute, count] : invalidations) EXPECT_LE(count, 1) << "minute " << minute;
  // The text changes past the boundary: that repaint is there.
  EXPECT_EQ(1, invalidations[12 * 60 + 3] + invalidations[12 * 60 + 2]);
}

// Clock, sun bar and list off, the temporal clock off: only the date line
// changes at midnight, and the first refresh of the new day repaints it.
TEST(ItemMidnight, WithEverythingOffTheNewDayStillRepaints) {
  DeleteSettingsKey();
  WriteSettingDword(L"Watokei", 0);
  ItemHost host;
  OpenQuietItem(host);
  SYSTEMTIME now{};
  GetLocalTime(&now);
  ASSERT_EQ(20261231, DayOf(now)) << "run under faketime from 2026-12-31 23:59:50";
  EXPECT_FALSE(RefreshInvalidates(host));
  bool newDay = false, repainted = false;
  for (int i = 0; i < 100 && !newDay; ++i) {
    Sleep(500);
    repainted = RefreshInvalidates(host);
    GetLocalTime(&now);
    newDay = DayOf(now) == 20270101;
  }
  ASSERT_TRUE(newDay);
  // The refresh just made may have read the old day's last moment: then the
  // next one is the first of the new day.
  if (!repainted) repainted = RefreshInvalidates(host);
  EXPECT_TRUE(repainted);
  EXPECT_FALSE(RefreshInvalidates(host));
  CloseItemHost(host);
  DeleteSettingsKey();
}

}  // namespace
