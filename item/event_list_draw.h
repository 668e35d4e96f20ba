#pragma once
#include "item/date_lines_draw.h"
#include "item/paint_context.h"

#include <string>
#include <vector>

// One drawn row, for readers that want the columns rather than the records.
struct ListRow {
  int columnLeft;
  int rowInColumn;
  bool hasDate, hasDays, hasSubject;  // which columns the row has
  std::wstring date, days, subject;
  COLORREF colour;
};

// The separator under the header and the rows of ListMap (or of every day)
// from today, in as many columns as the width allows. Each drawn row is also
// appended to rows when given.
void DrawEventList(PaintContext& pc, const HeaderLine& lastHeader, const SYSTEMTIME& now,
                   std::vector<ListRow>* rows = nullptr);
