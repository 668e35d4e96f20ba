/*
 * Checks how the item's height follows from its settings, how a tap switches between the heights
 * with and without the list, and how a first run fits the default sizes to the screen. The tests
 * store the computed height in Settings.ItemHeight before tapping, because TapItem works on that
 * stored value and changes it together with ListShown. In the VGA test AdaptSettingsToDevice comes
 * before FinishItemCreation, and the stored height must match the adapted sizes.
 */
#include <gtest/gtest.h>

#include <climits>

#include "item/device_adaptation.h"
#include "item/item_creation.h"
#include "item/item_height.h"
#include "item/item_state.h"
#include "item/tap_item.h"
#include "settings/settings.h"
#include "tests/native/paint_list_support.h"

namespace {

class ItemHeight : public testing::Test {
 protected:
  void SetUp() override { TheItem = ItemProcess{}; }
  void TearDown() override { TheItem = ItemProcess{}; }
};

TEST_F(ItemHeight, DefaultsAndTaps) {
  // The defaults add up as 2 + 14 + 14 + 5 * 12 = 90. A tap takes off the list's 60 and leaves 30,
  // and the next one puts it back.
  EXPECT_EQ(90, ComputeItemHeight());
  Settings.ItemHeight = ComputeItemHeight();
  TapItem();
  EXPECT_EQ(30, Settings.ItemHeight);
  EXPECT_EQ(0, ListShown);
  TapItem();
  EXPECT_EQ(90, Settings.ItemHeight);
  EXPECT_EQ(1, ListShown);
}

TEST_F(ItemHeight, TapDoesNothingWithoutTapOrList) {
  Settings.ItemHeight = 90;
  Settings.Tap = 0;
  TapItem();
  EXPECT_EQ(90, Settings.ItemHeight);
  EXPECT_EQ(1, ListShown);
  Settings.Tap = 1;
  Settings.List = 0;
  TapItem();
  EXPECT_EQ(90, Settings.ItemHeight);
  EXPECT_EQ(1, ListShown);
}

TEST_F(ItemHeight, EachTermOfTheRule) {
  Settings.LineSpace = 3;
  // 2 + 6 + 14, + 3 + 14, + 5 * 12 + 3
  EXPECT_EQ(102, ComputeItemHeight());
  Settings.Kyureki = 0;
  EXPECT_EQ(85, ComputeItemHeight());
  Settings.List = 0;
  EXPECT_EQ(22, ComputeItemHeight());
}

TEST_F(ItemHeight, LargestValuesDoNotWrap) {
  // The pages allow List 9999 and 999 elsewhere.
  Settings.List = 9999;
  // With these values the sum is 999 * 10006 = 9995994, well inside an int.
  Settings.LTextSize = 999;
  Settings.LineSpace = 999;
  Settings.TextSize = 999;
  Settings.KTextSize = 999;
  Settings.SunBar = 999;
  EXPECT_EQ(999 + 2 * 999 + 999 + 999 + 999 + 9999 * 999 + 999, ComputeItemHeight());
  // Stored values no page writes still give a sane height.
  Settings.List = INT_MAX;
  // The product of rows and row height is far beyond an int, so the height stops at INT_MAX. The
  // tap then takes the list's part off the stored height and must stop at 0, not go negative.
  Settings.LTextSize = INT_MAX;
  EXPECT_EQ(INT_MAX, ComputeItemHeight());
  Settings.ItemHeight = ComputeItemHeight();
  TapItem();
  EXPECT_EQ(0, Settings.ItemHeight);
  Settings.List = 5;
  Settings.LTextSize = 12;
  // The sum is -1000 + 5 * 12 = -940, which must come out as 0.
  Settings.TextSize = -1000;
  Settings.SunBar = 0;
  Settings.LineSpace = 0;
  Settings.KTextSize = 0;
  EXPECT_EQ(0, ComputeItemHeight());
}

// One side above 320 is enough for scale 2, whichever side it is; exactly 320 still gives 1.
TEST(ScreenScale, WiderOrTallerThan320) {
  EXPECT_EQ(1, ScreenScaleFor(240, 320));
  EXPECT_EQ(1, ScreenScaleFor(320, 240));
  EXPECT_EQ(1, ScreenScaleFor(320, 320));
  EXPECT_EQ(2, ScreenScaleFor(480, 640));
  EXPECT_EQ(2, ScreenScaleFor(240, 400));
  EXPECT_EQ(2, ScreenScaleFor(321, 200));
}

TEST_F(ItemHeight, FirstRunOnAVgaScreen) {
  const int scale = ScreenScaleFor(480, 640);
  AdaptSettingsToDevice(FontDesc{L"IPAGothic", 128, 18}, 18, MakeColour(1, 2, 3), scale);
  FinishItemCreation(scale, MakeTime(2031, 6, 1));
  const SettingsBlock& s = Settings;
  EXPECT_EQ(2, s.ScreenScale);
  EXPECT_EQ(4, s.SunBar);
  EXPECT_EQ(4, s.MarginLeft);
  EXPECT_EQ(4, s.MarginRight);
  EXPECT_EQ(68, s.LDateW);
  EXPECT_EQ(40, s.LDaycW);
  EXPECT_EQ(124, s.LSubjW);
  EXPECT_EQ(2, s.LSepW);
  EXPECT_EQ(24, s.LTextSize);
  EXPECT_EQ(0, s.LineSpace);
  // The text sizes take the measured height of 18 passed in, not twice the default 14, while
  // LTextSize is doubled from 12 to 24.
  EXPECT_EQ(18, s.TextSize);
  EXPECT_EQ(18, s.KTextSize);
  EXPECT_EQ(std::wstring(L"IPAGothic"), s.FaceName);
  EXPECT_EQ(std::wstring(L"IPAGothic"), s.KFaceName);
  EXPECT_EQ(128, s.CharSet);
  EXPECT_EQ(128, s.KCharSet);
  EXPECT_EQ(MakeColour(1, 2, 3), s.HostHighlightColor);
  EXPECT_EQ(4 + 18 + 18 + 5 * 24, s.ItemHeight);
  EXPECT_EQ(2031, LoadedYear);
  EXPECT_EQ(1, ListShown);

  // A later first-run adaptation in the same process multiplies nothing.
  AdaptSettingsToDevice(FontDesc{L"IPAGothic", 128, 18}, 0, 0, scale);
  // Doubling again would give a SunBar of 8 and an LDateW of 136. The height of 0 in this call
  // leaves TextSize at 18.
  EXPECT_EQ(4, Settings.SunBar);
  EXPECT_EQ(68, Settings.LDateW);
  EXPECT_EQ(18, Settings.TextSize);
}

TEST_F(ItemHeight, FirstRunOnAQvgaScreenKeepsSizes) {
  AdaptSettingsToDevice(FontDesc{std::wstring(40, L'f'), 1, 12}, 0, 0, 1);
  EXPECT_EQ(2, Settings.SunBar);
  EXPECT_EQ(34, Settings.LDateW);
  // A height of 0 from the text metrics keeps the default heights.
  EXPECT_EQ(14, Settings.TextSize);
  // A face longer than the setting holds is cut, terminated.
  EXPECT_EQ(std::wstring(31, L'f'), std::wstring(Settings.FaceName));
}

}  // namespace
