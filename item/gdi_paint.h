#pragma once
// Executes the item's paint list on a GDI device context.
#include "item/paint_list.h"
#include "platform/win_types.h"

#ifdef _WIN32
// The description of the font currently selected into dc.
FontDesc CurrentFontDesc(HDC dc);

// A measurer that sizes texts with GetTextExtentPoint32W on dc.
TextMeasurer GdiMeasurer(HDC dc);

// Draws the list on dc with a transparent background. Every font it creates
// is released before it returns, and dc's font, colour and mode are restored.
void ExecutePaintList(HDC dc, const PaintList& list);
#endif
