#include "tools/cli/commands.h"

// Every subcommand of the tool, in the order --help lists them.
const CliCommand CliCommands[] = {
    {"help", "help [COMMAND]           what a command does, with an example", RunHelp},
    {"lunar", "lunar DATE...            lunar date and 六曜 of each YYYY-MM-DD", RunLunar},
    {"gregorian", "gregorian LY LM LD       Gregorian date of a lunar date (LM < 0: leap)",
     RunGregorian},
    {"sun", "sun DATE                 sunrise and sunset (JST) at Lat, Lng, Altitude", RunSun},
    {"sunbar", "sunbar DATE              the six sun-bar minutes: today's, June's, December's rise and set",
     RunSunBar},
    {"temporal", "temporal \"DATE HH:MM\"    temporal clock text, night flag, valid until date and time",
     RunTemporal},
    {"events", "events YYYY-MM [MONTHS]  computed events of MONTHS months (default 1)", RunEvents},
    {"parse", "parse KIND YEAR FILE     entries of an event file (holiday, user, everyyear)", RunParse},
    {"settings", "settings [--export F]    the 55 settings NAME<TAB>VALUE, or write them to a .reg",
     RunSettings},
    {"header", "header DATE              the date line and the lunar line of a YYYY-MM-DD", RunHeader},
    {"list", "list \"DATE HH:MM\"        the event list's rows as drawn (--width PX, --scale 1|2)",
     RunList},
    {"today", "today [\"DATE HH:MM\"]     the item as it reads, in its colours on a terminal",
     RunToday},
    {"holidays", "holidays YEAR | --install DIR [FROM TO]  Japan's public holidays as holidayYYYY.ini",
     RunHolidays},
    {"ics", "ics [--from YYYY-MM] [--months N] [--rokuyo]  the almanac as an iCalendar file", RunIcs},
};
const int CliCommandCount = static_cast<int>(sizeof(CliCommands) / sizeof(CliCommands[0]));
