#include "tools/cli/terminal_colour.h"
#include "platform/format_text.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

const char* const ColourReset = "\x1b[0m";

int ChooseColour(const CliOptions& options, bool& colour) {
  const std::string& choice = options.color;
  if (!choice.empty() && choice != "auto" && choice != "always" && choice != "never") {
    return UsageError("--color " + choice + ": expected auto, always or never");
  }
  if (choice == "never") {
    colour = false;
  } else if (choice == "always") {
    colour = true;
  } else {
    const char* noColor = std::getenv("NO_COLOR");
    const char* term = std::getenv("TERM");
    colour = isatty(STDOUT_FILENO) != 0 && (noColor == nullptr || noColor[0] == '\0') &&
             (term == nullptr || std::strcmp(term, "dumb") != 0);
  }
  return 0;
}

std::string ColourEscape(COLORREF c) {
  const COLORREF rgb = c & 0xFFFFFFu;
  if (rgb == 0xFFFFFFu || rgb == 0) return "\x1b[39m";
  char text[32];
  FormatInto(text, sizeof text, "\x1b[38;2;%d;%d;%dm", ColourRed(c), ColourGreen(c), ColourBlue(c));
  return text;
}

std::size_t TerminalColumns() {
  constexpr std::size_t WidestTerminal = 512;
  winsize size{};
  if (isatty(STDOUT_FILENO) != 0 && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
    return size.ws_col;
  }
  const char* columns = std::getenv("COLUMNS");
  int value = 0;
  if (columns != nullptr && ParseInt(columns, value) && value >= 20 && value <= static_cast<int>(WidestTerminal)) {
    return static_cast<std::size_t>(value);
  }
  return WidestTerminal;
}
