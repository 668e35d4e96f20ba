#pragma once
// Whether and how the drawing commands colour their output.
#include <cstddef>
#include <string>

#include "platform/win_types.h"
#include "tools/cli/cli.h"

// --color auto (the default: only on a terminal, never with NO_COLOR set or
// TERM=dumb), always or never; --no-color is never. --theme light makes the
// colours that follow read on a light background. 0, or the usage error.
int ChooseColour(const CliOptions& options, bool& colour);

// The escape that sets the foreground to c; the item's white and black (its
// texts on a dark or light Today screen) are the terminal's own foreground,
// so that they read on a background of either kind. 24-bit colour where
// COLORTERM says the terminal has it (truecolor, 24bit), else the nearest of
// the 256-colour palette.
std::string ColourEscape(COLORREF c);

// The terminal's width in cells; when the output is no terminal, COLUMNS
// when it holds a width, else as wide as any terminal is.
std::size_t TerminalColumns();
// The same, and whether a terminal or COLUMNS gave it.
bool KnownTerminalColumns(std::size_t& columns);

// c as shown on a terminal's background: as it is on a dark one; on a light
// one, a pale colour darkened to a readable brightness with its hue kept.
COLORREF ForBackground(COLORREF c, bool light);

// Back to the terminal's own colours.
extern const char* const ColourReset;
