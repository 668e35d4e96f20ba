/*
 * Checks the colour picker's logic without a window: which field changes count as the picker's
 * own, how a colour enters the recent list, and which colour a cell id stands for. The tests write
 * the picker's global variables directly and leave them changed, so a new test must first set the
 * ones it reads.
 */
#include "options/picker_colours.h"

#include <gtest/gtest.h>

#include <set>

#include "resources/resource_ids.h"

namespace {

// Six rewrites after a fill leave the count at 6; the user's next change acts.
TEST(PickerEcho, OwnRewritesNeverAct) {
  EchoCount = 0;
  for (int i = 0; i < EchoesPerRewrite; ++i) EXPECT_FALSE(CountEcho()) << i;
  EXPECT_EQ(EchoesPerRewrite, EchoCount);
  EXPECT_TRUE(CountEcho());  // the user types
  // Acting also starts a new round: with no reset here, the next six calls are absorbed again
  // before one acts.
  for (int i = 0; i < EchoesPerRewrite; ++i) EXPECT_FALSE(CountEcho()) << i;
  EXPECT_TRUE(CountEcho());

  // A tap rewrites the fields from -7: the six echoes end at -1, the next change acts.
  EchoCount = EchoCountAfterTap;
  for (int i = 0; i < EchoesPerRewrite; ++i) EXPECT_FALSE(CountEcho()) << i;
  EXPECT_EQ(-1, EchoCount);
  EXPECT_TRUE(CountEcho());
}

TEST(PickerColours, TapOnThePreviewKeepsTheCurrentFirst) {
  const COLORREF a = MakeColour(1, 2, 3), b = MakeColour(4, 5, 6), c = MakeColour(7, 8, 9),
                 d = MakeColour(10, 11, 12), now = MakeColour(200, 100, 50);
  RecentColours[0] = a;
  RecentColours[1] = b;
  RecentColours[2] = c;
  RecentColours[3] = d;
  CurrentColour = now;
  // Keeping now moves a, b and c down one slot and pushes d out of slot 3; five distinct colours
  // make a wrong slot visible.
  KeepRecentColour();
  EXPECT_EQ(now, RecentColours[0]);
  EXPECT_EQ(a, RecentColours[1]);
  EXPECT_EQ(b, RecentColours[2]);
  EXPECT_EQ(c, RecentColours[3]);
  EXPECT_EQ(now, CurrentColour);
}

TEST(PickerColours, HueColumnOfRed) {
  const COLORREF red = MakeColour(255, 0, 0);
  const COLORREF expected[] = {red,
                               MakeColour(255, 255, 0),
                               MakeColour(0, 255, 0),
                               MakeColour(0, 255, 255),
                               MakeColour(0, 0, 255),
                               MakeColour(255, 0, 255)};
  // Cell k lies 60 * k degrees of hue on from red: k = 2 is 120 degrees, green.
  for (int k = 0; k < 6; ++k) EXPECT_EQ(expected[k], HueCellColour(red, k)) << k;
}

TEST(PickerColours, GridIdsAreDistinctAndTwoCellsShareAColour) {
  std::set<int> ids;
  for (const BasicColour& c : BasicColours) ids.insert(c.id);
  EXPECT_EQ(48u, ids.size());
  COLORREF c1072 = 1, c1080 = 2;
  ASSERT_TRUE(PickerCellColour(1072, &c1072));
  ASSERT_TRUE(PickerCellColour(1080, &c1080));
  EXPECT_EQ(MakeColour(64, 0, 64), c1072);
  EXPECT_EQ(c1072, c1080);
  // Corners of the grid.
  COLORREF c = 0;
  // The first row runs from 1031 to 1038 and the last from 1074 to 1081. Six rows of eight without
  // gaps would end at 1078, so an id cannot be worked out from row and column alone.
  ASSERT_TRUE(PickerCellColour(1031, &c));
  EXPECT_EQ(MakeColour(255, 128, 128), c);
  ASSERT_TRUE(PickerCellColour(1038, &c));
  EXPECT_EQ(MakeColour(255, 128, 255), c);
  ASSERT_TRUE(PickerCellColour(1074, &c));
  EXPECT_EQ(MakeColour(0, 0, 0), c);
  ASSERT_TRUE(PickerCellColour(1081, &c));
  EXPECT_EQ(MakeColour(255, 255, 255), c);
}

TEST(PickerColours, CellsByIdAndNoColourForOthers) {
  PickerColour = MakeColour(9, 9, 9);
  CurrentColour = MakeColour(255, 0, 0);
  RecentColours[3] = MakeColour(3, 3, 3);
  COLORREF c = 0;
  ASSERT_TRUE(PickerCellColour(IDC_PICKER_START, &c));
  EXPECT_EQ(PickerColour, c);
  ASSERT_TRUE(PickerCellColour(IDC_PICKER_HUE_CELL_FIRST, &c));
  EXPECT_EQ(CurrentColour, c);
  ASSERT_TRUE(PickerCellColour(IDC_PICKER_HUE_CELL_FIRST + 2, &c));
  EXPECT_EQ(MakeColour(0, 255, 0), c);
  ASSERT_TRUE(PickerCellColour(IDC_PICKER_RECENT_FIRST + 3, &c));
  EXPECT_EQ(MakeColour(3, 3, 3), c);
  // A marker value: an id without a colour must return 0 and also leave the caller's variable as
  // it was, which the check after the loop confirms.
  c = 12345;
  for (int id : {IDC_PICKER_CURRENT, IDC_PICKER_RED, IDC_PICKER_HUE, 1097, 1107, 1112, 0})
    EXPECT_EQ(0, PickerCellColour(id, &c)) << id;
  EXPECT_EQ(12345u, c);
}

}  // namespace
