#include "item/paint_context.h"

#include <utility>
#include <vector>

#include "item/font_rule.h"

namespace {

// A new record at the end of the list; room for a whole default paint the
// first time, so that the list is not moved as it grows.
PaintRecord& NewRecord(PaintContext& pc, PaintOp op) {
  std::vector<PaintRecord>& records = pc.list->records;
  if (records.capacity() == 0) records.reserve(64);
  records.emplace_back();
  PaintRecord& r = records.back();
  r.op = op;
  return r;
}

}  // namespace

void SelectSectionFont(PaintContext& pc, const wchar_t* face, int charSet, int height) {
  ApplyFontRule(pc.font, face, charSet, height);
  NewRecord(pc, PaintOp::Font).font = pc.font;
}

void AppendFill(PaintContext& pc, const RECT& rect, COLORREF colour) {
  PaintRecord& r = NewRecord(pc, PaintOp::Fill);
  r.rect = rect;
  r.colour = colour;
}

void AppendText(PaintContext& pc, const RECT& rect, COLORREF colour, std::wstring text, TextAlign align) {
  PaintRecord& r = NewRecord(pc, PaintOp::Text);
  r.rect = rect;
  r.colour = colour;
  r.text = std::move(text);
  r.align = align;
}

int MeasureText(const PaintContext& pc, const std::wstring& text) {
  if (pc.measurer.measure == nullptr) return 0;
  return pc.measurer.measure(pc.measurer.context, pc.font, text);
}

RECT MakeRect(int left, int top, int right, int bottom) {
  RECT r{};
  r.left = left;
  r.top = top;
  r.right = right;
  r.bottom = bottom;
  return r;
}
