#include "tools/cli/commands.h"

// Every subcommand of the tool, in the order --help lists them.
const CliCommand CliCommands[] = {
    {"lunar", "lunar DATE...            lunar date and 六曜 of each YYYY-MM-DD", RunLunar},
    {"gregorian", "gregorian LY LM LD       Gregorian date of a lunar date (LM < 0: leap)",
     RunGregorian},
    {"settings", "settings [--export F.reg]  the 55 settings NAME<TAB>VALUE, or write them as a .reg",
     RunSettings},
};
const int CliCommandCount = static_cast<int>(sizeof(CliCommands) / sizeof(CliCommands[0]));
