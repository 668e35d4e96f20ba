/*
 * Decides whether output is coloured, turns COLORREF values into ANSI foreground escapes and finds
 * the width to lay text out in. ChooseColour also stores the theme in a file-wide flag that
 * ColourEscape reads, so it has to run before the first escape is built. ColourEscape darkens pale
 * colours on a light theme, then writes either 24-bit colour or a palette index.
 */
#include "tools/cli/terminal_colour.h"
#include "platform/format_text.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>

const char* const ColourReset = "\x1b[0m";

namespace {
bool LightBackground = false;
}  // namespace

int ChooseColour(const CliOptions& options, bool& colour) {
  const std::string& choice = options.color;
  if (!choice.empty() && choice != "auto" && choice != "always" && choice != "never") {
    return UsageError("--color " + choice + ": expected auto, always or never");
  }
  LightBackground = options.theme == "light";
  if (choice == "never") {
    colour = false;
  } else if (choice == "always") {
    colour = true;
  } else {
    const char* noColor = std::getenv("NO_COLOR");
    const char* term = std::getenv("TERM");
    // An empty NO_COLOR counts as unset, and a missing TERM does not turn colour off.
    colour = isatty(STDOUT_FILENO) != 0 && (noColor == nullptr || noColor[0] == '\0') &&
             (term == nullptr || std::strcmp(term, "dumb") != 0);
  }
  return 0;
}

namespace {

bool TrueColour() {
  const char* colorterm = std::getenv("COLORTERM");
  return colorterm != nullptr && (std::strcmp(colorterm, "truecolor") == 0 || std::strcmp(colorterm, "24bit") == 0);
}

// The nearest of the 256-colour palette's cube (16..231) and greys (232..255).
int Palette256(int r, int g, int b) {
  static const int Levels[6] = {0, 95, 135, 175, 215, 255};
  auto nearest = [](int v) {
    int best = 0;
    for (int i = 1; i < 6; ++i) {
      if (std::abs(Levels[i] - v) < std::abs(Levels[best] - v)) best = i;
    }
    return best;
  };
  const int ri = nearest(r), gi = nearest(g), bi = nearest(b);
  auto distance = [&](int cr, int cg, int cb) { return (cr - r) * (cr - r) + (cg - g) * (cg - g) + (cb - b) * (cb - b); };
  const int cube = distance(Levels[ri], Levels[gi], Levels[bi]);
  // The greys run 8, 18, up to 238, so adding 5 before the division rounds to the nearest one: a
  // mean of 100 gives 97 / 10 = 9, level 98. The clamp keeps the index within the 24 greys.
  const int grey = std::min(23, std::max(0, ((r + g + b) / 3 - 8 + 5) / 10));
  const int level = 8 + 10 * grey;
  // A tie goes to the cube. For (100, 100, 100) the cube's 95 is 75 away and grey 98 only 12, so
  // the result is 241.
  if (distance(level, level, level) < cube) return 232 + grey;
  return 16 + 36 * ri + 6 * gi + bi;
}

}  // namespace

COLORREF ForBackground(COLORREF c, bool light) {
  // Brighter than this a colour fades into white; darkened to it, its hue stays.
  constexpr int Brightest = 110;
  if (!light) return c;
  const int r = ColourRed(c), g = ColourGreen(c), b = ColourBlue(c);
  const int luma = (299 * r + 587 * g + 114 * b) / 1000;
  if (luma <= Brightest) return c;
  // luma is above Brightest here, so the divisor is never zero and no channel grows past its byte.
  // Yellow (255, 255, 0) has luma 225 and becomes (124, 124, 0).
  auto scaled = [&](int v) { return static_cast<COLORREF>(v * Brightest / luma); };
  return scaled(r) | scaled(g) << 8 | scaled(b) << 16;
}

std::string ColourEscape(COLORREF c) {
  const COLORREF rgb = c & 0xFFFFFFu;
  // Tested before the darkening, which would turn white into the grey (110, 110, 110).
  if (rgb == 0xFFFFFFu || rgb == 0) return "\x1b[39m";
  const COLORREF shown = ForBackground(rgb, LightBackground);
  char text[32];
  if (TrueColour()) {
    FormatInto(text, sizeof text, "\x1b[38;2;%d;%d;%dm", ColourRed(shown), ColourGreen(shown), ColourBlue(shown));
  } else {
    FormatInto(text, sizeof text, "\x1b[38;5;%dm", Palette256(ColourRed(shown), ColourGreen(shown), ColourBlue(shown)));
  }
  return text;
}

bool KnownTerminalColumns(std::size_t& columns) {
  constexpr int WidestTerminal = 512;
  winsize size{};
  if (isatty(STDOUT_FILENO) != 0 && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
    columns = size.ws_col;
    return true;
  }
  const char* text = std::getenv("COLUMNS");
  int value = 0;
  // The limits apply to COLUMNS alone; a width the terminal reports is taken as it is.
  if (text != nullptr && ParseInt(text, value) && value >= 20 && value <= WidestTerminal) {
    columns = static_cast<std::size_t>(value);
    return true;
  }
  columns = WidestTerminal;
  return false;
}

std::size_t TerminalColumns() {
  std::size_t columns = 0;
  KnownTerminalColumns(columns);
  return columns;
}
