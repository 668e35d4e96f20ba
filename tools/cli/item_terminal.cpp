#include "tools/cli/item_terminal.h"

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

void Place(Line& line, const PaintRecord& r, const FontDesc& font, std::size_t maxCells) {
  const int unit = line.unit;
  long long startPx = r.rect.left;
  if (r.align == TextAlign::Right) {
    startPx = static_cast<long long>(r.rect.right) - FixedMeasure(nullptr, font, r.text);
  }
  std::size_t col = startPx > 0 ? static_cast<std::size_t>(startPx / unit) : 0;
  // Clipped at the terminal's right edge, whatever the rectangle says.
  std::size_t limit = r.rect.right > 0 ? static_cast<std::size_t>(r.rect.right / unit) : 0;
  if (limit > maxCells) limit = maxCells;
  std::wstring text = r.text;
  if (startPx < r.rect.left) {
    // A right-aligned text too wide for its rectangle: the device shows its
    // end, which reads like a fault in a terminal; here its start and a "…".
    col = r.rect.left > 0 ? static_cast<std::size_t>(r.rect.left / unit) : 0;
    text = CutWithEllipsis(r.text, limit > col ? limit - col : 0);
  }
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

wchar_t BarLetter(COLORREF c) {
  const SettingsBlock& s = Settings;
  if (c == NoColour) return L'.';
  if (c == s.CrSunBar) return L'*';
  if (c == s.CrSunBarMark) return L'|';
  if (c == s.CrSunBarSky) return L'=';
  return L':';
}

}  // namespace

TerminalItem RenderPaintList(const PaintList& list, int width, bool colour, std::size_t maxCells) {
  TerminalItem out;
  std::vector<const PaintRecord*> barFills;
  std::map<int, Line> lines;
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
      Place(line, r, font, maxCells);
    }
  }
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
