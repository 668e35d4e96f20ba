#include "item/paint_context.h"

#include "item/font_rule.h"

void SelectSectionFont(PaintContext& pc, const wchar_t* face, int charSet, int height) {
  ApplyFontRule(pc.font, face, charSet, height);
  PaintRecord r{};
  r.op = PaintOp::Font;
  r.font = pc.font;
  pc.list->records.push_back(r);
}

void AppendFill(PaintContext& pc, const RECT& rect, COLORREF colour) {
  PaintRecord r{};
  r.op = PaintOp::Fill;
  r.rect = rect;
  r.colour = colour;
  pc.list->records.push_back(r);
}

void AppendText(PaintContext& pc, const RECT& rect, COLORREF colour, const std::wstring& text,
                TextAlign align) {
  PaintRecord r{};
  r.op = PaintOp::Text;
  r.rect = rect;
  r.colour = colour;
  r.text = text;
  r.align = align;
  pc.list->records.push_back(r);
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
