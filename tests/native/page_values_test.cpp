/*
 * Checks the conversions between stored setting values and what the options controls show: list
 * indexes, a pair of check boxes and spinner positions. A stored value that the controls cannot
 * show is kept, replaced by a plain one or clamped, depending on the control.
 */
#include "options/page_values.h"

#include <gtest/gtest.h>

namespace {

TEST(YearStyle, IndexAndValueBothWays) {
  // Styles start at -1 and list items at 0, so the index is the value plus one.
  for (int value = -1; value <= 2; ++value) {
    const int index = YearStyleIndex(value, YearStyleCount);
    EXPECT_EQ(value + 1, index);
    EXPECT_EQ(value, YearStyleFromIndex(index, YearStyleCount, 99));
  }
  for (int value = -1; value <= 5; ++value) {
    const int index = YearStyleIndex(value, LunarYearStyleCount);
    EXPECT_EQ(value + 1, index);
    EXPECT_EQ(value, YearStyleFromIndex(index, LunarYearStyleCount, 99));
  }
}

TEST(YearStyle, ValueWithoutItemSelectsNothingAndIsKept) {
  for (int value : {-2, 3, 7, -2147483647 - 1, 2147483647})
    EXPECT_EQ(-1, YearStyleIndex(value, YearStyleCount)) << value;
  for (int value : {-2, 6, 1000}) EXPECT_EQ(-1, YearStyleIndex(value, LunarYearStyleCount)) << value;
  // Nothing selected (CB_ERR) or an index past the list: the stored value stays.
  EXPECT_EQ(7, YearStyleFromIndex(-1, YearStyleCount, 7));
  // The shorter list holds -1 to 2 at indexes 0 to 3, so 4 is the first index past it.
  EXPECT_EQ(-5, YearStyleFromIndex(4, YearStyleCount, -5));
  EXPECT_EQ(6, YearStyleFromIndex(-1, LunarYearStyleCount, 6));
}

TEST(Watokei, BoxesBothWays) {
  const struct {
    int value;
    bool on, tenths;
    int back;
  } cases[] = {
      {0, false, false, 0}, {1, true, false, 1}, {10, true, true, 10},
      {5, true, false, 1},  // any other clock on shows as plain
      {-3, true, false, 1},
  };
  // The way back starts from the boxes alone, so 5 and -3 return as 1.
  for (const auto& c : cases) {
    const WatokeiBoxes boxes = WatokeiToBoxes(c.value);
    EXPECT_EQ(c.on, boxes.on) << c.value;
    EXPECT_EQ(c.tenths, boxes.tenths) << c.value;
    EXPECT_EQ(c.back, WatokeiFromBoxes(boxes)) << c.value;
  }
  // Unchecking 和時計 stores 0 whatever 10等分表示 shows.
  EXPECT_EQ(0, WatokeiFromBoxes({false, true}));
}

TEST(SpinnerValue, InRangeTakesThePositionOutOfRangeKeepsTheLoaded) {
  // The arguments are position, error flag, loaded value, low and high. With the flag set the
  // position is ignored and the loaded value is clamped: 800 becomes 240.
  EXPECT_EQ(120, SpinnerValue(120, false, 40, 0, 240));
  EXPECT_EQ(40, SpinnerValue(0, true, 40, 0, 240));      // "500" typed
  EXPECT_EQ(240, SpinnerValue(7, true, 800, 0, 240));    // loaded beyond the screen
  EXPECT_EQ(1, SpinnerValue(0, true, -4, 1, 12));
  EXPECT_EQ(12, SpinnerValue(13, false, 8, 1, 12));      // a report past the range is held too
  EXPECT_EQ(5, ClampToRange(5, 0, 9));
  EXPECT_EQ(0, ClampToRange(-1, 0, 9));
  EXPECT_EQ(9, ClampToRange(2147483647, 0, 9));
}

}  // namespace
