#include "tools/cli/commands.h"

// Every subcommand of the tool, in the order --help lists them.
const CliCommand CliCommands[] = {
    {"lunar", "lunar DATE...            lunar date and 六曜 of each YYYY-MM-DD", RunLunar},
    {"gregorian", "gregorian LY LM LD       Gregorian date of a lunar date (LM < 0: leap)",
     RunGregorian},
    {"events", "events YYYY-MM [MONTHS]  computed events of MONTHS months (default 1)", RunEvents},
    {"parse", "parse KIND YEAR FILE     entries of an event file (holiday, user, everyyear)", RunParse},
};
const int CliCommandCount = static_cast<int>(sizeof(CliCommands) / sizeof(CliCommands[0]));
