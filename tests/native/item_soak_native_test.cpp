// The item through a simulated year, minute by minute, as the host drives
// it: a refresh each minute and a paint whenever the refresh invalidates.
// Prints the figures (refreshes, rebuilds, file reads, paints, the cost of a
// minute) and checks the counts and that the temporal text is never stale.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

#include "calendar/day_number.h"
#include "calendar/local_time.h"
#include "item/fixed_measure.h"
#include "item/item_creation.h"
#include "item/item_state.h"
#include "item/paint_item.h"
#include "item/refresh_item.h"
#include "item/update_temporal_clock.h"
#include "platform/read_file.h"
#include "settings/settings.h"
#include "sun/temporal_clock.h"
#include "tests/native/paint_list_support.h"

namespace {

void Write(const std::string& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(nullptr, f);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// The local time a minute later.
SYSTEMTIME NextMinute(const SYSTEMTIME& t) {
  int y = t.wYear, m = t.wMonth, d = t.wDay, h = t.wHour, mi = t.wMinute + 1;
  if (mi == 60) {
    mi = 0;
    if (++h == 24) {
      h = 0;
      const int next = DayNumberFromDate(y, m, d) + 1;
      DateFromDayNumber(next, y, m, d);
    }
  }
  return MakeLocalTime(y, m, d, h, mi);
}

TEST(ItemSoak, AYearMinuteByMinute) {
  TheItem = ItemProcess{};
  const std::string dir = testing::TempDir() + "item_soak";
  ASSERT_EQ(0, std::system(("rm -rf '" + dir + "' && mkdir -p '" + dir + "'").c_str()));
  for (const int year : {2026, 2027}) {
    Write(dir + "/holiday" + std::to_string(year) + ".ini", "[01]\n1=元日\n[05]\n3=憲法記念日\n[11]\n3=文化の日\n");
    Write(dir + "/user" + std::to_string(year) + ".ini", "[03]\n14=meeting\n[12]\n24=party\n");
  }
  Write(dir + "/everyYear.ini", "[07]\n7=birthday\t1970\n[-08]\n15=moon\n");
  std::wcsncpy(Settings.DataFolder, WideFromUtf8(dir).c_str(), 259);
  Settings.Everyday = 1;  // a row every day: the longest list walk of the defaults

  SYSTEMTIME now = MakeLocalTime(2026, 1, 1, 0, 0);
  const SYSTEMTIME end = MakeLocalTime(2027, 1, 1, 1, 0);
  // Counted from here: other tests in the same process read files too.
  const std::size_t readsBefore = WholeFileReads;
  FinishItemCreation(1, now);
  const std::size_t readsAtCreation = WholeFileReads - readsBefore;

  long refreshes = 0, rebuilds = 0, yearLoads = 0, paints = 0, stale = 0, checked = 0;
  int days = 0;
  int lastDay = 0;
  std::vector<long> costs;
  costs.reserve(530000);
  int cyp = 0;
  while (!(now.wYear == end.wYear && now.wMonth == end.wMonth && now.wDay == end.wDay &&
           now.wHour == end.wHour && now.wMinute == end.wMinute)) {
    const int builtBefore = ListBuiltDay;
    const int yearBefore = LoadedYear;
    const auto start = std::chrono::steady_clock::now();
    const RefreshResult r = RefreshItem(now, cyp);
    ++refreshes;
    if (r.invalidate) {
      PaintList list;
      const PaintInput input{MakeRect(0, 0, 240, Settings.ItemHeight), 240, now, FontDesc{L"", 0, 14}, nullptr,
                             nullptr};
      PaintItem(input, FixedMeasurer(), list);
      ++paints;
    }
    costs.push_back(static_cast<long>(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count()));
    if (ListBuiltDay != builtBefore) ++rebuilds;
    if (LoadedYear != yearBefore) ++yearLoads;
    const int today = now.wMonth * 100 + now.wDay;
    if (today != lastDay) {
      ++days;
      lastDay = today;
    }
    // Never stale: the text's validity reaches now, and every seventh minute
    // it is what a fresh computation gives.
    const int key = DateKey(now.wYear, now.wMonth, now.wDay);
    const int minute = now.wHour * 60 + now.wMinute;
    // (A boundary inside this minute is stored as this minute: the text
    // before it is right until the next refresh.)
    // A new year's first minute clears the date to force the next refresh
    // to recompute; the text shown was computed for this minute.
    if (TemporalValidDate != 0 &&
        (key > TemporalValidDate || (key == TemporalValidDate && minute > TemporalValidUntil))) {
      ++stale;
    }
    if (refreshes % 7 == 0) {
      const std::wstring shown = TemporalText;
      const int night = TemporalNight, validDate = TemporalValidDate, validUntil = TemporalValidUntil;
      UpdateTemporalClock(now);
      if (shown != TemporalText || night != TemporalNight) ++stale;
      ++checked;
      std::wcsncpy(TemporalText, shown.c_str(), 259);
      TemporalNight = night;
      TemporalValidDate = validDate;
      TemporalValidUntil = validUntil;
    }
    now = NextMinute(now);
  }
  const std::size_t reads = WholeFileReads - readsBefore - readsAtCreation;
  std::vector<long> sorted = costs;
  std::sort(sorted.begin(), sorted.end());
  std::printf("soak: %ld refreshes over %d days, %ld paints, %ld list rebuilds, %ld year loads, %zu file reads "
              "(%zu at creation), %ld temporal checks, %ld stale; cost of a minute: median %ld us, worst %ld us\n",
              refreshes, days, paints, rebuilds, yearLoads, reads, readsAtCreation, checked, stale,
              sorted[sorted.size() / 2], sorted.back());

  EXPECT_EQ(365L * 24 * 60 + 60, refreshes);
  EXPECT_EQ(366, days);
  EXPECT_EQ(366L, rebuilds) << "exactly one rebuild a day";
  EXPECT_EQ(1L, yearLoads) << "the year's files once a year";
  // Holiday and user files of this year and the next once a year; the
  // every-year file once a rebuild, for both years.
  EXPECT_EQ(4u, readsAtCreation);
  EXPECT_EQ(4u * static_cast<std::size_t>(yearLoads) + static_cast<std::size_t>(rebuilds), reads);
  EXPECT_EQ(refreshes, paints) << "the clock asks for a paint every minute";
  EXPECT_EQ(0L, stale);
  std::system(("rm -rf '" + dir + "'").c_str());
  TheItem = ItemProcess{};
}

}  // namespace
