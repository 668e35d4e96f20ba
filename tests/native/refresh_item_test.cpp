#include <gtest/gtest.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "calendar/day_number.h"
#include "item/item_creation.h"
#include "item/item_height.h"
#include "item/item_state.h"
#include "item/location_reload.h"
#include "item/refresh_item.h"
#include "item/tap_item.h"
#include "settings/settings.h"
#include "tests/native/paint_list_support.h"

namespace {

#ifdef _WIN32
const char Sep = '\\';
#else
const char Sep = '/';
#endif

class Refresh : public testing::Test {
 protected:
  void SetUp() override {
    TheItem = ItemProcess{};
    dir = testing::TempDir();
    while (!dir.empty() && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
    dir += Sep;
    dir += std::string("item_refresh_") + testing::UnitTest::GetInstance()->current_test_info()->name();
#ifdef _WIN32
    std::system(("mkdir \"" + dir + "\" 2>nul").c_str());
#else
    std::system(("mkdir -p '" + dir + "'").c_str());
#endif
    const std::wstring folder = WideFromUtf8(dir);
    std::wcsncpy(Settings.DataFolder, folder.c_str(), 259);
    Settings.DataFolder[259] = L'\0';
    Settings.ListMonth = 0;
  }
  void TearDown() override {
    for (const char* f : {"holiday2031.ini", "holiday2032.ini", "holiday2033.ini", "user2031.ini", "user2032.ini",
                          "everyYear.ini"}) {
      std::remove((dir + Sep + f).c_str());
    }
    TheItem = ItemProcess{};
  }
  void Write(const char* name, const std::string& bytes) {
    std::FILE* f = std::fopen((dir + Sep + name).c_str(), "wb");
    ASSERT_NE(nullptr, f);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  std::string dir;
};

TEST_F(Refresh, SecondRefreshInTheSameMinuteDoesNothing) {
  Settings.Watokei = 1;  // segments of a quarter of a temporal hour
  FinishItemCreation(1, MakeTime(2031, 5, 10, 8, 0));
  int cyp = 0;
  RefreshResult r = RefreshItem(MakeTime(2031, 5, 10, 8, 0), cyp);
  EXPECT_TRUE(r.invalidate);
  EXPECT_TRUE(r.heightChanged);
  EXPECT_EQ(90, cyp);
  EXPECT_EQ(510, ListBuiltDay);
  EXPECT_EQ(5100000 + 480, MinuteStamp);
  EXPECT_EQ(310510, TemporalValidDate);
  ASSERT_GT(TemporalValidUntil, 481);
  EXPECT_NE(L'\0', TemporalText[0]);
  EXPECT_GT(SunBarTimes[0], 0);

  r = RefreshItem(MakeTime(2031, 5, 10, 8, 0), cyp);
  EXPECT_FALSE(r.invalidate);
  EXPECT_FALSE(r.heightChanged);

  // A new minute repaints; the height is told only when it changes.
  r = RefreshItem(MakeTime(2031, 5, 10, 8, 1), cyp);
  EXPECT_TRUE(r.invalidate);
  EXPECT_FALSE(r.heightChanged);
  TapItem();
  r = RefreshItem(MakeTime(2031, 5, 10, 8, 1), cyp);
  EXPECT_FALSE(r.invalidate);
  EXPECT_TRUE(r.heightChanged);
  EXPECT_EQ(30, cyp);
}

TEST_F(Refresh, NothingShownThatChangesByTheMinute) {
  Settings.Clock = 0;
  Settings.SunBar = 0;
  Settings.Watokei = 0;
  Settings.List = 0;
  Settings.ItemHeight = ComputeItemHeight();
  int cyp = Settings.ItemHeight;
  // The date line is always shown: the first refresh of a day repaints it,
  // and nothing else does.
  const struct {
    int day, hour, minute;
    bool invalidate;
  } steps[] = {{9, 23, 58, true}, {9, 23, 59, false}, {10, 0, 0, true}, {10, 0, 1, false}, {10, 12, 0, false}};
  for (const auto& step : steps) {
    const RefreshResult r = RefreshItem(MakeTime(2031, 5, step.day, step.hour, step.minute), cyp);
    EXPECT_EQ(step.invalidate, r.invalidate) << step.day << " " << step.hour << ":" << step.minute;
    EXPECT_FALSE(r.heightChanged);
  }
  EXPECT_EQ(0, MinuteStamp);
  EXPECT_EQ(0, ListBuiltDay);
  EXPECT_EQ(0, TemporalValidDate);
  // The same with the lunar line shown but no temporal clock.
  Settings.Kyureki = 1;
  EXPECT_TRUE(RefreshItem(MakeTime(2031, 5, 11, 0, 0), cyp).invalidate);
  EXPECT_FALSE(RefreshItem(MakeTime(2031, 5, 11, 0, 5), cyp).invalidate);
}

// Every ten seconds of a day with only the temporal clock shown (in tenths,
// the finest): a repaint exactly when its text or its night flag changes,
// and the boundaries inside a minute recomputed once, not at every refresh.
TEST_F(Refresh, TheTemporalClockRepaintsOnlyWhenItsTextChanges) {
  Settings.Clock = 0;
  Settings.SunBar = 0;
  Settings.List = 0;
  Settings.Watokei = 10;
  Settings.ItemHeight = ComputeItemHeight();
  int cyp = Settings.ItemHeight;
  RefreshItem(MakeTime(2031, 6, 21, 0, 0), cyp);
  std::wstring text = TemporalText;
  int night = TemporalNight;
  int repaints = 0, changes = 0, recomputations = 0;
  for (int second = 10; second < 24 * 3600; second += 10) {
    const int validUntil = TemporalValidUntil;
    const int validDate = TemporalValidDate;
    const RefreshResult r = RefreshItem(MakeTime(2031, 6, 21, second / 3600, second / 60 % 60), cyp);
    const bool changed = text != TemporalText || night != TemporalNight;
    EXPECT_EQ(changed, r.invalidate) << second;
    repaints += r.invalidate ? 1 : 0;
    changes += changed ? 1 : 0;
    recomputations += validUntil != TemporalValidUntil || validDate != TemporalValidDate ? 1 : 0;
    text = TemporalText;
    night = TemporalNight;
  }
  // 48 quarters of ten parts: 480 segments, one repaint each (less the one
  // in progress at 0:00); at most two recomputations a boundary (one at it,
  // one the minute after when it fell inside a minute).
  EXPECT_EQ(changes, repaints);
  EXPECT_GE(repaints, 475);
  EXPECT_LE(repaints, 480);
  EXPECT_LE(recomputations, 2 * 480);
}

TEST_F(Refresh, NewDayRebuildsTheList) {
  Write("everyYear.ini", "[05]\n9=yesterday\n10=today\n");
  Write("holiday2031.ini", "[05]\n10=hol\n");
  Write("user2031.ini", "[05]\n10=usr\n");
  Settings.ListMonth = 1;
  FinishItemCreation(1, MakeTime(2031, 5, 9, 23, 59));
  std::remove((dir + Sep + "user2031.ini").c_str());
  int cyp = 0;
  RefreshItem(MakeTime(2031, 5, 9, 23, 59), cyp);
  ASSERT_NE(nullptr, ListMapFind(ListMap, 310509));
  EXPECT_STREQ(L"yesterday", ListMapFind(ListMap, 310509));

  const RefreshResult r = RefreshItem(MakeTime(2031, 5, 10, 0, 0), cyp);
  EXPECT_TRUE(r.invalidate);
  EXPECT_EQ(510, ListBuiltDay);
  EXPECT_EQ(nullptr, ListMapFind(ListMap, 310509));
  ASSERT_GT(ListMapSize(ListMap), 4u);
  EXPECT_EQ(310510, ListMap.entries.front().key);
  // Within a date: every-year events, holidays, user events, computed events.
  EXPECT_STREQ(L"today", ListMap.entries[0].name);
  EXPECT_STREQ(L"hol", ListMap.entries[1].name);
  EXPECT_STREQ(L"usr", ListMap.entries[2].name);
  // The computed month is in, the every-year file of next year too.
  EXPECT_NE(nullptr, ListMapFind(ListMap, 320510));
}

TEST_F(Refresh, FirstOfJanuaryReloadsTheFiles) {
  Write("holiday2031.ini", "[12]\n31=old\n");
  Write("holiday2032.ini", "[01]\n1=new year\n");
  Write("holiday2033.ini", "[01]\n1=next\n");
  Write("user2032.ini", "[01]\n2=mine\n");
  FinishItemCreation(1, MakeTime(2031, 12, 31, 23, 59));
  int cyp = 0;
  RefreshItem(MakeTime(2031, 12, 31, 23, 59), cyp);
  EXPECT_NE(0, TemporalValidDate);
  EXPECT_NE(nullptr, EventMapFind(HolidayMap, 311231));

  const RefreshResult r = RefreshItem(MakeTime(2032, 1, 1, 0, 0), cyp);
  EXPECT_TRUE(r.invalidate);
  EXPECT_EQ(2032, LoadedYear);
  EXPECT_EQ(101, ListBuiltDay);
  EXPECT_EQ(nullptr, EventMapFind(HolidayMap, 311231));
  EXPECT_NE(nullptr, EventMapFind(HolidayMap, 320101));
  EXPECT_NE(nullptr, EventMapFind(HolidayMap, 330101));
  EXPECT_NE(nullptr, EventMapFind(UserMap, 320102));
  // The minute went back: the temporal clock is recomputed at the next refresh.
  EXPECT_EQ(0, TemporalValidDate);
  RefreshItem(MakeTime(2032, 1, 1, 0, 0), cyp);
  EXPECT_EQ(320101, TemporalValidDate);
}

TEST_F(Refresh, LocationReloadRecomputesInsideASegment) {
  int cyp = 0;
  RefreshItem(MakeTime(2031, 5, 10, 8, 0), cyp);
  ASSERT_EQ(310510, TemporalValidDate);
  TemporalText[0] = L'\0';
  ResetAfterLocationReload();
  EXPECT_EQ(0, MinuteStamp);
  const RefreshResult r = RefreshItem(MakeTime(2031, 5, 10, 8, 0), cyp);
  EXPECT_TRUE(r.invalidate);
  EXPECT_NE(L'\0', TemporalText[0]);
  EXPECT_EQ(310510, TemporalValidDate);
}

// Settings reach a running item through its creation anew: the refresh in
// the same minute after it looks at every step again.
TEST_F(Refresh, ANewCreationLooksAgainInTheSameMinute) {
  Settings.Clock = 0;
  Settings.SunBar = 0;
  Settings.List = 0;
  Settings.Watokei = 0;
  FinishItemCreation(1, MakeTime(2031, 5, 10, 8, 0));
  int cyp = 0;
  EXPECT_TRUE(RefreshItem(MakeTime(2031, 5, 10, 8, 0), cyp).invalidate);
  EXPECT_FALSE(RefreshItem(MakeTime(2031, 5, 10, 8, 30), cyp).invalidate);
  Settings.Clock = 1;
  FinishItemCreation(1, MakeTime(2031, 5, 10, 8, 30));
  const RefreshResult r = RefreshItem(MakeTime(2031, 5, 10, 8, 30), cyp);
  EXPECT_TRUE(r.invalidate);
  EXPECT_EQ(5100000 + 510, MinuteStamp);
  EXPECT_FALSE(RefreshItem(MakeTime(2031, 5, 10, 8, 30), cyp).invalidate);
  EXPECT_TRUE(RefreshItem(MakeTime(2031, 5, 10, 8, 31), cyp).invalidate);
}

TEST_F(Refresh, NoListMeansNoRebuild) {
  Settings.List = 0;
  ListMapInsert(ListMap, 310101, L"kept");
  int cyp = 0;
  RefreshItem(MakeTime(2031, 5, 10, 8, 0), cyp);
  EXPECT_EQ(0, ListBuiltDay);
  EXPECT_EQ(0, LoadedYear);
  EXPECT_EQ(1u, ListMapSize(ListMap));
}

}  // namespace
