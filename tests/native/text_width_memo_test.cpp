#include "item/text_width_memo.h"

#include <gtest/gtest.h>

#include <string>

#include "calendar/day_number.h"
#include "item/event_list_draw.h"
#include "item/item_state.h"
#include "tests/native/paint_list_support.h"
#include "tests/native/test_support.h"

namespace {

// Seven pixels a character and the font's height: each call counted.
int CountingMeasure(void* context, const FontDesc& font, const wchar_t*, std::size_t length) {
  ++*static_cast<int*>(context);
  return static_cast<int>(length) * 7 + font.height;
}

TEST(TextWidthMemo, MeasuresOnlyWhatItHasNotMeasuredInThatFont) {
  TextWidthMemo memo;
  int calls = 0;
  const TextMeasurer measurer{CountingMeasure, &calls};
  const FontDesc font{L"face", 1, 12};
  const std::wstring name = L"name";
  const auto pass = [&](const FontDesc& f, const TextMeasurer& m, long long key, const wchar_t* keyed,
                        const std::wstring& text) {
    MemoPass p = BeginMemoPass(memo, m, f);
    const int a = MemoWidth(p, key, keyed, std::wcslen(keyed));
    const int b = MemoWidth(p, text);
    return std::to_string(a) + " " + std::to_string(b);
  };
  EXPECT_EQ("26 40", pass(font, measurer, 4, L"ab", name));
  EXPECT_EQ(2, calls);
  // The same texts in the same font: from the memo.
  EXPECT_EQ("26 40", pass(font, measurer, 4, L"ab", name));
  EXPECT_EQ(2, calls);
  // Another key, another name at their places: each measured again.
  EXPECT_EQ("33 40", pass(font, measurer, 6, L"abc", name));
  EXPECT_EQ(3, calls);
  EXPECT_EQ("33 47", pass(font, measurer, 6, L"abc", L"names"));
  EXPECT_EQ(4, calls);
  // Another font, or another measurer: all of it again.
  const FontDesc taller{L"face", 1, 14};
  EXPECT_EQ("35 49", pass(taller, measurer, 6, L"abc", L"names"));
  EXPECT_EQ(6, calls);
  const FontDesc otherFace{L"other", 1, 14};
  EXPECT_EQ("35 49", pass(otherFace, measurer, 6, L"abc", L"names"));
  EXPECT_EQ(8, calls);
  const TextMeasurer none{nullptr, nullptr};
  EXPECT_EQ("0 0", pass(otherFace, none, 6, L"abc", L"names"));
  EXPECT_EQ("35 49", pass(otherFace, measurer, 6, L"abc", L"names"));
  EXPECT_EQ(10, calls);
}

// A list painted again on the same day measures nothing; a changed entry is
// measured, and the columns are the same as when everything is measured.
TEST(TextWidthMemo, AListPaintedAgainMeasuresOnlyWhatChanged) {
  TheItem = ItemProcess{};
  for (int d = 1; d <= 12; ++d) ListMapInsert(ListMap, DateKey(2013, 3, d), L"event");
  int calls = 0;
  const auto paint = [&](std::string& dump) {
    PaintList list;
    PaintContext pc{&list, TextMeasurer{CountingMeasure, &calls}, FontDesc{L"", 1, 16}, Rect(0, 0, 240, 400), 240};
    DrawEventList(pc, HeaderLine{Rect(2, 16, 238, 30)}, MakeTime(2013, 3, 1));
    dump.clear();
    for (const PaintRecord& r : list.records) {
      dump += std::to_string(r.rect.left) + "," + std::to_string(r.rect.right) + " " + U8(r.text) + "\n";
    }
  };
  std::string first, again, changed, fresh;
  paint(first);
  const int measured = calls;
  EXPECT_GT(measured, 0);
  paint(again);
  EXPECT_EQ(measured, calls);
  EXPECT_EQ(first, again);

  // Another name on one row: measured, and only it.
  ListMapClear(ListMap);
  for (int d = 1; d <= 12; ++d) ListMapInsert(ListMap, DateKey(2013, 3, d), d == 2 ? L"events" : L"event");
  paint(changed);
  EXPECT_EQ(measured + 1, calls);
  TheItem.ListWidths = TextWidthMemo{};
  paint(fresh);
  EXPECT_EQ(fresh, changed);
  EXPECT_NE(first, changed);
  TheItem = ItemProcess{};
}

}  // namespace
