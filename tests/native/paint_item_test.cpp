#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <utility>
#include <vector>

#include "item/fixed_measure.h"
#include "item/header_lines.h"
#include "item/item_height.h"
#include "item/item_state.h"
#include "item/paint_item.h"
#include "settings/settings.h"
#include "tests/native/paint_list_support.h"

namespace {

COLORREF Highlight(void* context) { return *static_cast<COLORREF*>(context); }

class PaintItemTest : public testing::Test {
 protected:
  void SetUp() override {
    TheItem = ItemProcess{};
    std::wcscpy(Settings.Gengo, L"平成");
    Settings.Gan = 1989;
    Settings.CrText = MakeColour(1, 0, 0);
    Settings.CrSun = MakeColour(2, 0, 0);
    Settings.CrSat = MakeColour(3, 0, 0);
    Settings.CrHol = MakeColour(4, 0, 0);
    Settings.CrKText = MakeColour(5, 0, 0);
    Settings.ItemHeight = ComputeItemHeight();
  }
  void TearDown() override { TheItem = ItemProcess{}; }

  PaintList Paint(const SYSTEMTIME& now) {
    PaintInput input{Rect(0, 0, 240, 90), 240, now, FontDesc{L"host", 128, 18}, Highlight, &highlight};
    PaintList list;
    PaintItem(input, FixedMeasurer(), list);
    return list;
  }
  COLORREF highlight = MakeColour(9, 9, 9);
};

const PaintRecord* FindText(const PaintList& list, const std::wstring& text) {
  for (const PaintRecord& r : list.records) {
    if (r.op == PaintOp::Text && r.text == text) return &r;
  }
  return nullptr;
}

TEST_F(PaintItemTest, SectionsInOrderWithDefaults) {
  ListMapInsert(ListMap, 130305, L"event");
  std::wcscpy(TemporalText, L"昼八つ");
  const PaintList list = Paint(MakeTime(2013, 3, 5, 13, 7));
  std::vector<std::wstring> texts;
  for (const PaintRecord& r : RecordsOf(list, PaintOp::Text)) texts.push_back(r.text);
  const std::vector<std::wstring> expected = {
      L"平成25年3月5日(火)", L"火", L"13:07", L"正月二十四日 庚午 赤口", L"昼八つ",
      L"3/5火",              L"[0]", L"event"};
  EXPECT_EQ(expected.size(), texts.size());
  for (std::size_t i = 0; i < expected.size() && i < texts.size(); ++i) {
    EXPECT_EQ(expected[i], texts[i]) << i << " " << U8(texts[i]);
  }
  // The sun bar's fills come first; no selection fill.
  EXPECT_EQ(PaintOp::Fill, list.records[0].op);
  EXPECT_EQ(2, list.records[0].rect.bottom);
  const auto fonts = RecordsOf(list, PaintOp::Font);
  ASSERT_EQ(3u, fonts.size());
  // Empty faces keep the host's; the character set is always the setting's.
  EXPECT_EQ(L"host", fonts[0].font.face);
  EXPECT_EQ(0, fonts[0].font.charSet);
  EXPECT_EQ(14, fonts[0].font.height);
  EXPECT_EQ(12, fonts[2].font.height);

  const PaintRecord* line = FindText(list, L"平成25年3月5日(火)");
  ASSERT_NE(nullptr, line);
  EXPECT_EQ(2, line->rect.left);
  EXPECT_EQ(238 - 5 * 7 - 2 * Settings.ScreenScale, line->rect.right);  // cut before "13:07"
  EXPECT_EQ(2, line->rect.top);
  EXPECT_EQ(16, line->rect.bottom);
  const PaintRecord* lunar = FindText(list, L"正月二十四日 庚午 赤口");
  ASSERT_NE(nullptr, lunar);
  EXPECT_EQ(16, lunar->rect.top);
  EXPECT_EQ(30, lunar->rect.bottom);
  EXPECT_EQ(Settings.CrKText, lunar->colour);
  const PaintRecord* row = FindText(list, L"3/5火");
  ASSERT_NE(nullptr, row);
  EXPECT_EQ(30, row->rect.top);
}

TEST_F(PaintItemTest, WeekdayLetterOverTheLine) {
  const PaintList list = Paint(MakeTime(2013, 3, 5));
  const PaintRecord* letter = FindText(list, L"火");
  ASSERT_NE(nullptr, letter);
  // 平成年月日 are wide (14 px), 2 5 3 5 ( narrow (7 px).
  EXPECT_EQ(2 + 5 * 14 + 5 * 7, letter->rect.left);
  EXPECT_EQ(Settings.CrText, letter->colour);
}

TEST_F(PaintItemTest, HolidayAndUserNames) {
  // 2013-03-10 is a Sunday, 03-09 a Saturday.
  EventMapInsert(HolidayMap, 130310, L"祝日");
  EventMapInsert(UserMap, 130310, L"mine");
  EventMapInsert(UserMap, 130309, L"sat");
  Settings.List = 0;
  PaintList list = Paint(MakeTime(2013, 3, 10));
  const PaintRecord* name = FindText(list, L"祝日");
  ASSERT_NE(nullptr, name);
  EXPECT_EQ(Settings.CrHol, name->colour);
  EXPECT_EQ(nullptr, FindText(list, L"mine"));
  EXPECT_EQ(Settings.CrHol, FindText(list, L"日")->colour);
  const PaintRecord* line = FindText(list, L"平成25年3月10日(日)");
  ASSERT_NE(nullptr, line);
  EXPECT_EQ(Settings.CrText, line->colour);
  // Six wide and seven narrow characters, then LSepW.
  EXPECT_EQ(2 + 6 * 14 + 7 * 7 + 1, name->rect.left);

  list = Paint(MakeTime(2013, 3, 9));
  EXPECT_EQ(Settings.CrSat, FindText(list, L"土")->colour);
  ASSERT_NE(nullptr, FindText(list, L"sat"));
  EXPECT_EQ(Settings.CrText, FindText(list, L"sat")->colour);

  EventMapClear(HolidayMap);
  list = Paint(MakeTime(2013, 3, 10));
  EXPECT_EQ(Settings.CrSun, FindText(list, L"日")->colour);
  ASSERT_NE(nullptr, FindText(list, L"mine"));
}

// Every left text of a line ends ScreenScale x 2 pixels before the measured
// left edge of the line's right-aligned text: cut, not moved.
void ExpectLeftTextsCutBeforeTheRight(const PaintList& list, int lineTop, int fontHeight) {
  const PaintRecord* right = nullptr;
  for (const PaintRecord& r : list.records) {
    if (r.op == PaintOp::Text && r.rect.top == lineTop && r.align == TextAlign::Right) right = &r;
  }
  ASSERT_NE(nullptr, right) << "line at " << lineTop;
  const int rightLeft =
      right->rect.right - FixedMeasure(nullptr, FontDesc{L"", 0, fontHeight}, right->text);
  int lefts = 0;
  for (const PaintRecord& r : list.records) {
    if (r.op != PaintOp::Text || r.rect.top != lineTop || &r == right) continue;
    ++lefts;
    EXPECT_EQ(rightLeft - 2 * Settings.ScreenScale, r.rect.right) << U8(r.text);
    EXPECT_LE(r.rect.left, r.rect.right) << U8(r.text);
  }
  EXPECT_GT(lefts, 0);
}

TEST_F(PaintItemTest, LeftTextsEndBeforeTheClocks) {
  Settings.ScreenScale = 2;
  // 2013-07-21: a Sunday, 水無月十四日 戊子 先勝; a holiday name far too long for the line.
  EventMapInsert(HolidayMap, 130721, L"とても長い名前のある祝日");
  std::wcscpy(TemporalText, L"暁七ツ半 卯一甲");
  Settings.List = 0;
  const PaintList list = Paint(MakeTime(2013, 7, 21, 5, 7));
  // The date line: "5:07" is 28 px wide, the gap 4; the name starts at
  // 2 + 133 + 1 and ends at its last whole character within 206.
  const PaintRecord* name = FindText(list, L"とても長い");
  ASSERT_NE(nullptr, name);
  EXPECT_EQ(238 - 28 - 4, name->rect.right);
  ExpectLeftTextsCutBeforeTheRight(list, 2, 14);
  // The lunar line: the temporal text of a 半 segment is 105 px wide, so 127
  // are left: the 六曜 goes whole, the 干支 stays.
  const PaintRecord* temporal = FindText(list, L"暁七ツ半 卯一甲");
  ASSERT_NE(nullptr, temporal);
  ExpectLeftTextsCutBeforeTheRight(list, temporal->rect.top, 14);
  const PaintRecord* lunar = FindText(list, L"水無月十四日 戊子");
  ASSERT_NE(nullptr, lunar);
  EXPECT_EQ(238 - 105 - 4, lunar->rect.right);

  // Nothing on the right: the left texts run to the line's end.
  Settings.Clock = 0;
  Settings.Watokei = 0;
  for (const PaintRecord& r : RecordsOf(Paint(MakeTime(2013, 7, 21, 5, 7)), PaintOp::Text))
    EXPECT_EQ(238, r.rect.right) << U8(r.text);
}

// A lunar line too long for its room, in every style: first the 六曜 goes,
// then the 干支, and only then is the date cut, at its last whole character.
TEST_F(PaintItemTest, LunarLineDropsWholeFieldsFromTheEnd) {
  Settings.Clock = 0;
  Settings.Watokei = 0;
  Settings.List = 0;
  const FontDesc font{L"", 0, 14};
  for (int kyear = -1; kyear <= 5; ++kyear) {
    Settings.KYear = kyear;
    const std::wstring full = ComposeLunarLine(2013, 7, 21);
    const std::wstring fields = L" 戊子 先勝";
    ASSERT_GT(full.size(), fields.size());
    const std::wstring date = kyear < 0 ? full : full.substr(0, full.size() - fields.size());
    if (kyear >= 0) {
      ASSERT_EQ(fields, full.substr(date.size())) << kyear;
    }
    // Each shorter form, at the width where it just fits, then one pixel less.
    std::vector<std::wstring> forms = {full};
    if (kyear >= 0) forms.push_back(date + L" 戊子");
    if (kyear >= 0) forms.push_back(date);
    forms.push_back(date.substr(0, date.size() - 1));
    for (std::size_t i = 0; i + 1 < forms.size(); ++i) {
      // The line runs from the margin at 2 to the parent's right less 2.
      const int fits = FixedMeasure(nullptr, font, forms[i]) + 4;
      for (const auto& [width, expected] : {std::pair{fits, forms[i]}, std::pair{fits - 1, forms[i + 1]}}) {
        PaintInput input{Rect(0, 0, width, 90), width, MakeTime(2013, 7, 21), FontDesc{L"host", 128, 14},
                         Highlight, &highlight};
        PaintList list;
        PaintItem(input, FixedMeasurer(), list);
        const PaintRecord* shown = nullptr;
        for (const PaintRecord& r : list.records)
          if (r.op == PaintOp::Text && r.colour == Settings.CrKText) shown = &r;
        ASSERT_NE(nullptr, shown) << kyear;
        EXPECT_EQ(expected, shown->text) << "KYear " << kyear << " width " << width;
      }
    }
  }
}

TEST_F(PaintItemTest, SwitchesAndSelection) {
  ItemSelected = 1;
  Settings.SunBar = 0;
  Settings.Clock = 0;
  Settings.Watokei = 0;
  std::wcscpy(Settings.FaceName, L"Face");
  Settings.KTextSize = 0;
  PaintList list = Paint(MakeTime(2013, 3, 5, 9, 5));
  ASSERT_FALSE(list.records.empty());
  EXPECT_EQ(PaintOp::Fill, list.records[0].op);
  EXPECT_EQ(highlight, list.records[0].colour);
  EXPECT_EQ("0..240", Span(list.records[0].rect));
  EXPECT_EQ(PaintOp::Font, list.records[1].op);  // no sun bar
  EXPECT_EQ(nullptr, FindText(list, L"9:05"));
  const auto fonts = RecordsOf(list, PaintOp::Font);
  ASSERT_EQ(3u, fonts.size());
  EXPECT_EQ(L"Face", fonts[1].font.face);  // an empty KFaceName keeps the date line's
  EXPECT_EQ(14, fonts[1].font.height);     // KTextSize 0 keeps the height
  const auto texts = RecordsOf(list, PaintOp::Text);
  EXPECT_EQ(0, texts[0].rect.top);

  Settings.Kyureki = 0;
  Settings.Watokei = 1;
  ListShown = 0;
  list = Paint(MakeTime(2013, 3, 5, 9, 5));
  EXPECT_EQ(1u, RecordsOf(list, PaintOp::Font).size());
  EXPECT_EQ(2u, RecordsOf(list, PaintOp::Text).size());  // the line and its letter
}

}  // namespace
