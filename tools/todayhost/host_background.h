#pragma once
#include <windows.h>

// The stand-in Today screen's theme: a vertical gradient over the screen's
// height, and the highlight colour of a selected item.
COLORREF HostBackgroundAt(int screenY, int screenHeight);
constexpr COLORREF HostHighlightColour = RGB(0, 84, 166);

// Fills rect of dc with the background as it lies at screen row originY + rect.top.
void PaintHostBackground(HDC dc, const RECT& rect, int originY, int screenHeight);
