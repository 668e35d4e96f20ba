/*
 * Keeps the colour picker's shared state and answers which colour a cell of the picker shows.
 * PickerCellColour maps a control id to one of four sources: the start colour, hue variants worked
 * out from CurrentColour, the recent colours, or the fixed grid. The hue cells are computed on
 * each request, so they follow CurrentColour without being stored. The state is global and keeps
 * its values until something assigns it again.
 */
#include "options/picker_colours.h"

#include "options/colour_model.h"
#include "resources/resource_ids.h"

COLORREF PickerColour = 0;
COLORREF CurrentColour = 0x00FFFFFF;
// Newest first; KeepRecentColour moves the entries along.
COLORREF RecentColours[4] = {0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF};
int EchoCount = 0;

// True once in every EchoesPerRewrite + 1 calls, counted from zero. With a limit of 2 the answers
// run false, false, true, and then repeat; with 0 each call gives true.
bool CountEcho() {
  if (EchoCount >= EchoesPerRewrite) {
    EchoCount = 0;
  } else {
    ++EchoCount;
  }
  return EchoCount == 0;
}

// Shifts from the old end, because copying from the front would spread entry 0 over all four. The
// oldest colour drops out, and a colour already in the list is entered again.
void KeepRecentColour() {
  RecentColours[3] = RecentColours[2];
  RecentColours[2] = RecentColours[1];
  RecentColours[1] = RecentColours[0];
  RecentColours[0] = CurrentColour;
}

// Cell 0 returns the colour itself, so it suffers no rounding on the way through HSL. The others
// keep saturation and lightness and add 60 to the hue per step: a hue of 200 with k = 3 goes to
// HslToRgb as 380, with no wrapping here.
COLORREF HueCellColour(COLORREF current, int k) {
  if (k <= 0) return current;
  return HslToRgb(ColourComponent(current, ColourHue) + 60 * k,
                  ColourComponent(current, ColourSaturation),
                  ColourComponent(current, ColourLightness));
}

