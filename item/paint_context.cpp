#include "item/paint_context.h"

#include <algorithm>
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

void AppendText(PaintContext& pc, const RECT& rect, COLORREF colour, const wchar_t* text, std::size_t length,
                TextAlign align) {
  PaintRecord& r = NewRecord(pc, PaintOp::Text);
  r.rect = rect;
  r.colour = colour;
  // Made whole and moved in: cheaper than assigning into the empty text.
  r.text = std::wstring(text, length);
  r.align = align;
}

int MeasureText(const PaintContext& pc, const std::wstring& text) { return MeasureText(pc, text, text.size()); }

int MeasureText(const PaintContext& pc, const std::wstring& text, std::size_t length) {
  if (pc.measurer.measure == nullptr) return 0;
  return pc.measurer.measure(pc.measurer.context, pc.font, text.data(), std::min(length, text.size()));
}

namespace {

// A cut after i characters would split a character: a surrogate pair, or a
// letter and the sound mark that follows it.
bool SplitsCharacter(const wchar_t* text, std::size_t size, std::size_t i) {
  if (i == 0 || i >= size) return false;
  const unsigned next = static_cast<unsigned>(text[i]);
  const bool lowSurrogate = next >= 0xDC00 && next < 0xE000;
  const bool combining = (next >= 0x0300 && next < 0x0370) || next == 0x3099 || next == 0x309A;
  return lowSurrogate || combining;
}

}  // namespace

std::wstring WholeCharactersIn(const PaintContext& pc, const std::wstring& text, long long width) {
  if (pc.wholeTexts) return text;
  const int textWidth = MeasureText(pc, text);
  if (textWidth <= width) return text;
  return text.substr(0, WholeCharactersFit(pc, text, textWidth, width));
}

std::size_t WholeCharactersFit(const PaintContext& pc, const std::wstring& text, int textWidth, long long width) {
  return WholeCharactersFit(pc, text.data(), text.size(), textWidth, width);
}

std::size_t WholeCharactersFit(const PaintContext& pc, const wchar_t* text, std::size_t length, int textWidth,
                               long long width) {
  if (pc.wholeTexts || textWidth <= width) return length;
  // Widths grow with the length: the longest start that fits, by halving.
  std::size_t fits = 0;
  std::size_t tooLong = length;
  while (tooLong - fits > 1) {
    const std::size_t mid = fits + (tooLong - fits) / 2;
    const int midWidth =
        pc.measurer.measure == nullptr ? 0 : pc.measurer.measure(pc.measurer.context, pc.font, text, mid);
    if (midWidth <= width) {
      fits = mid;
    } else {
      tooLong = mid;
    }
  }
  while (SplitsCharacter(text, length, fits)) --fits;
  return fits;
}

