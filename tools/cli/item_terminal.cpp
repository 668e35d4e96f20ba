#include "tools/cli/item_terminal.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "item/fixed_measure.h"
#include "item/item_state.h"
#include "platform/utf8.h"
#include "settings/settings.h"
#include "tools/cli/terminal_colour.h"

namespace {

constexpr int BarCells = 40;
constexpr COLORREF NoColour = 0xFFFFFFFF;

struct Cell {
  wchar_t ch = L' ';
  COLORREF colour = NoColour;
  bool continuation = false;  // right half of a wide character
};

struct Line {
  int unit = 0;
  std::vector<Cell> cells;
};

std::string Emit(const std::vector<Cell>& cells, bool colour) {
  std::size_t end = cells.size();
  while (end > 0 && cells[end - 1].ch == L' ' && !cells[end - 1].continuation) --end;
  std::string out;
  COLORREF current = NoColour;
  for (std::size_t i = 0; i < end; ++i) {
    const Cell& cell = cells[i];
    if (cell.continuation) continue;
    if (colour && cell.ch != L' ' && cell.colour != current && cell.colour != NoColour) {
      out += ColourEscape(cell.colour);
      current = cell.colour;
    }
    out += Utf8FromWide(std::wstring(1, cell.ch));
  }
  if (colour && current != NoColour) out += ColourReset;
  return out;
}

// Cells a character takes: one for ASCII and the ellipsis, two for the rest.
std::size_t CellSpan(wchar_t ch) { return static_cast<unsigned>(ch) < 0x80 || ch == L'…' ? 1 : 2; }

// The start of text that fits in cells with a "…" after it.
std::wstring CutWithEllipsis(const std::wstring& text, std::size_t cells) {
  if (cells == 0) return std::wstring();
  std::wstring out;
  std::size_t used = 0;
  for (wchar_t ch : text) {
    if (used + CellSpan(ch) + 1 > cells) break;
    out += ch;
    used += CellSpan(ch);
  }
  return out + L'…';
}

std::size_t CellsOf(const std::wstring& text) {
  std::size_t cells = 0;
  for (wchar_t ch : text) cells += CellSpan(ch);
  return cells;
}

// The text whole where it fits in cells, else its start in whole characters and a "…".
std::wstring FitCells(const std::wstring& text, std::size_t cells) {
  return CellsOf(text) <= cells ? text : CutWithEllipsis(text, cells);
}

std::size_t CellOf(long long px, int unit) { return px > 0 ? static_cast<std::size_t>(px / unit) : 0; }

// Whether over, placed offset cells into text, repeats the characters there
// (the weekday drawn again in its own colour).
bool Repeats(const std::wstring& text, std::size_t offset, const std::wstring& over) {
  std::size_t cells = 0, i = 0;
  while (i < text.size() && cells < offset) cells += CellSpan(text[i++]);
  return cells == offset && !over.empty() && text.compare(i, over.size(), over) == 0;
}

struct LineText {
  const PaintRecord* record;
  FontDesc font;
};

// Where the text begins on the line, in cells. A right-aligned text too wide
// for its rectangle begins at its left: the device shows its end, which reads
// like a fault in a terminal.
std::size_t StartCell(const LineText& t, int unit) {
  const PaintRecord& r = *t.record;
  long long startPx = r.rect.left;
  if (r.align == TextAlign::Right) {
    startPx = std::max<long long>(r.rect.left, static_cast<long long>(r.rect.right) - FixedMeasure(nullptr, t.font, r.text));
  }
  return CellOf(startPx, unit);
}

// Texts come whole: each runs up to the next text on its line, or to the
// terminal's right edge; one cut short leaves a cell before the next text.
void Place(Line& line, const std::vector<LineText>& texts, std::size_t maxCells) {
  std::vector<std::size_t> starts;
  for (const LineText& t : texts) starts.push_back(StartCell(t, line.unit));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const PaintRecord& r = *texts[i].record;
    std::size_t col = starts[i];
    std::size_t limit = maxCells;
    for (std::size_t j = 0; j < texts.size(); ++j) {
      if (starts[j] > col && starts[j] < limit && !Repeats(r.text, starts[j] - col, texts[j].record->text)) {
        limit = starts[j];
      }
    }
    if (col >= limit) continue;
    std::size_t room = limit - col;
    const bool pastRect = col + CellsOf(r.text) > CellOf(r.rect.right, line.unit);
    if (limit < maxCells && (CellsOf(r.text) > room || (pastRect && CellsOf(r.text) == room))) --room;
    const std::wstring text = FitCells(r.text, room);
    for (wchar_t ch : text) {
      const std::size_t span = CellSpan(ch);
      if (col + span > limit) break;
      if (line.cells.size() < col + span + 1) line.cells.resize(col + span + 1);
      // Overwriting half of a wide character blanks its other half.
      if (line.cells[col].continuation && col > 0) line.cells[col - 1] = Cell{};
      if (col + span < line.cells.size() && line.cells[col + span].continuation) {
        line.cells[col + span] = Cell{};
      }
      line.cells[col] = Cell{ch, r.colour, false};
      if (span == 2) line.cells[col + 1] = Cell{L' ', r.colour, true};
      col += span;
    }
  }
}

