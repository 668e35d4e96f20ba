#pragma once
// The item's paint list as terminal lines: texts placed on a grid of narrow
// cells (half the font height each), the sun bar as a row of cells.
#include <cstddef>
#include <string>
#include <vector>

#include "item/paint_list.h"

struct TerminalItem {
  std::vector<std::string> bar;     // the sun bar, when drawn
  std::vector<std::string> header;  // date and lunar lines
  std::vector<std::string> list;    // the list rows
};

// colour: ANSI 24-bit colours; else plain text (the bar in . = : | * letters).
// Texts are drawn whole (paint them with wholeTexts) up to the next text on
// their line; every line is clipped at maxCells cells (the terminal's width),
// whatever the settings make of the rectangles.
TerminalItem RenderPaintList(const PaintList& list, int width, bool colour, std::size_t maxCells);

// text whole where it fits in cells, else its start in whole characters and a "…".
std::wstring FitTerminalLine(const std::wstring& text, std::size_t cells);
