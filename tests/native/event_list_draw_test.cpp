#include "item/event_list_draw.h"

#include <gtest/gtest.h>

#include "calendar/day_number.h"
#include "calendar/lunar_table.h"
#include "events/event_map.h"
#include "item/fixed_measure.h"
#include "settings/settings.h"
#include "tests/native/paint_list_support.h"

namespace {

class EventList : public testing::Test {
 protected:
  void SetUp() override {
    ResetItemProcess();
    Settings.CrToday = MakeColour(1, 0, 0);
    Settings.CrHol = MakeColour(2, 0, 0);
    Settings.CrSun = MakeColour(3, 0, 0);
    Settings.CrSat = MakeColour(4, 0, 0);
    Settings.CrList = MakeColour(5, 0, 0);
    Settings.CrLine = MakeColour(6, 0, 0);
  }
  void TearDown() override { ResetItemProcess(); }

  // The list under a header line whose bottom is 30, on a client 240 wide.
  PaintList Draw(const SYSTEMTIME& now, int clientBottom = 400) {
    PaintList list;
    PaintContext pc{&list, FixedMeasurer(), FontDesc{L"host", 1, 16}, Rect(0, 0, 240, clientBottom), 240};
    DrawEventList(pc, HeaderLine{Rect(2, 16, 238, 30)}, now);
    return list;
  }
};

// The texts of a list, in drawing order.
std::vector<PaintRecord> Texts(const PaintList& list) { return RecordsOf(list, PaintOp::Text); }

TEST_F(EventList, GeometryOnA240PixelClient) {
  for (int d = 1; d <= 20; ++d) EventMapInsert(ListMap, DateKey(2013, 3, d), L"e");
  const PaintList list = Draw(MakeTime(2013, 3, 1));
  ASSERT_FALSE(list.records.empty());
  // Separator first, then the list's font.
  EXPECT_EQ(PaintOp::Fill, list.records[0].op);
  EXPECT_EQ("2..238", Span(list.records[0].rect));
  EXPECT_EQ(30, list.records[0].rect.top);
  EXPECT_EQ(31, list.records[0].rect.bottom);
  EXPECT_EQ(PaintOp::Font, list.records[1].op);
  EXPECT_EQ(12, list.records[1].font.height);
  EXPECT_EQ(L"host", list.records[1].font.face);

  const auto texts = Texts(list);
  ASSERT_EQ(30u, texts.size());  // ten rows of three columns
  EXPECT_EQ("1..35", Span(texts[0].rect));
  EXPECT_EQ(TextAlign::Right, texts[0].align);
  EXPECT_EQ("36..56", Span(texts[1].rect));
  EXPECT_EQ("57..119", Span(texts[2].rect));
  EXPECT_EQ(30, texts[0].rect.top);
  EXPECT_EQ(42, texts[0].rect.bottom);
  EXPECT_EQ(78, texts[12].rect.top);  // fifth row
  EXPECT_EQ("122..156", Span(texts[15].rect));
  EXPECT_EQ("157..177", Span(texts[16].rect));
  EXPECT_EQ("178..240", Span(texts[17].rect));
  EXPECT_EQ(30, texts[15].rect.top);

  const auto fills = RecordsOf(list, PaintOp::Fill);
  ASSERT_EQ(2u, fills.size());  // no line after the second column
  EXPECT_EQ("120..121", Span(fills[1].rect));
  EXPECT_EQ(30, fills[1].rect.top);
  EXPECT_EQ(90, fills[1].rect.bottom);
  // The first row of the second column: same month, so the day alone.
  EXPECT_EQ(L"6水", texts[15].text);
}

TEST_F(EventList, RowTextsAndToday) {
  EventMapInsert(ListMap, DateKey(2013, 3, 5), L"a");
  EventMapInsert(ListMap, DateKey(2013, 3, 8), L"b");
  EventMapInsert(ListMap, DateKey(2013, 4, 1), L"c");
  const auto texts = Texts(Draw(MakeTime(2013, 3, 5)));
  ASSERT_EQ(9u, texts.size());
  const wchar_t* expected[9] = {L"3/5火", L"[0]", L"a", L"8金", L"[3]", L"b", L"4/1月", L"[27]", L"c"};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(expected[i], texts[static_cast<std::size_t>(i)].text) << i;
  EXPECT_EQ(Settings.CrToday, texts[0].colour);
  EXPECT_EQ(Settings.CrToday, texts[2].colour);
  EXPECT_EQ(Settings.CrList, texts[3].colour);
  Settings.LDrawToday = 0;
  EXPECT_EQ(Settings.CrList, Texts(Draw(MakeTime(2013, 3, 5)))[0].colour);
}

TEST_F(EventList, RowColourPrecedence) {
  Settings.LDrawSun = 1;
  Settings.LDrawSat = 1;
  // 2013-03-09 Saturday, 03-10 Sunday, 03-20 a holiday (Wednesday), 03-11 Monday.
  EventMapInsert(HolidayMap, DateKey(2013, 3, 20), L"春分の日");
  EventMapInsert(HolidayMap, DateKey(2013, 3, 9), L"h");
  for (int d : {9, 10, 11, 20}) EventMapInsert(ListMap, DateKey(2013, 3, d), L"e");
  auto texts = Texts(Draw(MakeTime(2013, 3, 9)));
  ASSERT_EQ(12u, texts.size());
  EXPECT_EQ(Settings.CrToday, texts[0].colour);  // today beats the holiday and Saturday
  EXPECT_EQ(Settings.CrSun, texts[3].colour);
  EXPECT_EQ(Settings.CrList, texts[6].colour);
  EXPECT_EQ(Settings.CrHol, texts[9].colour);
  Settings.LDrawToday = 0;
  EXPECT_EQ(Settings.CrHol, Texts(Draw(MakeTime(2013, 3, 9)))[0].colour);
  Settings.LDrawHol = 0;
  EXPECT_EQ(Settings.CrSat, Texts(Draw(MakeTime(2013, 3, 9)))[0].colour);
}

TEST_F(EventList, SeveralEntriesOnADayWithAndWithoutEveryday) {
  EventMapInsert(ListMap, DateKey(2013, 3, 6), L"x");
  EventMapInsert(ListMap, DateKey(2013, 3, 6), L"y");
  auto texts = Texts(Draw(MakeTime(2013, 3, 5)));
  ASSERT_EQ(6u, texts.size());
  EXPECT_EQ(L"3/6水", texts[0].text);
  EXPECT_EQ(L"6水", texts[3].text);
  EXPECT_EQ(L"y", texts[5].text);

  Settings.Everyday = 1;
  texts = Texts(Draw(MakeTime(2013, 3, 5)));
  ASSERT_EQ(30u, texts.size());  // the width ends the walk
  const wchar_t* expected[] = {L"3/5火", L"[0]", L"",  L"6水", L"[1]", L"x",
                               L"6水",   L"[1]", L"y", L"7木", L"[2]", L""};
  for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(expected[i], texts[i].text) << i;
}

TEST_F(EventList, EmptyMap) {
  PaintList list = Draw(MakeTime(2013, 3, 5));
  EXPECT_EQ(2u, list.records.size());  // the separator and the font
  EXPECT_TRUE(Texts(list).empty());

  Settings.Everyday = 1;
  const auto texts = Texts(Draw(MakeTime(2013, 12, 30)));
  ASSERT_EQ(30u, texts.size());
  EXPECT_EQ(L"12/30月", texts[0].text);
  EXPECT_EQ(L"[0]", texts[1].text);
  EXPECT_EQ(L"", texts[2].text);
  EXPECT_EQ(L"31火", texts[3].text);
  EXPECT_EQ(L"1/1水", texts[6].text);
  EXPECT_EQ(L"[2]", texts[7].text);
}

TEST_F(EventList, MissingColumns) {
  EventMapInsert(ListMap, DateKey(2013, 3, 5), L"a");
  Settings.LDaycW = 0;
  auto texts = Texts(Draw(MakeTime(2013, 3, 5)));
  ASSERT_EQ(2u, texts.size());
  EXPECT_EQ("37..99", Span(texts[1].rect));
  Settings.LDaycW = 20;
  Settings.LDateW = 0;
  texts = Texts(Draw(MakeTime(2013, 3, 5)));
  ASSERT_EQ(2u, texts.size());
  EXPECT_EQ(L"[0]", texts[0].text);
  EXPECT_EQ("1..21", Span(texts[0].rect));
}

TEST_F(EventList, RokuyoLetters) {
  Settings.LRoku = 1;
  EventMapInsert(ListMap, DateKey(2020, 5, 25), L"leap 4-3");
  EventMapInsert(ListMap, DateKey(2020, 5, 26), L"leap 4-4");
  EventMapInsert(ListMap, DateKey(LunarLastYear + 1, 5, 26), L"no table");
  const auto texts = Texts(Draw(MakeTime(2020, 5, 25)));
  ASSERT_EQ(9u, texts.size());
  EXPECT_EQ(L"5/25月赤", texts[0].text);
  EXPECT_EQ(L"26火勝", texts[3].text);
  // Outside the lunar table (2101-05-26, a Thursday): (5 + 26) mod 6 = 1.
  EXPECT_EQ(L"26木赤", texts[6].text);
}

TEST_F(EventList, KeysThatAreNoRealDate) {
  EventMapInsert(ListMap, 130231, L"2-31");
  EventMapInsert(ListMap, 131399, L"13-99");
  auto texts = Texts(Draw(MakeTime(2013, 2, 20)));
  ASSERT_EQ(6u, texts.size());
  // 2-31 counts as 3 March, a Sunday.
  EXPECT_EQ(L"2/31日", texts[0].text);
  EXPECT_EQ(L"[11]", texts[1].text);
  EXPECT_EQ(L"13/99日", texts[3].text);

  // Under Everyday no day carries 2-31; the entries after it still show.
  ListMap.entries.clear();
  EventMapInsert(ListMap, 130231, L"2-31");
  EventMapInsert(ListMap, DateKey(2013, 3, 2), L"after");
  Settings.Everyday = 1;
  texts = Texts(Draw(MakeTime(2013, 2, 27)));
  ASSERT_GE(texts.size(), 15u);
  EXPECT_EQ(L"2/27水", texts[0].text);
  EXPECT_EQ(L"2土", texts[9].text);
  EXPECT_EQ(L"after", texts[11].text);
}

TEST_F(EventList, WalkEndsWithZeroWidthsAndWideMargins) {
  Settings.Everyday = 1;
  Settings.LDateW = 0;
  Settings.LDaycW = 0;
  Settings.LSubjW = 0;
  PaintList list;
  PaintContext pc{&list, FixedMeasurer(), FontDesc{L"", 1, 16}, Rect(0, 0, 240, 400), 240};
  // A header far from the right edge: 3 + 0 + 100 < 240 at every column end.
  DrawEventList(pc, HeaderLine{Rect(2, 16, 100, 30)}, MakeTime(2013, 3, 5));
  EXPECT_TRUE(Texts(list).empty());
  EXPECT_LE(list.records.size(), 3u);

  // Widths that never reach the right edge.
  Settings.LDateW = 1;
  Settings.LSepW = 0;
  Settings.List = 1;
  list.records.clear();
  DrawEventList(pc, HeaderLine{Rect(2, 16, 238, 30)}, MakeTime(2013, 3, 5));
  const auto texts = Texts(list);
  ASSERT_FALSE(texts.empty());
  EXPECT_LT(texts.back().rect.left, 240);
}

TEST_F(EventList, HugeListStaysWithinTheClient) {
  Settings.Everyday = 1;
  Settings.List = 9999;
  EventMapInsert(ListMap, DateKey(2013, 3, 7), L"soon");
  const PaintList list = Draw(MakeTime(2013, 3, 5), 90);
  const auto texts = Texts(list);
  // Rows 30..42 .. 78..90 are inside the client; the second column starts
  // 9999 days later.
  ASSERT_EQ(30u, texts.size());
  EXPECT_EQ(L"soon", texts[8].text);
  EXPECT_EQ(78, texts[12].rect.top);
  EXPECT_EQ("122..156", Span(texts[15].rect));
  int y = 0, m = 0, d = 0;
  DateFromDayNumber(DayNumberFromDate(2013, 3, 5) + 9999, y, m, d);
  EXPECT_EQ(L"[9999]", texts[16].text);
  const std::wstring day = d == 1 ? std::to_wstring(m) + L"/1" : std::to_wstring(d);
  EXPECT_EQ(day, texts[15].text.substr(0, texts[15].text.size() - 1));
  const auto fills = RecordsOf(list, PaintOp::Fill);
  ASSERT_EQ(2u, fills.size());
  EXPECT_EQ(30 + 9999 * 12, fills[1].rect.bottom);

  // Without Everyday the walk is the entries'.
  Settings.Everyday = 0;
  EXPECT_EQ(3u, Texts(Draw(MakeTime(2013, 3, 5), 90)).size());
}

TEST_F(EventList, ZeroHighRowsShowNothing) {
  Settings.LTextSize = 0;
  Settings.Everyday = 1;
  Settings.List = 9999;
  const PaintList list = Draw(MakeTime(2013, 3, 5));
  EXPECT_TRUE(Texts(list).empty());
  // The font keeps the height in force.
  EXPECT_EQ(16, RecordsOf(list, PaintOp::Font)[0].font.height);
}

}  // namespace
