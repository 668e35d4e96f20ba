#include "item/event_list_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "calendar/day_number.h"
#include "calendar/lunar_table.h"
#include "item/fixed_measure.h"
#include "item/item_state.h"
#include "settings/settings.h"
#include "tests/native/paint_list_support.h"
#include "tests/native/test_support.h"

namespace {

class EventList : public testing::Test {
 protected:
  void SetUp() override {
    TheItem = ItemProcess{};
    Settings.CrToday = MakeColour(1, 0, 0);
    Settings.CrHol = MakeColour(2, 0, 0);
    Settings.CrSun = MakeColour(3, 0, 0);
    Settings.CrSat = MakeColour(4, 0, 0);
    Settings.CrList = MakeColour(5, 0, 0);
    Settings.CrLine = MakeColour(6, 0, 0);
  }
  void TearDown() override { TheItem = ItemProcess{}; }

  // The list under a header line whose bottom is 30, on a client 240 wide.
  PaintList Draw(const SYSTEMTIME& now, int clientBottom = 400) {
    PaintList list;
    PaintContext pc{&list, FixedMeasurer(), FontDesc{L"host", 1, 16}, Rect(0, 0, 240, clientBottom), 240};
    DrawEventList(pc, HeaderLine{Rect(2, 16, 238, 30)}, now);
    return list;
  }

