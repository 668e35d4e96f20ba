/*
 * Computes a vertical gradient from a screen row and fills rectangles with it one row at a time,
 * so separately painted areas join without a seam when their origins are right.
 */
#include "host_background.h"

namespace {
constexpr int TopR = 24, TopG = 48, TopB = 96;  // dark blue at the top
constexpr int BottomR = 4, BottomG = 8, BottomB = 24;

int Mix(int top, int bottom, int y, int height) {
  if (height <= 1) return top;
  // Dividing by height - 1 makes the last row exactly the bottom colour. With height 201, red at
  // row 100 is 24 - 20 * 100 / 200 = 14.
  return top + (bottom - top) * y / (height - 1);
}
}  // namespace

COLORREF HostBackgroundAt(int screenY, int screenHeight) {
  if (screenY < 0) screenY = 0;
  if (screenY >= screenHeight) screenY = screenHeight - 1;
  return RGB(Mix(TopR, BottomR, screenY, screenHeight), Mix(TopG, BottomG, screenY, screenHeight),
             Mix(TopB, BottomB, screenY, screenHeight));
}

void PaintHostBackground(HDC dc, const RECT& rect, int originY, int screenHeight) {
  for (LONG y = rect.top; y < rect.bottom; ++y) {
    HBRUSH brush = CreateSolidBrush(HostBackgroundAt(originY + static_cast<int>(y), screenHeight));
    RECT row{rect.left, y, rect.right, y + 1};
    FillRect(dc, &row, brush);
    DeleteObject(brush);
  }
}
