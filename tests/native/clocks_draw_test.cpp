#include "item/clocks_draw.h"

#include <gtest/gtest.h>

#include <cwchar>

#include "item/fixed_measure.h"
#include "settings/settings.h"
#include "tests/native/paint_list_support.h"

namespace {

TEST(Clocks, RightAlignedInTheirLinesInTheirColours) {
  ResetItemProcess();
  PaintList list;
  PaintContext pc{&list, FixedMeasurer(), FontDesc{L"", 0, 14}, Rect(0, 0, 240, 90), 240};
  const HeaderLine line{Rect(2, 2, 238, 16)};
  DrawClock(pc, line, MakeTime(2013, 6, 21, 9, 5));
  DrawClock(pc, line, MakeTime(2013, 6, 21, 23, 59));
  std::wcscpy(TemporalText, L"暁九つ");
  DrawTemporalClock(pc, line);
  TemporalNight = 1;
  DrawTemporalClock(pc, line);
  ASSERT_EQ(4u, list.records.size());
  EXPECT_EQ(L"9:05", list.records[0].text);
  EXPECT_EQ(L"23:59", list.records[1].text);
  EXPECT_EQ(TextAlign::Right, list.records[1].align);
  EXPECT_EQ(Settings.CrClock, list.records[0].colour);
  EXPECT_EQ(L"暁九つ", list.records[2].text);
  EXPECT_EQ(Settings.CrWClock, list.records[2].colour);
  EXPECT_EQ(Settings.CrWClock1, list.records[3].colour);
  EXPECT_EQ("2..238", Span(list.records[3].rect));
  ResetItemProcess();
}

}  // namespace
