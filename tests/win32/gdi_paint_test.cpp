// The GDI executor of the paint list, on memory bitmaps and in a host.
#include "item/gdi_paint.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cwchar>

#include "calendar/local_time.h"
#include "item/item_state.h"
#include "item/paint_item.h"
#include "item_host.h"
#include "settings/settings.h"
#include "sun/temporal_clock.h"
#include "tools/todayhost/host_selection.h"

namespace {

struct MemoryCanvas {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ old = nullptr;
  MemoryCanvas(int w, int h) {
    HDC screen = GetDC(nullptr);
    dc = CreateCompatibleDC(screen);
    bitmap = CreateCompatibleBitmap(screen, w, h);
    ReleaseDC(nullptr, screen);
    old = SelectObject(dc, bitmap);
    RECT all{0, 0, w, h};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  }
  ~MemoryCanvas() {
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
};

PaintRecord Record(PaintOp op) {
  PaintRecord r;
  r.op = op;
  r.font = FontDesc{L"", DEFAULT_CHARSET, 0};
  r.rect = RECT{0, 0, 0, 0};
  r.colour = 0;
  r.align = TextAlign::Left;
  return r;
}

PaintRecord Fill(RECT rect, COLORREF colour) {
  PaintRecord r = Record(PaintOp::Fill);
  r.rect = rect;
  r.colour = colour;
  return r;
}

PaintRecord Text(RECT rect, const wchar_t* text, TextAlign align) {
  PaintRecord r = Record(PaintOp::Text);
  r.rect = rect;
  r.colour = RGB(255, 255, 255);
  r.text = text;
  r.align = align;
  return r;
}

PaintRecord Font(int height) {
  PaintRecord r = Record(PaintOp::Font);
  r.font = FontDesc{L"", SHIFTJIS_CHARSET, height};
  return r;
}

// The columns of rect that hold white pixels: [first, last], or -1, -1.
std::pair<int, int> InkColumns(HDC dc, const RECT& rect) {
  int first = -1, last = -1;
  for (LONG x = rect.left; x < rect.right; ++x)
    for (LONG y = rect.top; y < rect.bottom; ++y)
      if (GetPixel(dc, static_cast<int>(x), static_cast<int>(y)) == RGB(255, 255, 255)) {
        if (first < 0) first = static_cast<int>(x);
        last = static_cast<int>(x);
        break;
      }
  return {first, last};
}

TEST(GdiPaint, FillsExactRectanglesInOrder) {
  MemoryCanvas canvas(40, 10);
  PaintList list;
  list.records = {Fill(RECT{2, 0, 30, 4}, RGB(67, 137, 253)), Fill(RECT{10, 0, 11, 4}, RGB(1, 2, 3))};
  ExecutePaintList(canvas.dc, list);
  EXPECT_EQ(RGB(0, 0, 0), GetPixel(canvas.dc, 1, 0));
  EXPECT_EQ(RGB(67, 137, 253), GetPixel(canvas.dc, 2, 0));
  EXPECT_EQ(RGB(67, 137, 253), GetPixel(canvas.dc, 29, 3));
  EXPECT_EQ(RGB(0, 0, 0), GetPixel(canvas.dc, 30, 3));
  EXPECT_EQ(RGB(0, 0, 0), GetPixel(canvas.dc, 2, 4));
  EXPECT_EQ(RGB(1, 2, 3), GetPixel(canvas.dc, 10, 1));
  EXPECT_EQ(RGB(67, 137, 253), GetPixel(canvas.dc, 11, 1));
}

TEST(GdiPaint, AlignsTextAndClipsItToItsRectangle) {
  MemoryCanvas canvas(200, 60);
  const RECT left{10, 0, 190, 20}, right{10, 20, 190, 40}, narrow{10, 40, 30, 50};
  PaintList list;
  list.records = {Font(16), Text(left, L"暦A&B", TextAlign::Left),
                  Text(right, L"12:00", TextAlign::Right),
                  Text(narrow, L"二十四節気二十四節気", TextAlign::Left)};
  ExecutePaintList(canvas.dc, list);
  auto [l0, l1] = InkColumns(canvas.dc, left);
  EXPECT_GE(l0, 10);
  EXPECT_LE(l0, 13);
  auto [r0, r1] = InkColumns(canvas.dc, right);
  EXPECT_GE(r1, 186);
  EXPECT_LE(r1, 189);
  // The ampersand is drawn, not taken as a mnemonic: the text is as wide as measured.
  SIZE size{};
  HFONT f = CreateFontW(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, L"");
  HGDIOBJ old = SelectObject(canvas.dc, f);
  GetTextExtentPoint32W(canvas.dc, L"暦A&B", 4, &size);
  SelectObject(canvas.dc, old);
  DeleteObject(f);
  EXPECT_NEAR(static_cast<int>(size.cx), l1 - l0 + 1, 3);
  // Clipped: nothing below the narrow rectangle's bottom or past its right.
  EXPECT_EQ(std::make_pair(-1, -1), InkColumns(canvas.dc, RECT{30, 40, 200, 60}));
  EXPECT_EQ(std::make_pair(-1, -1), InkColumns(canvas.dc, RECT{0, 50, 200, 60}));
}

TEST(GdiPaint, RestoresTheContextAndMeasuresInTheGivenFont) {
  MemoryCanvas canvas(10, 10);
  HGDIOBJ fontBefore = GetCurrentObject(canvas.dc, OBJ_FONT);
  SetBkMode(canvas.dc, OPAQUE);
  PaintList list;
  list.records = {Font(12), Font(24), Text(RECT{0, 0, 10, 10}, L"x", TextAlign::Left)};
  ExecutePaintList(canvas.dc, list);
  EXPECT_EQ(fontBefore, GetCurrentObject(canvas.dc, OBJ_FONT));
  EXPECT_EQ(OPAQUE, GetBkMode(canvas.dc));

  TextMeasurer m = GdiMeasurer(canvas.dc);
  FontDesc small{L"", SHIFTJIS_CHARSET, 12}, large{L"", SHIFTJIS_CHARSET, 24};
  int narrow = m.measure(m.context, small, L"旧暦");
  int wide = m.measure(m.context, large, L"旧暦");
  EXPECT_GT(narrow, 0);
  EXPECT_GT(wide, narrow + narrow / 2);
  EXPECT_EQ(0, m.measure(m.context, small, L""));
  EXPECT_EQ(fontBefore, GetCurrentObject(canvas.dc, OBJ_FONT));
}

TEST(GdiPaint, AThousandItemPaintsLeakNoGdiObject) {
  DeleteSettingsKey();
  ItemHost host;
  ASSERT_TRUE(OpenItemHost(host, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));
  RefreshAndLayout(host);
  HostKey(host.item, HostSelection::Above, VK_DOWN);
  RedrawWindow(host.item, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  unsigned before = GdiObjectCount();
  for (int i = 0; i < 1000; ++i)
    RedrawWindow(host.item, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  unsigned after = GdiObjectCount();
  EXPECT_GT(before, 0u);
  EXPECT_EQ(before, after);
  CloseItemHost(host);
  DeleteSettingsKey();
}

// The item's own paint list on GDI: the lunar line of 2013-07-21, longer
// than its share of a 200-pixel line, ends where the temporal clock's
// measured left edge less the gap begins, and nothing is drawn in the gap.
TEST(GdiPaint, TheLunarLineIsCutBeforeTheTemporalClock) {
  const SettingsBlock saved = Settings;
  Settings = DefaultSettings();
  Settings.ScreenScale = 2;
  Settings.SunBar = 0;
  Settings.Clock = 0;
  Settings.List = 0;
  Settings.CrKText = RGB(255, 0, 0);
  Settings.CrWClock = RGB(0, 255, 0);
  std::wcscpy(TemporalText, L"暁七ツ半 卯一甲");
  TemporalNight = 0;
  MemoryCanvas canvas(200, 40);
  const PaintInput input{RECT{0, 0, 200, 40}, 200, MakeLocalTime(2013, 7, 21, 5, 7),
                         CurrentFontDesc(canvas.dc), nullptr, nullptr};
  PaintList list;
  const TextMeasurer measurer = GdiMeasurer(canvas.dc);
  PaintItem(input, measurer, list);

  const PaintRecord *lunar = nullptr, *temporal = nullptr;
  FontDesc lunarFont{};
  FontDesc font{};
  for (const PaintRecord& r : list.records) {
    if (r.op == PaintOp::Font) font = r.font;
    if (r.op == PaintOp::Text && r.colour == Settings.CrKText) {
      lunar = &r;
      lunarFont = font;
    }
    if (r.op == PaintOp::Text && r.align == TextAlign::Right) temporal = &r;
  }
  ASSERT_NE(nullptr, lunar);
  ASSERT_NE(nullptr, temporal);
  const int rightLeft = static_cast<int>(temporal->rect.right) -
                        measurer.measure(measurer.context, lunarFont, temporal->text);
  EXPECT_EQ(rightLeft - 4, lunar->rect.right);
  // Wide enough to run under the clock uncut.
  ASSERT_GT(lunar->rect.left + measurer.measure(measurer.context, lunarFont, lunar->text), rightLeft);

  ExecutePaintList(canvas.dc, list);
  int lunarInk = 0;
  for (LONG y = lunar->rect.top; y < lunar->rect.bottom; ++y) {
    for (LONG x = lunar->rect.left; x < lunar->rect.right; ++x)
      if (GetPixel(canvas.dc, static_cast<int>(x), static_cast<int>(y)) != RGB(0, 0, 0)) ++lunarInk;
    for (int x = static_cast<int>(lunar->rect.right); x < rightLeft - 1; ++x)
      EXPECT_EQ(RGB(0, 0, 0), GetPixel(canvas.dc, x, static_cast<int>(y))) << "x " << x << " y " << y;
  }
  EXPECT_GT(lunarInk, 0);
  Settings = saved;
  TemporalText[0] = L'\0';
}

}  // namespace
