/*
 * Draws the sun bar into a recording paint list and checks the position, colour and order of the
 * fills. The fixture supplies ready-made sun times and a distinct colour for each role, so no sun
 * calculation takes part. Order matters because later fills cover earlier ones, with the current
 * time drawn last.
 */
#include "item/sun_bar_draw.h"

#include <gtest/gtest.h>

#include "item/fixed_measure.h"
#include "item/item_state.h"
#include "settings/settings.h"
#include "tests/native/paint_list_support.h"

namespace {

class SunBar : public testing::Test {
 protected:
  void SetUp() override {
    TheItem = ItemProcess{};
    Settings.CrSunBarBk = MakeColour(1, 0, 0);
    Settings.CrSunBarSky = MakeColour(2, 0, 0);
    Settings.CrSunBarMark = MakeColour(3, 0, 0);
    Settings.CrSunBar = MakeColour(4, 0, 0);
    // Times are minutes since midnight: 265 is 4:25, 1140 is 19:00, 406 is 6:46 and 991 is 16:31.
    SunBarTimes[SunriseToday] = 265;
    SunBarTimes[SunsetToday] = 1140;
    SunBarTimes[SunriseJune] = 265;
    SunBarTimes[SunsetJune] = 1140;
    SunBarTimes[SunriseDecember] = 406;
    SunBarTimes[SunsetDecember] = 991;
  }
  void TearDown() override { TheItem = ItemProcess{}; }

  std::vector<PaintRecord> Draw(const SYSTEMTIME& now) {
    // Without this, a second Draw in the same test would return the earlier fills as well.
    list.records.clear();
    PaintContext pc{&list, FixedMeasurer(), FontDesc{L"", 0, 14}, Rect(0, 0, 240, 90), 240};
    DrawSunBar(pc, now);
    return list.records;
  }
  PaintList list;
};

TEST_F(SunBar, FillsInOrder) {
  const auto fills = Draw(MakeTime(2013, 6, 21, 12, 0));
  struct Expect {
    int left, right;
    COLORREF colour;
  };
  const COLORREF bk = Settings.CrSunBarBk, sky = Settings.CrSunBarSky, mark = Settings.CrSunBarMark;
  // Today is the June date, so its marks fall on the ends of daylight, 45 and 188. Day ticks stand
  // 26 pixels apart, night ticks 13.
  const Expect expected[] = {
      {45, 188, sky},                                                    // daylight
      {63, 64, bk},   {89, 90, bk},   {115, 116, bk}, {141, 142, bk}, {167, 168, bk},  // day ticks
      {37, 38, sky},  {24, 25, sky},  {11, 12, sky},                     // night before dawn
      {194, 195, sky}, {207, 208, sky}, {220, 221, sky}, {233, 234, sky},  // after dusk
      {45, 46, mark}, {188, 189, mark}, {69, 70, mark}, {163, 164, mark},  // June, December
      {119, 121, Settings.CrSunBar},                                     // 12:00
  };
  // A fatal check, since the loop indexes expected by the number of fills.
  ASSERT_EQ(sizeof expected / sizeof expected[0], fills.size());
  for (std::size_t i = 0; i < fills.size(); ++i) {
    EXPECT_EQ(PaintOp::Fill, fills[i].op);
    EXPECT_EQ(expected[i].left, fills[i].rect.left) << i;
    EXPECT_EQ(expected[i].right, fills[i].rect.right) << i;
    EXPECT_EQ(expected[i].colour, fills[i].colour) << i;
    EXPECT_EQ(0, fills[i].rect.top);
    EXPECT_EQ(2, fills[i].rect.bottom);
  }
}

TEST_F(SunBar, BackgroundAndUncomputedTimes) {
  Settings.SunBarBk = 1;
  auto fills = Draw(MakeTime(2013, 6, 21, 0, 0));
  // With SunBarBk on, a full-width background comes first; with it off, as in the list above,
  // daylight is fills[0].
  EXPECT_EQ("0..240", Span(fills[0].rect));
  EXPECT_EQ(Settings.CrSunBarBk, fills[0].colour);
  EXPECT_EQ("0..2", Span(fills.back().rect));  // 0:00

  for (int& t : SunBarTimes) t = 0;
  Settings.SunBarBk = 0;
  fills = Draw(MakeTime(2013, 6, 21, 23, 59));
  // Daylight from h to 0: nothing shows.
  EXPECT_GE(fills[0].rect.left, fills[0].rect.right);
  // The 2-pixel time marker stays inside the 240 pixels. Its positions fit minute * 238 / 1440: 0
  // gives 0, 720 gives 119 and 1439 gives 237.
  EXPECT_EQ("237..239", Span(fills.back().rect));
}

}  // namespace
