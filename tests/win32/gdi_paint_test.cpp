// The GDI executor of the paint list, on memory bitmaps and in a host.
#include "item/gdi_paint.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <string>

#include "calendar/local_time.h"
#include "item/item_state.h"
#include "item/paint_item.h"
#include "item_host.h"
#include "settings/settings.h"
#include "sun/temporal_clock.h"
#include "tools/todayhost/host_selection.h"

namespace {

// The measurer is a callback with its own context, so the context is handed back on each call. The
// length is passed separately, so an empty string is measured as zero characters.
int Measure(const TextMeasurer& m, const FontDesc& font, const std::wstring& text) {
  return m.measure(m.context, font, text.c_str(), text.size());
}

// Owns a memory context and the bitmap selected into it. The bitmap is made compatible with the
// screen, because a new memory context holds a monochrome one and a bitmap made from that could
// not keep the colours the tests compare. It starts black, which the tests read as untouched.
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
    // A bitmap cannot be deleted properly while it is selected into a context, so the original one
    // goes back first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
};

// Gives each field a defined value, so the builders below set only what their own operation needs.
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

// The text is pure white because InkColumns counts only exactly white pixels. The font is not set
// here: it comes from the Font record placed earlier in the list.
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
  // Columns are visited from left to right, so the first hit fixes first and each later one moves
  // last. One white pixel settles a column, hence the break.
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
  // Right and bottom are exclusive: the first fill covers x 2 to 29 and y 0 to 3, so (30, 3) and
  // (2, 4) must stay black. The second is a single column at x 10 inside the first, and would
  // vanish if the order were reversed.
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
  // The three rectangles lie below one another without overlap, so the ink of each text can be
  // scanned separately.
  const RECT left{10, 0, 190, 20}, right{10, 20, 190, 40}, narrow{10, 40, 30, 50};
  PaintList list;
  list.records = {Font(16), Text(left, L"暦A&B", TextAlign::Left),
                  Text(right, L"12:00", TextAlign::Right),
                  Text(narrow, L"二十四節気二十四節気", TextAlign::Left)};
  ExecutePaintList(canvas.dc, list);
  auto [l0, l1] = InkColumns(canvas.dc, left);
  // The few columns of slack are for the blank margin a glyph may have at its side. On the right,
  // 189 is the last column inside a rectangle that ends at 190.
  EXPECT_GE(l0, 10);
  EXPECT_LE(l0, 13);
  auto [r0, r1] = InkColumns(canvas.dc, right);
  EXPECT_GE(r1, 186);
  EXPECT_LE(r1, 189);
  // The ampersand is drawn, not taken as a mnemonic: the text is as wide as measured.
  SIZE size{};
  // Height and character set match the Font(16) record, so this width can be compared with the
  // drawn one. A mnemonic would swallow the ampersand and leave the ink about one character
  // narrower than the four measured.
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
  // Two fonts in a row check that the context gets back the font it had before the list, not the
  // first font of the list.
  list.records = {Font(12), Font(24), Text(RECT{0, 0, 10, 10}, L"x", TextAlign::Left)};
  ExecutePaintList(canvas.dc, list);
  EXPECT_EQ(fontBefore, GetCurrentObject(canvas.dc, OBJ_FONT));
  EXPECT_EQ(OPAQUE, GetBkMode(canvas.dc));

  TextMeasurer m = GdiMeasurer(canvas.dc);
  FontDesc small{L"", SHIFTJIS_CHARSET, 12}, large{L"", SHIFTJIS_CHARSET, 24};
  int narrow = Measure(m, small, L"旧暦");
  int wide = Measure(m, large, L"旧暦");
  EXPECT_GT(narrow, 0);
  // Doubling the height should roughly double the width. Asking for half as much again leaves room
  // for rounding: a narrow width of 24 needs a wide one above 36.
  EXPECT_GT(wide, narrow + narrow / 2);
  EXPECT_EQ(0, Measure(m, small, L""));
  EXPECT_EQ(fontBefore, GetCurrentObject(canvas.dc, OBJ_FONT));
}

