// The real item window under a clock that runs an hour a second, from the
// evening of 30 December across the month's and the year's end to 2 January:
// refreshed as the host does, painted whenever it asks. GDI objects and heap
// after the first simulated day and after the last must be the same.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstddef>
#include <cstdio>

#include "heap_usage.h"
#include "item_host.h"

namespace {

int DayOf(const SYSTEMTIME& t) { return t.wYear * 10000 + t.wMonth * 100 + t.wDay; }

TEST(ItemSoak, AcceleratedAcrossAMonthAndAYearEnd) {
  DeleteSettingsKey();
  SYSTEMTIME now{};
  GetLocalTime(&now);
  ASSERT_EQ(20261230, DayOf(now)) << "run under faketime from 2026-12-30";
  ItemHost host;
  ASSERT_TRUE(OpenItemHost(host, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));
  int day = DayOf(now);
  int dayChanges = 0;
  long refreshes = 0;
  int minutes = 0;
  int lastMinute = -1;
  unsigned gdiFirst = 0;
  std::size_t heapFirst = 0;
  // Bounded by the work, not the clock: at most this many refreshes.
  for (long i = 0; i < 5000000; ++i) {
    RefreshAndLayout(host);
    PumpMessages();
    ++refreshes;
    GetLocalTime(&now);
    if (now.wMinute != lastMinute) {
      ++minutes;
      lastMinute = now.wMinute;
    }
    if (DayOf(now) == day) continue;
    day = DayOf(now);
    ++dayChanges;
    if (dayChanges == 1) {
      gdiFirst = GdiObjectCount();
      heapFirst = HeapBytesInUse();
    }
    if (day == 20270102) break;
  }
  const unsigned gdiLast = GdiObjectCount();
  const std::size_t heapLast = HeapBytesInUse();
  std::printf("item soak: %ld refreshes over %d simulated minutes, %d day changes; GDI objects %u -> %u, "
              "heap %zu -> %zu bytes\n",
              refreshes, minutes, dayChanges, gdiFirst, gdiLast, heapFirst, heapLast);
  EXPECT_EQ(20270102, day);
  EXPECT_EQ(3, dayChanges);
  // A refresh every simulated minute or so: the clock ran no faster than the loop.
  EXPECT_GT(minutes, 24 * 60 * 2);
  EXPECT_EQ(gdiFirst, gdiLast);
  EXPECT_LE(heapLast, heapFirst + 16 * 1024);
  CloseItemHost(host);
  DeleteSettingsKey();
}

}  // namespace
