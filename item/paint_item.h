#pragma once
// One paint pass of the whole item, as a paint list.
#include "item/paint_list.h"
#include "platform/win_types.h"

struct PaintInput {
  RECT client;         // the item's client rectangle
  int parentRight;     // right edge of the parent's client rectangle
  SYSTEMTIME now;
  FontDesc startFont;  // the device context's current font
  // Asked at each pass when the item is selected.
  COLORREF (*hostHighlight)(void* context);
  void* hostContext;
};
void PaintItem(const PaintInput& input, const TextMeasurer& measurer, PaintList& out);
