#pragma once
// One paint pass of the whole item, as a paint list.
#include <vector>

#include "item/paint_list.h"
#include "platform/win_types.h"

struct ListRow;

struct PaintInput {
  RECT client;         // the item's client rectangle
  int parentRight;     // right edge of the parent's client rectangle
  SYSTEMTIME now;
  FontDesc startFont;  // the device context's current font
  // Asked at each pass when the item is selected.
  COLORREF (*hostHighlight)(void* context);
  void* hostContext;
  // Texts left whole for a reader that fits them itself (the terminal view).
  bool wholeTexts = false;
};
// The event list's drawn rows are also appended to rows when given.
void PaintItem(const PaintInput& input, const TextMeasurer& measurer, PaintList& out,
               std::vector<ListRow>* rows = nullptr);
