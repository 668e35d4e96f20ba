// sorvel: the almanac's core from the command line.
#include <clocale>
#include <cstdio>
#include <string>

#include "tools/cli/cli.h"

namespace {

void PrintHelp() {
  std::printf(
      "usage: sorvel [OPTIONS] COMMAND [ARGS...]\n"
      "\n"
      "Output is UTF-8, one record a line, fields separated by a TAB.\n"
      "Exit status: 0 success, 1 the asked-for thing does not exist, 2 usage error.\n"
      "\n"
      "Commands:\n");
  for (int i = 0; i < CliCommandCount; ++i) std::printf("  %s\n", CliCommands[i].usage);
  std::printf(
      "\n"
      "Options (before or after the command):\n"
      "  --set NAME=VALUE   set a setting by its registry value name (repeatable, left to right);\n"
      "                     integers and flags in decimal, colours as 0xBBGGRR or decimal,\n"
      "                     texts as given, Lat/Lng as decimals, Year/KYear as the style value\n"
      "  --settings FILE    read settings from a registry export (.reg) first\n"
      "  --data DIR         folder of the event files (DataFolder)\n"
      "  --export FILE      (settings) write the settings to a registry export (.reg)\n"
      "  --width PX         (list, today) the item's width in pixels (default 240)\n"
      "  --scale 1|2        (list, today) the screen scale (default 1)\n"
      "  --no-color         (today) plain text even on a terminal\n"
      "  --encoding E       (holidays) cp932 (default) or utf-8 (with a byte-order mark)\n"
      "  --output FILE      (holidays, ics) write to FILE instead of standard output\n"
      "  --install DIR      (holidays) write holidayYYYY.ini of FROM..TO (2010..2040) into DIR\n"
      "  --force            (holidays --install) replace files that are there\n"
      "  --help             this text\n");
}

}  // namespace

int main(int argc, char** argv) {
  // Numbers are read and written in the C locale whatever the environment says.
  std::setlocale(LC_ALL, "C");
  CliOptions options;
  if (const int status = ParseCommandLine(argc, argv, options)) return status;
  if (options.help) {
    PrintHelp();
    return ExitOk;
  }
  if (options.positionals.empty()) return UsageError("no command given (see --help)");
  const std::string& name = options.positionals.front();
  for (int i = 0; i < CliCommandCount; ++i) {
    if (name == CliCommands[i].name) {
      if (const int status = PrepareSettings(options)) return status;
      const std::vector<std::string> args(options.positionals.begin() + 1, options.positionals.end());
      const int status = CliCommands[i].run(options, args);
      std::fflush(stdout);
      return status;
    }
  }
  return UsageError("unknown command " + name);
}
