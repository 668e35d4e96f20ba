/*
 * Small inline helpers for tests that inspect a recorded paint list: filter its records by
 * operation in their recorded order, print a rectangle's horizontal extent, and build times and
 * rectangles briefly. Span leaves out top and bottom, so it cannot show a vertical shift.
 */
#pragma once
// Reading a paint list in the item's tests.
#include <string>
#include <vector>

#include "item/item_state.h"
#include "item/paint_context.h"
#include "item/paint_list.h"
#include "sun/sun_times.h"
#include "sun/temporal_clock.h"
#include "tests/native/test_support.h"
#include "calendar/local_time.h"

inline std::vector<PaintRecord> RecordsOf(const PaintList& list, PaintOp op) {
  std::vector<PaintRecord> out;
  for (const PaintRecord& r : list.records) {
    if (r.op == op) out.push_back(r);
  }
  return out;
}

// "left..right" of each record, for compact comparisons.
inline std::string Span(const RECT& r) {
  return std::to_string(r.left) + ".." + std::to_string(r.right);
}

inline SYSTEMTIME MakeTime(int y, int mo, int d, int h = 12, int mi = 0) {
  return MakeLocalTime(y, mo, d, h, mi);
}

inline RECT Rect(int l, int t, int r, int b) { return MakeRect(l, t, r, b); }
