/*
 * Checks the text and colour that ClockText and TemporalClockText return, with TemporalText and
 * TemporalNight set by hand beforehand.
 */
#include "item/clocks_draw.h"

#include <gtest/gtest.h>

#include <cwchar>

#include "item/item_state.h"
#include "settings/settings.h"
#include "tests/native/paint_list_support.h"

namespace {

TEST(Clocks, TextsInTheirColours) {
  TheItem = ItemProcess{};
  EXPECT_EQ(L"9:05", ClockText(MakeTime(2013, 6, 21, 9, 5)).text);
  const RightText late = ClockText(MakeTime(2013, 6, 21, 23, 59));
  EXPECT_EQ(L"23:59", late.text);
  EXPECT_EQ(Settings.CrClock, late.colour);
  std::wcscpy(TemporalText, L"暁九つ");
  EXPECT_EQ(L"暁九つ", TemporalClockText().text);
  EXPECT_EQ(Settings.CrWClock, TemporalClockText().colour);
  // With TemporalNight at 1 the same text takes CrWClock1 instead of CrWClock.
  TemporalNight = 1;
  EXPECT_EQ(Settings.CrWClock1, TemporalClockText().colour);
  TheItem = ItemProcess{};
}

}  // namespace