wchar_t BarLetter(COLORREF c) {
  const SettingsBlock& s = Settings;
  if (c == NoColour) return L'.';
  if (c == s.CrSunBar) return L'*';
  if (c == s.CrSunBarMark) return L'|';
  if (c == s.CrSunBarSky) return L'=';
  return L':';
}

}  // namespace

std::wstring FitTerminalLine(const std::wstring& text, std::size_t cells) { return FitCells(text, cells); }

TerminalItem RenderPaintList(const PaintList& list, int width, bool colour, std::size_t maxCells) {
  TerminalItem out;
  std::vector<const PaintRecord*> barFills;
  std::map<int, Line> lines;
  std::map<int, std::vector<LineText>> lineTexts;
  FontDesc font{L"", 0, 0};
  bool fontSeen = false;
  int separatorTop = -1;
  for (const PaintRecord& r : list.records) {
    if (r.op == PaintOp::Font) {
      font = r.font;
      fontSeen = true;
    } else if (r.op == PaintOp::Fill) {
      if (!fontSeen && r.rect.right - r.rect.left < width) {
        barFills.push_back(&r);
      } else if (!fontSeen && Settings.SunBar > 0 && r.rect.bottom - r.rect.top == Settings.SunBar) {
        barFills.push_back(&r);  // the bar's own background
      } else if (fontSeen && separatorTop < 0) {
        separatorTop = r.rect.top;
      }
    } else if (r.rect.bottom > r.rect.top) {
      Line& line = lines[r.rect.top];
      if (line.unit == 0) line.unit = font.height / 2 > 0 ? font.height / 2 : 1;
      lineTexts[r.rect.top].push_back(LineText{&r, font});
    }
  }
  for (auto& entry : lines) Place(entry.second, lineTexts[entry.first], maxCells);
  if (!barFills.empty()) {
    const int unit = width / BarCells > 0 ? width / BarCells : 1;
    std::vector<Cell> cells(static_cast<std::size_t>(BarCells) < maxCells ? static_cast<std::size_t>(BarCells)
                                                                          : maxCells);
    for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
      COLORREF found = NoColour;
      for (const PaintRecord* f : barFills) {
        if (f->rect.left < (c + 1) * unit && f->rect.right > c * unit) found = f->colour;
      }
      Cell& cell = cells[static_cast<std::size_t>(c)];
      if (colour) {
        cell.ch = found == NoColour ? L'·' : L'█';
        cell.colour = found;
      } else {
        cell.ch = BarLetter(found);
      }
    }
    out.bar.push_back(Emit(cells, colour));
  }
  for (const auto& entry : lines) {
    const bool inList = separatorTop >= 0 && entry.first >= separatorTop;
    (inList ? out.list : out.header).push_back(Emit(entry.second.cells, colour));
  }
  return out;
}