TEST(GdiPaint, AThousandItemPaintsLeakNoGdiObject) {
  DeleteSettingsKey();
  ItemHost host;
  ASSERT_TRUE(OpenItemHost(host, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));
  RefreshAndLayout(host);
  // Moves the selection onto the item, so the paints counted below are those of an item that has
  // been offered the selection.
  HostKey(host.item, HostSelection::Above, VK_DOWN);
  // One paint before the first count lets objects that are made once and then kept come into
  // being, so they are not taken for a leak.
  RedrawWindow(host.item, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  unsigned before = GdiObjectCount();
  for (int i = 0; i < 1000; ++i)
    RedrawWindow(host.item, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  unsigned after = GdiObjectCount();
  // GdiObjectCount answers 0 when it has no way to count, and two zeros would pass the comparison
  // that follows.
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
  // The lunar line gets a colour of its own because the loop below picks its record out by colour.
  // The temporal clock is picked out by its right alignment.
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
    // A text is drawn in the font of the last Font record before it, so the loop carries that font
    // along and keeps a copy when it meets the lunar line.
    if (r.op == PaintOp::Font) font = r.font;
    if (r.op == PaintOp::Text && r.colour == Settings.CrKText) {
      // These pointers refer into list.records, so the list must not be changed while they are in
      // use.
      lunar = &r;
      lunarFont = font;
    }
    if (r.op == PaintOp::Text && r.align == TextAlign::Right) temporal = &r;
  }
  ASSERT_NE(nullptr, lunar);
  ASSERT_NE(nullptr, temporal);
  // Right-aligned text starts its measured width before the right edge. With a right edge of 196
  // and a width of 90, rightLeft is 106 and the lunar rectangle has to end at 102.
  const int rightLeft = static_cast<int>(temporal->rect.right) -
                        Measure(measurer, lunarFont, temporal->text);
  EXPECT_EQ(rightLeft - 4, lunar->rect.right);
  // Too long: whole fields went from the end (the 六曜 at least), the date stays.
  EXPECT_EQ(0u, lunar->text.find(L"水無月十四日")) << lunar->text.size();
  EXPECT_EQ(std::wstring::npos, lunar->text.find(L"先勝"));
  // The shortened text must also fit by measurement; a text merely clipped by its rectangle would
  // fail here.
  EXPECT_LE(lunar->rect.left + Measure(measurer, lunarFont, lunar->text), lunar->rect.right);

  ExecutePaintList(canvas.dc, list);
  int lunarInk = 0;
  for (LONG y = lunar->rect.top; y < lunar->rect.bottom; ++y) {
    for (LONG x = lunar->rect.left; x < lunar->rect.right; ++x)
      if (GetPixel(canvas.dc, static_cast<int>(x), static_cast<int>(y)) != RGB(0, 0, 0)) ++lunarInk;
    // The scan stops one pixel short of rightLeft, which tolerates a glyph reaching slightly left
    // of its origin. For a gap from 102 to 106 it checks x 102, 103 and 104.
    for (int x = static_cast<int>(lunar->rect.right); x < rightLeft - 1; ++x)
      EXPECT_EQ(RGB(0, 0, 0), GetPixel(canvas.dc, x, static_cast<int>(y))) << "x " << x << " y " << y;
  }
  // Without this, an empty drawing would satisfy the gap check.
  EXPECT_GT(lunarInk, 0);
  Settings = saved;
  TemporalText[0] = L'\0';
}

// A memory bitmap whose pixels the test reads directly.
struct DibCanvas {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ old = nullptr;
  // Points into the bitmap's own memory, so it is valid only until the bitmap is deleted.
  std::uint32_t* bits = nullptr;
  int width, height;
  DibCanvas(int w, int h) : width(w), height(h) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = w;
    // A negative height stores the top row first, so y counts downwards as it does in GDI
    // coordinates. At 32 bits a pixel the rows need no padding, and pixel (x, y) is simply bits[y
    // * width + x].
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    dc = CreateCompatibleDC(nullptr);
    bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    bits = static_cast<std::uint32_t*>(pixels);
    old = SelectObject(dc, bitmap);
  }
  ~DibCanvas() {
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  void Clear() { std::fill(bits, bits + width * height, 0u); }
  // The top byte carries no colour in this format and is masked off. There is no bounds check, so
  // callers keep x and y inside the bitmap.
  bool Ink(int x, int y) const { return (bits[y * width + x] & 0xFFFFFFu) != 0; }
};

// The list's date texts of every day of a month, at QVGA and VGA sizes, with
// and without the 六曜, measured and drawn by GDI: each fits its rectangle,
// and all the ink of the text drawn alone is there in the item.
TEST(GdiPaint, ListDatesOfAMonthAreDrawnWhole) {
  // Settings is shared with the other tests, so the copy is put back at the end.
  const SettingsBlock saved = Settings;
  for (const int scale : {1, 2}) {
    for (const int roku : {0, 1}) {
      Settings = DefaultSettings();
      Settings.ScreenScale = scale;
      for (int* size : {&Settings.LTextSize, &Settings.LDateW, &Settings.LDaycW, &Settings.LSubjW, &Settings.LSepW})
        *size *= scale;
      Settings.TextSize = Settings.KTextSize = 14 * scale;
      Settings.SunBar = 0;
      Settings.Everyday = 1;
      Settings.LRoku = roku;
      Settings.LDrawToday = 0;
      Settings.LDrawHol = 0;
      Settings.ItemHeight = 400;
      const int width = 240 * scale;
      // Both canvases have the same size, so a pixel of the text drawn alone is compared with the
      // same coordinates in the item.
      DibCanvas item(width, 400), alone(width, 400);
      const TextMeasurer measurer = GdiMeasurer(item.dc);
      int dates = 0;
      for (int day = 1; day <= 31; ++day) {
        PaintList list;
        PaintItem(PaintInput{RECT{0, 0, width, 400}, width, MakeLocalTime(2026, 12, day, 9, 0),
                             CurrentFontDesc(item.dc), nullptr, nullptr},
                  measurer, list);
        item.Clear();
        ExecutePaintList(item.dc, list);
        FontDesc font{};
        for (const PaintRecord& r : list.records) {
          if (r.op == PaintOp::Font) font = r.font;
          // The dates are recognised by right alignment together with the list colour. The font is
          // updated before this skip, so it is current for each date found.
          if (r.op != PaintOp::Text || r.align != TextAlign::Right || r.colour != Settings.CrList) continue;
          ++dates;
          const std::string where = std::to_string(scale) + "x roku " + std::to_string(roku) + " 12/" +
                                    std::to_string(day) + " at " + std::to_string(r.rect.left);
          EXPECT_GE(r.rect.left, 0) << where;
          EXPECT_LE(Measure(measurer, font, r.text), r.rect.right - r.rect.left) << where;
          PaintList single;
          single.records = {Record(PaintOp::Font), r};
          single.records[0].font = font;
          // Right alignment keeps the text in place while the wider rectangle no longer cuts its
          // left side. If the item's rectangle starts at 180 and a glyph reaches back to 178, that
          // ink shows up alone and counts as missing in the item.
          single.records[1].rect.left = 0;
          alone.Clear();
          ExecutePaintList(alone.dc, single);
          int ink = 0, missing = 0;
          for (LONG y = r.rect.top; y < r.rect.bottom && y < 400; ++y)
            for (LONG x = 0; x < r.rect.right && x < width; ++x)
              if (alone.Ink(static_cast<int>(x), static_cast<int>(y))) {
                ++ink;
                // Only the absence of ink counts. Extra ink in the item, from its other records,
                // is ignored.
                if (!item.Ink(static_cast<int>(x), static_cast<int>(y))) ++missing;
              }
          EXPECT_GT(ink, 0) << where;
          EXPECT_EQ(0, missing) << where;
        }
      }
      // At least five dates for each of the 31 days, 155 in all, so the checks above cannot pass
      // because the filter matched nothing.
      EXPECT_GE(dates, 31 * 5);
    }
  }
  Settings = saved;
}

}  // namespace
