#pragma once
#include "platform/win_types.h"

// The colour picker's process-wide colours, which outlive the dialog.
extern COLORREF PickerColour;       // handed in by the caller, handed back on OK
extern COLORREF CurrentColour;      // the colour being edited
extern COLORREF RecentColours[4];   // kept by a tap on the preview, never saved
// Counts the change notifications of the picker's own rewrites of its six
// fields, so that only a user's change recomputes them.
extern int EchoCount;
constexpr int EchoesPerRewrite = 6;
constexpr int EchoCountAfterTap = -7;

// One change notification: true when it is the user's and must act.
bool CountEcho();

// A tap on the preview: the current colour goes first, the others move down.
void KeepRecentColour();

// Cell k (0..5) of the hue column: the current colour, then its hue turned
// by 60·k degrees.
COLORREF HueCellColour(COLORREF current, int k);

struct BasicColour {
  int id;
  COLORREF colour;
};
constexpr int BasicColourCount = 48;
extern const BasicColour BasicColours[BasicColourCount];

// The colour a cell of the picker shows, by control id: the grid, the
// opening colour, the hue column and the recent colours. 0 when the id is
// none of them.
int PickerCellColour(int id, COLORREF* colour);
