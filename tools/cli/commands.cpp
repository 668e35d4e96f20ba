#include "tools/cli/commands.h"

// Every subcommand of the tool, in the order --help lists them.
const CliCommand CliCommands[] = {
    {"help", "help [COMMAND]           what a command does, with an example", RunHelp},
    {"lunar", "lunar [DATES...]         lunar date and 六曜 of each day (none: today)", RunLunar},
    {"gregorian", "gregorian LY LM LD       Gregorian date of a lunar date (LM < 0: leap)",
     RunGregorian},
    {"sun", "sun [DATES...]           sunrise and sunset (JST) at Lat, Lng, Altitude", RunSun},
    {"sunbar", "sunbar [DATES...]        the six sun-bar minutes: the day's, June's, December's rise and set",
     RunSunBar},
    {"temporal", "temporal [\"DATE HH:MM\"]  temporal clock text, night flag, valid until date and time",
     RunTemporal},
    {"events", "events [YYYY-MM [N]]     computed events of N months (default 1), or of DATES", RunEvents},
    {"parse", "parse KIND YEAR FILE     entries of an event file (holiday, user, everyyear)", RunParse},
    {"settings", "settings [--export F]    the 55 settings NAME<TAB>VALUE, or write them to a .reg",
     RunSettings},
    {"header", "header [DATES]           the date line and the lunar line of each day", RunHeader},
    {"list", "list [\"DATE HH:MM\"]      the event list's rows as drawn (--width PX, --scale 1|2)",
     RunList},
    {"month", "month [YYYY-MM]          the month as a grid: lunar day, 六曜, holidays, events (--monday)",
     RunMonth},
    {"find", "find [TESTS] [RANGE]     days by --rokuyo, --weekday, --holiday, --kanshi, --event", RunFind},
    {"today", "today [\"DATE HH:MM\"]     the item as it reads, in its colours on a terminal",
     RunToday},
    {"holidays", "holidays YEAR | --install DIR [FROM TO]  Japan's public holidays as holidayYYYY.ini",
     RunHolidays},
    {"ics", "ics [--from YYYY-MM] [--months N] [--rokuyo]  the almanac as an iCalendar file", RunIcs},
};
const int CliCommandCount = static_cast<int>(sizeof(CliCommands) / sizeof(CliCommands[0]));
