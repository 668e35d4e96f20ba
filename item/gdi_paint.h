#pragma once
// Executes the item's paint list on a GDI device context.
#include "item/paint_list.h"
#include "platform/win_types.h"

#ifdef _WIN32
// The description of the font currently selected into dc.
FontDesc CurrentFontDesc(HDC dc);
// The font a fresh device context of window holds (the screen's for a null
// window), and its text height: 0 when the metrics cannot be read. False
// when there is no device context.
bool WindowStartFont(HWND window, FontDesc& font, int& textHeight);

// A measurer that sizes texts with GetTextExtentPoint32W on dc.
TextMeasurer GdiMeasurer(HDC dc);

// Draws the list on dc with a transparent background. Every font it creates
// is released before it returns, and dc's font, colour and mode are restored.
void ExecutePaintList(HDC dc, const PaintList& list);
#endif