// Six rows of eight cells. Within a row the ids must be consecutive, since each is the row's first
// id plus the column. Cells are found by id, so one colour may stand in two of them, as (64, 0,
// 64) does.
const BasicColour BasicColours[BasicColourCount] = {
    {IDC_PICKER_GRID_ROW1 + 0, MakeColour(255, 128, 128)},
    {IDC_PICKER_GRID_ROW1 + 1, MakeColour(255, 255, 128)},
    {IDC_PICKER_GRID_ROW1 + 2, MakeColour(128, 255, 128)},
    {IDC_PICKER_GRID_ROW1 + 3, MakeColour(0, 255, 128)},
    {IDC_PICKER_GRID_ROW1 + 4, MakeColour(128, 255, 255)},
    {IDC_PICKER_GRID_ROW1 + 5, MakeColour(0, 128, 255)},
    {IDC_PICKER_GRID_ROW1 + 6, MakeColour(255, 128, 192)},
    {IDC_PICKER_GRID_ROW1 + 7, MakeColour(255, 128, 255)},
    {IDC_PICKER_GRID_ROW2 + 0, MakeColour(255, 0, 0)},
    {IDC_PICKER_GRID_ROW2 + 1, MakeColour(255, 255, 0)},
    {IDC_PICKER_GRID_ROW2 + 2, MakeColour(128, 255, 0)},
    {IDC_PICKER_GRID_ROW2 + 3, MakeColour(0, 255, 64)},
    {IDC_PICKER_GRID_ROW2 + 4, MakeColour(0, 255, 255)},
    {IDC_PICKER_GRID_ROW2 + 5, MakeColour(0, 128, 192)},
    {IDC_PICKER_GRID_ROW2 + 6, MakeColour(128, 128, 192)},
    {IDC_PICKER_GRID_ROW2 + 7, MakeColour(255, 0, 255)},
    {IDC_PICKER_GRID_ROW3 + 0, MakeColour(128, 64, 64)},
    {IDC_PICKER_GRID_ROW3 + 1, MakeColour(255, 128, 64)},
    {IDC_PICKER_GRID_ROW3 + 2, MakeColour(0, 255, 0)},
    {IDC_PICKER_GRID_ROW3 + 3, MakeColour(0, 128, 128)},
    {IDC_PICKER_GRID_ROW3 + 4, MakeColour(0, 64, 128)},
    {IDC_PICKER_GRID_ROW3 + 5, MakeColour(128, 128, 255)},
    {IDC_PICKER_GRID_ROW3 + 6, MakeColour(128, 0, 64)},
    {IDC_PICKER_GRID_ROW3 + 7, MakeColour(255, 0, 128)},
    {IDC_PICKER_GRID_ROW4 + 0, MakeColour(128, 0, 0)},
    {IDC_PICKER_GRID_ROW4 + 1, MakeColour(255, 128, 0)},
    {IDC_PICKER_GRID_ROW4 + 2, MakeColour(0, 128, 0)},
    {IDC_PICKER_GRID_ROW4 + 3, MakeColour(0, 128, 64)},
    {IDC_PICKER_GRID_ROW4 + 4, MakeColour(0, 0, 255)},
    {IDC_PICKER_GRID_ROW4 + 5, MakeColour(0, 0, 160)},
    {IDC_PICKER_GRID_ROW4 + 6, MakeColour(128, 0, 128)},
    {IDC_PICKER_GRID_ROW4 + 7, MakeColour(128, 0, 255)},
    {IDC_PICKER_GRID_ROW5 + 0, MakeColour(64, 0, 0)},
    {IDC_PICKER_GRID_ROW5 + 1, MakeColour(128, 64, 0)},
    {IDC_PICKER_GRID_ROW5 + 2, MakeColour(0, 64, 0)},
    {IDC_PICKER_GRID_ROW5 + 3, MakeColour(0, 64, 64)},
    {IDC_PICKER_GRID_ROW5 + 4, MakeColour(0, 0, 128)},
    {IDC_PICKER_GRID_ROW5 + 5, MakeColour(0, 0, 64)},
    {IDC_PICKER_GRID_ROW5 + 6, MakeColour(64, 0, 64)},
    {IDC_PICKER_GRID_ROW5 + 7, MakeColour(64, 0, 128)},
    {IDC_PICKER_GRID_ROW6 + 0, MakeColour(0, 0, 0)},
    {IDC_PICKER_GRID_ROW6 + 1, MakeColour(128, 128, 0)},
    {IDC_PICKER_GRID_ROW6 + 2, MakeColour(128, 128, 64)},
    {IDC_PICKER_GRID_ROW6 + 3, MakeColour(128, 128, 128)},
    {IDC_PICKER_GRID_ROW6 + 4, MakeColour(64, 128, 128)},
    {IDC_PICKER_GRID_ROW6 + 5, MakeColour(192, 192, 192)},
    {IDC_PICKER_GRID_ROW6 + 6, MakeColour(64, 0, 64)},
    {IDC_PICKER_GRID_ROW6 + 7, MakeColour(255, 255, 255)},
};

// Returns 1 and writes the colour for an id that is a colour cell. For another id it returns 0 and
// leaves *colour as it was, so the caller must test the result first.
int PickerCellColour(int id, COLORREF* colour) {
  COLORREF found;
  if (id == IDC_PICKER_START) {
    found = PickerColour;
  } else if (id >= IDC_PICKER_HUE_CELL_FIRST && id < IDC_PICKER_HUE_CELL_FIRST + 6) {
    // The range check keeps k within 0 to 5, and the first hue cell therefore shows CurrentColour
    // unchanged.
    found = HueCellColour(CurrentColour, id - IDC_PICKER_HUE_CELL_FIRST);
  } else if (id >= IDC_PICKER_RECENT_FIRST && id < IDC_PICKER_RECENT_FIRST + 4) {
    // The offset from the first id is the index, so the first of these cells shows the newest
    // colour.
    found = RecentColours[id - IDC_PICKER_RECENT_FIRST];
  } else {
    const BasicColour* cell = nullptr;
    // Reached only when the id is in none of the ranges above, so those win over a grid entry with
    // the same id.
    for (const BasicColour& c : BasicColours) {
      if (c.id == id) cell = &c;
    }
    if (!cell) return 0;
    found = cell->colour;
  }
  *colour = found;
  return 1;
}