  // The same list's rows as `sorvel list` prints them: column left, row in
  // column, date, days, subject, colour (#010000 today, #020000 holiday,
  // #030000 Sunday, #040000 Saturday, #050000 the list's).
  std::string Rows(const SYSTEMTIME& now, int clientBottom = 400) {
    PaintList list;
    PaintContext pc{&list, FixedMeasurer(), FontDesc{L"host", 1, 16}, Rect(0, 0, 240, clientBottom), 240};
    std::vector<ListRow> rows;
    DrawEventList(pc, HeaderLine{Rect(2, 16, 238, 30)}, now, &rows);
    std::string out;
    for (const ListRow& row : rows) {
      char colour[8];
      std::snprintf(colour, sizeof colour, "#%02X%02X%02X", static_cast<unsigned>(ColourRed(row.colour)),
                    static_cast<unsigned>(ColourGreen(row.colour)), static_cast<unsigned>(ColourBlue(row.colour)));
      out += std::to_string(row.columnLeft) + "\t" + std::to_string(row.rowInColumn) + "\t" + U8(row.date) +
             "\t" + U8(row.days) + "\t" + U8(row.subject) + "\t" + colour + "\n";
    }
    return out;
  }
};

// The texts of a list, in drawing order.
std::vector<PaintRecord> Texts(const PaintList& list) { return RecordsOf(list, PaintOp::Text); }

TEST_F(EventList, GeometryOnA240PixelClient) {
  for (int d = 1; d <= 20; ++d) ListMapInsert(ListMap, DateKey(2013, 3, d), L"e");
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
  const std::string rows = Rows(MakeTime(2013, 3, 1));
  EXPECT_NE(std::string::npos, rows.find("\n122\t1\t6水\t[5]\te\t#050000\n")) << rows;
}

TEST_F(EventList, RowTextsAndToday) {
  ListMapInsert(ListMap, DateKey(2013, 3, 5), L"a");
  ListMapInsert(ListMap, DateKey(2013, 3, 8), L"b");
  ListMapInsert(ListMap, DateKey(2013, 4, 1), L"c");
  EXPECT_EQ(
      "1\t1\t3/5火\t[0]\ta\t#010000\n"
      "1\t2\t8金\t[3]\tb\t#050000\n"
      "1\t3\t4/1月\t[27]\tc\t#050000\n",
      Rows(MakeTime(2013, 3, 5)));
  // Every text of a row in the row's colour.
  for (const PaintRecord& text : Texts(Draw(MakeTime(2013, 3, 5)))) {
    EXPECT_EQ(text.rect.top == 30 ? Settings.CrToday : Settings.CrList, text.colour) << U8(text.text);
  }
  Settings.LDrawToday = 0;
  EXPECT_EQ("1\t1\t3/5火\t[0]\ta\t#050000", Rows(MakeTime(2013, 3, 5)).substr(0, 24));
}

TEST_F(EventList, RowColourPrecedence) {
  Settings.LDrawSun = 1;
  Settings.LDrawSat = 1;
  // 2013-03-09 Saturday, 03-10 Sunday, 03-20 a holiday (Wednesday), 03-11 Monday.
  EventMapInsert(HolidayMap, DateKey(2013, 3, 20), L"春分の日");
  EventMapInsert(HolidayMap, DateKey(2013, 3, 9), L"h");
  for (int d : {9, 10, 11, 20}) ListMapInsert(ListMap, DateKey(2013, 3, d), L"e");
  // Today beats the holiday and Saturday.
  EXPECT_EQ(
      "1\t1\t3/9土\t[0]\te\t#010000\n"
      "1\t2\t10日\t[1]\te\t#030000\n"
      "1\t3\t11月\t[2]\te\t#050000\n"
      "1\t4\t20水\t[11]\te\t#020000\n",
      Rows(MakeTime(2013, 3, 9)));
  Settings.LDrawToday = 0;
  EXPECT_EQ("1\t1\t3/9土\t[0]\te\t#020000\n", Rows(MakeTime(2013, 3, 9)).substr(0, 25));
  Settings.LDrawHol = 0;
  EXPECT_EQ(
      "1\t1\t3/9土\t[0]\te\t#040000\n"
      "1\t2\t10日\t[1]\te\t#030000\n"
      "1\t3\t11月\t[2]\te\t#050000\n"
      "1\t4\t20水\t[11]\te\t#050000\n",
      Rows(MakeTime(2013, 3, 9)));
}

TEST_F(EventList, SeveralEntriesOnADayWithAndWithoutEveryday) {
  ListMapInsert(ListMap, DateKey(2013, 3, 6), L"x");
  ListMapInsert(ListMap, DateKey(2013, 3, 6), L"y");
  EXPECT_EQ(
      "1\t1\t3/6水\t[1]\tx\t#050000\n"
      "1\t2\t6水\t[1]\ty\t#050000\n",
      Rows(MakeTime(2013, 3, 5)));

  Settings.Everyday = 1;
  const std::string rows = Rows(MakeTime(2013, 3, 5));
  EXPECT_EQ(
      "1\t1\t3/5火\t[0]\t\t#010000\n"
      "1\t2\t6水\t[1]\tx\t#050000\n"
      "1\t3\t6水\t[1]\ty\t#050000\n"
      "1\t4\t7木\t[2]\t\t#050000\n",
      rows.substr(0, rows.find("1\t5\t")));
  EXPECT_EQ(10, std::count(rows.begin(), rows.end(), '\n'));  // the width ends the walk
}

TEST_F(EventList, EmptyMap) {
  PaintList list = Draw(MakeTime(2013, 3, 5));
  EXPECT_EQ(2u, list.records.size());  // the separator and the font
  EXPECT_TRUE(Texts(list).empty());

  Settings.Everyday = 1;
  const std::string rows = Rows(MakeTime(2013, 12, 30));
  EXPECT_EQ(
      "1\t1\t12/30月\t[0]\t\t#010000\n"
      "1\t2\t31火\t[1]\t\t#050000\n"
      "1\t3\t1/1水\t[2]\t\t#050000\n",
      rows.substr(0, rows.find("1\t4\t")));
  EXPECT_EQ(10, std::count(rows.begin(), rows.end(), '\n'));
}

TEST_F(EventList, MissingColumns) {
  ListMapInsert(ListMap, DateKey(2013, 3, 5), L"a");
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
  ListMapInsert(ListMap, DateKey(2020, 5, 25), L"leap 4-3");
  ListMapInsert(ListMap, DateKey(2020, 5, 26), L"leap 4-4");
  ListMapInsert(ListMap, DateKey(LunarLastYear + 1, 5, 26), L"no table");
  // Outside the lunar table (2101-05-26, a Thursday) no 六曜 is made up.
  EXPECT_EQ(
      "1\t1\t5/25月赤\t[0]\tleap 4-3\t#010000\n"
      "1\t2\t26火勝\t[1]\tleap 4-4\t#050000\n"
      "1\t3\t26木\t[" + std::to_string(DayNumberFromDate(LunarLastYear + 1, 5, 26) - DayNumberFromDate(2020, 5, 25)) +
          "]\tno table\t#050000\n",
      Rows(MakeTime(2020, 5, 25)));
}

// Widths of the fixed measurer at 12 px: a digit or "/" 6, a kanji 12.
TEST_F(EventList, DateAndDaysColumnsWidenToTheirWidestTextAndSubjectsEndWhole) {
  ListMapInsert(ListMap, DateKey(2013, 12, 22), L"冬至");
  ListMapInsert(ListMap, DateKey(2013, 12, 24), L"クリスマスイブ");
  ListMapInsert(ListMap, DateKey(2014, 1, 1), L"元日");
  ListMapInsert(ListMap, DateKey(2014, 3, 30), L"x");
  Settings.List = 3;
  for (const int roku : {0, 1}) {
    Settings.LRoku = roku;
    const auto texts = Texts(Draw(MakeTime(2013, 12, 22)));
    ASSERT_EQ(12u, texts.size()) << roku;
    // "12/22日" is 42 px (54 with the 六曜) against 34; "[10]" 24 against 20.
    const int dateW = roku ? 54 : 42;
    for (std::size_t row = 0; row < 3; ++row) {
      EXPECT_EQ("1.." + std::to_string(1 + dateW), Span(texts[3 * row].rect)) << roku << " row " << row;
      EXPECT_EQ(std::to_string(2 + dateW) + ".." + std::to_string(26 + dateW), Span(texts[3 * row + 1].rect));
      EXPECT_EQ(std::to_string(27 + dateW) + ".." + std::to_string(89 + dateW), Span(texts[3 * row + 2].rect));
    }
    EXPECT_EQ(roku ? L"12/22日赤" : L"12/22日", texts[0].text);
    // In 62 px: five whole kana, not a half ブ read as フ.
    EXPECT_EQ(L"クリスマス", texts[5].text);
    // The next column starts after the widened one; its own widths follow
    // its own rows ("3/30日" 36 px).
    const int secondLeft = 89 + dateW + 3;
    EXPECT_EQ(std::to_string(secondLeft) + ".." + std::to_string(secondLeft + (roku ? 48 : 36)),
              Span(texts[9].rect));
    EXPECT_EQ(L"3/30日", texts[9].text.substr(0, 5));
    EXPECT_EQ(L"[98]", texts[10].text);
  }
}

TEST_F(EventList, KeysThatAreNoRealDate) {
  ListMapInsert(ListMap, 130231, L"2-31");
  ListMapInsert(ListMap, 131399, L"13-99");
  // 2-31 counts as 3 March, a Sunday.
  const std::string rows = Rows(MakeTime(2013, 2, 20));
  EXPECT_EQ("1\t1\t2/31日\t[11]\t2-31\t#050000\n", rows.substr(0, rows.find("1\t2\t")));
  EXPECT_NE(std::string::npos, rows.find("\n1\t2\t13/99日\t[")) << rows;

  // Under Everyday no day carries 2-31; the entries after it still show.
  ListMapClear(ListMap);
  ListMapInsert(ListMap, 130231, L"2-31");
  ListMapInsert(ListMap, DateKey(2013, 3, 2), L"after");
  Settings.Everyday = 1;
  const std::string everyday = Rows(MakeTime(2013, 2, 27));
  EXPECT_EQ(
      "1\t1\t2/27水\t[0]\t\t#010000\n"
      "1\t2\t28木\t[1]\t\t#050000\n"
      "1\t3\t3/1金\t[2]\t\t#050000\n"
      "1\t4\t2土\t[3]\tafter\t#050000\n",
      everyday.substr(0, everyday.find("1\t5\t")));
}

TEST_F(EventList, DatesBefore2000) {
  // Their keys are negative: a split that truncates toward zero reads
  // 1999-12-31 as 2000-(-87)-(-69).
  ListMapInsert(ListMap, DateKey(1999, 12, 31), L"eve");
  ListMapInsert(ListMap, DateKey(2000, 1, 1), L"new");
  ListMapInsert(ListMap, DateKey(1935, 1, 1), L"past");  // the list rebuild drops it; the walk shows it
  EXPECT_EQ(
      "1\t1\t1/1火\t[-23740]\tpast\t#050000\n"
      "1\t2\t12/31金\t[0]\teve\t#010000\n"
      "1\t3\t1/1土\t[1]\tnew\t#050000\n",
      Rows(MakeTime(1999, 12, 31)));
  ListMapClear(ListMap);
  ListMapInsert(ListMap, DateKey(1935, 1, 2), L"past");
  EXPECT_EQ("1\t1\t1/2水\t[1]\tpast\t#050000\n", Rows(MakeTime(1935, 1, 1)));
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
  ListMapInsert(ListMap, DateKey(2013, 3, 7), L"soon");
  const PaintList list = Draw(MakeTime(2013, 3, 5), 90);
  const auto texts = Texts(list);
  // Rows 30..42 .. 78..90 are inside the client; the second column starts
  // 9999 days later.
  ASSERT_EQ(30u, texts.size());
  EXPECT_EQ(78, texts[12].rect.top);
  EXPECT_EQ("122..156", Span(texts[15].rect));
  // 9999 days after 2013-03-05 is 2040-07-20, a Friday; the skipped row before
  // it was in July too, so the day alone.
  EXPECT_EQ(
      "1\t1\t3/5火\t[0]\t\t#010000\n"
      "1\t2\t6水\t[1]\t\t#050000\n"
      "1\t3\t7木\t[2]\tsoon\t#050000\n"
      "1\t4\t8金\t[3]\t\t#050000\n"
      "1\t5\t9土\t[4]\t\t#050000\n"
      "122\t1\t20金\t[9999]\t\t#050000\n",
      Rows(MakeTime(2013, 3, 5), 90).substr(0, Rows(MakeTime(2013, 3, 5), 90).find("122\t2\t")));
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
