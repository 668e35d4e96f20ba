/*
 * Ties each subcommand's name to its help texts, its example and the function that runs it, so
 * that one lookup gives both what to print and what to call. FindCommand walks the table and hands
 * out a pointer to the entry, and CliCommandCount gives its length to code that goes through it by
 * index. Entries are filled by position: name, summary line, explanation, example, function. The
 * long texts are adjacent literals that the compiler joins, so each piece needs its own space at
 * the break, and a comma left out between two texts would fuse them and shift the rest.
 */
#include "tools/cli/commands.h"

#include "calendar/lunar_table.h"

// The years 1900..2100 are typed as plain text in the help of lunar and of rekichu. If either
// constant changes, say LunarLastYear to 2150, the build stops here until both texts and this
// condition are brought into line. Other figures in the texts, such as the 58 settings, have no
// such assertion in this file and must be kept right by hand. The help of sekki and kou names no
// range; their error message prints it from the constants.
static_assert(LunarFirstYear == 1900 && LunarLastYear == 2100, "the lunar help names the table's years");

// Every subcommand of the tool with its help, in the order --help lists them.
const CliCommand CliCommands[] = {
    {"help",
     "help [COMMAND]           what a command does, with an example",
     "Explains one command with an example, or lists them all.",
     "sorvel help lunar",
     RunHelp},
    {"lunar",
     "lunar [DATES...]         lunar date and 六曜 of each day (none: today)",
     "Converts each day to the old lunar calendar: the date, the lunar year, month (negative: a "
     "leap month) and day, and the day's 六曜. Days outside 1900..2100 print a - and exit with 1.",
     "sorvel lunar 2027-01-01..2027-03-31",
     RunLunar},
    {"gregorian",
     "gregorian LY LM LD       Gregorian date of a lunar date (LM < 0: leap)",
     "Converts a lunar date back to the Gregorian calendar; a negative month is the leap month "
     "after it. Exit 1 when the month or day does not exist.",
     "sorvel gregorian 2012 -3 1",
     RunGregorian},
    {"sun",
     "sun [DATES...]           sunrise and sunset (JST) at Lat, Lng, Altitude",
     "Sunrise and sunset in Japan Standard Time at the place of the settings Lat, Lng and Altitude, "
     "one day a line.",
     "sorvel sun 2026-12-20..2026-12-27 --set Lat=43.06 --set Lng=141.35",
     RunSun},
    {"sunbar",
     "sunbar [DATES...]        the six sun-bar minutes: the day's, June's, December's rise and set",
     "The six minutes the sun bar is drawn from: the day's sunrise and sunset, then those of the "
     "same day in June and in December. With more than one day each line starts with its date.",
     "sorvel sunbar 2026-12-22",
     RunSunBar},
    {"temporal",
     "temporal [\"DATE HH:MM\"]  temporal clock text, night flag, valid until date and time",
     "The temporal clock (和時計) now or at a moment: its text, 1 at night, and the date and time "
     "until which the text holds.",
     "sorvel temporal \"2026-12-22 15:00\"",
     RunTemporal},
    {"events",
     "events [YYYY-MM [N]]     computed events of N months (default 1), or of DATES",
     "The computed events (節気, 雑節, festivals, Easter, optionally 三りんぼう and the 暦注 of "
     "the Rekichu setting) of N months from YYYY-MM, of the DATES given, or of this month: "
     "KEYDATE, TAB, name. With --format json each event also has its category (節気, 雑節, 暦注 "
     "for 三りんぼう, 選日, 月相, 七十二候, or 行事).",
     "sorvel events 2025-07 | grep 土用",
     RunEvents},
    {"parse",
     "parse KIND YEAR FILE     entries of an event file (holiday, user, everyyear)",
     "Shows what an event file gives for a year, as the item reads it (a key 0, a lunar date the "
     "table lacks, is written -). Files are code page 932, UTF-8 (with or without a "
     "byte-order mark) or UTF-16 (with its mark); FILE - is standard input (4 MiB at most). An "
     "entry on a day its month lacks (1/32, 2/30, a 30th of a 29-day lunar month) is skipped, "
     "as the item skips it, and its line named on standard error. A second holiday or user event "
     "on a day, which the item never shows, is reported there as overridden.",
     "sorvel parse user 2027 ~/.local/share/sorvel/user2027.ini",
     RunParse},
    {"settings",
     "settings [--export F]    the 58 settings NAME<TAB>VALUE, or write them to a .reg",
     "Lists the 58 settings as NAME, TAB, VALUE after the defaults, --settings and --set; with "
     "--export FILE (- for standard output) it writes them as the registry key a device would hold.",
     "sorvel settings --set Year=2 --export mine.reg",
     RunSettings},
    {"header",
     "header [DATES]           the date line and the lunar line of each day",
     "The item's date line and lunar line for a day (none: today); for more than one day a line "
     "each: the date, the date line and the lunar line.",
     "sorvel header 2025-03-05",
     RunHeader},
    {"list",
     "list [\"DATE HH:MM\"]      the event list's rows as drawn (--width PX, --scale 1|2)",
     "The event list's rows as the item draws them now or at a moment: column left edge, row in "
     "its column, date, days to go, subject and the row's colour.",
     "sorvel list \"2025-03-05 12:00\" --width 240 --scale 1",
     RunList},
    {"month",
     "month [MONTHS]           months as grids: lunar day, 六曜, holidays, events (--monday)",
     "The month (none: this one; YYYY-MM; YYYY for its twelve; FIRST..LAST of months; -3 for "
     "last, this and next month) as a grid like cal, Sunday first or with --monday Monday first: "
     "each day with its lunar day and 六曜 letter (安赤勝友負仏), holidays and Sundays in the item's "
     "colours and marked after the day's number (* a holiday, + a Sunday), today marked (> "
     "without colour). Several months stand three across when the terminal is wide enough; on a "
     "narrow one each week takes two lines, and below 35 columns the 六曜 letters go. Under one "
     "month's grid its holidays, 節気, events and the lunar months that begin in it (閏 for a "
     "leap month), from the data folder and computed, and the moon's phases with their minute; "
     "with --rekichu each day's 選日. In the grid o marks a 満月 and . a 新月 (after a holiday's or "
     "a Sunday's mark, which come first).",
     "sorvel month 2027-01 --monday",
     RunMonth},
    {"find",
     "find [TESTS] [RANGE]     days by --rokuyo, --weekday, --holiday, --kanshi, --event, the 暦注",
     "The days of RANGE (none: a year from today) that pass every test given: --rokuyo NAME "
     "(大安 or its letter 安), --weekday 土 (or sat), --holiday, --kanshi 甲子 (or a stem or a "
     "branch alone: 丑), --event TEXT (part of an event's name), --choku, --shuku, --kyusei, "
     "--senjitsu NAME (a 選日: any of those listed passes), --phase (a principal phase, or those "
     "named: 満月); lists take commas (--weekday 土,日). "
     "A line a day: date, weekday, lunar month and day, 六曜, 干支, the day's events; in JSON also "
     "choku, shuku, kyusei, senjitsu and moon_age. Exit 1 when no day passes.",
     "sorvel find --rokuyo 大安 --weekday 土 2027-01..2027-06",
     RunFind},
    {"today",
     "today [\"DATE HH:MM\"]     the item as it reads, in its colours on a terminal",
     "The item as it reads now, or at the given moment: the sun bar, the date and lunar lines, "
     "the sunrise and sunset and the coming events, in the item's colours on a terminal.",
     "sorvel today",
     RunToday},
    {"holidays",
     "holidays YEAR | FROM TO | --install DIR [FROM TO]  Japan's public holidays as holidayYYYY.ini",
     "Japan's public holidays of a year by the national holiday law, as the item's holiday file: "
     "UTF-8 on standard output, code page 932 (what a device's own files are) in the file of "
     "--output; --encoding chooses (utf-8 in a file has a byte-order mark). FROM TO writes each "
     "year's file on standard output under a line with its name (holidayYYYY.ini); --output takes "
     "one year. With --install DIR the "
     "files holidayYYYY.ini of FROM..TO (default 2010..2040) in DIR (made when missing), code page "
     "932 unless --encoding utf-8, keeping files that are there unless --force. Years 1..2099: "
     "later, the equinox days of the item's solar terms leave the sky's.",
     "sorvel holidays --install ~/.local/share/sorvel",
     RunHolidays},
    {"ics",
     "ics [--from YYYY-MM] [--months N] [--rokuyo] [--rekichu]  the almanac as an iCalendar file",
     "The almanac of N months (default 12) from YYYY-MM (default this month) as an iCalendar "
     "file for any calendar program: the holidays, the "
     "user's and every-year events and the computed events, as all-day events with CATEGORIES "
     "祝日, 節気, 雑節, 行事, 暦注 or user, with --rokuyo each day's 六曜, and with --rekichu "
     "天赦日 and 一粒万倍日 (選日) and the moon's phases (月相). An event keeps its UID "
     "from run to run, so that importing again updates instead of duplicating.",
     "sorvel ics --from 2026-01 --months 12 --output almanac.ics",
     RunIcs},
    {"rekichu",
     "rekichu [RANGE]          十二直, 二十八宿, 九星, 選日 and 月齢 of each day",
     "The 暦注 of each day of RANGE (none: today): date, 十二直, 二十八宿, 九星, the 選日 joined by ・ "
     "(- for none) and the moon's age at 12:00 JST in days. The 選日 need the lunar calendar: "
     "outside 1900..2100 their column is -.",
     "sorvel rekichu 2026-01",
     RunRekichu},
    {"sekki",
     "sekki YEAR               the moments of the year's 24 節気 (JST)",
     "The JST moments (to the minute, truncated) at which the sun's apparent longitude reaches "
     "each multiple of 15° in YEAR, from 小寒 to 冬至.",
     "sorvel sekki 2026",
     RunSekki},
    {"kou",
     "kou YEAR                 the dates of the year's 72 候",
     "The JST dates of the 72 候 of YEAR's 24 節気, three a 節気, from 小寒's 芹乃栄 to 冬至's "
     "雪下出麦 (often on 1 January of the next year).",
     "sorvel kou 2026",
     RunKou},
    {"moon",
     "moon [RANGE]             moonrise, moonset (JST) at Lat, Lng, Altitude and the day's phase",
     "Moonrise and moonset (H:MM JST, - when the moon does not rise or set that day) at the place "
     "of the settings Lat, Lng and Altitude, and the day's principal phase with its minute "
     "(新月, 上弦, 満月, 下弦), one day a line.",
     "sorvel moon 2026-01 --set Lat=43.06 --set Lng=141.35",
     RunMoon},
};
// The bytes of the whole array divided by those of one entry, so adding or removing a command
// corrects the count by itself. It has to be worked out here, where the array is defined: sizeof
// does not compile on an array declared without its length. The cast gives an int, so that a loop
// with an int index compares like with like.
const int CliCommandCount = static_cast<int>(sizeof(CliCommands) / sizeof(CliCommands[0]));

// Compares whole names, case included: "sun" finds sun and not sunbar, while "Sun" or "moo" finds
// nothing. Should two entries share a name, the first would win and the second never be reached. A
// command added to the table also needs a row in OptionsOfCommands; without one CommandOptions
// gives nullptr for it, and CheckCommandOptions lets any option through.
const CliCommand* FindCommand(const std::string& name) {
  for (const CliCommand& command : CliCommands) {
    // name is a std::string, so == compares the characters and not the addresses. The loop
    // variable must stay a reference: its address is that of the table's own entry, which lives as
    // long as the program and is not the caller's to free, whereas a copy would be gone on return.
    if (name == command.name) return &command;
  }
  // Reached for an unknown name and also for an empty one, since no entry has an empty name. The
  // caller must test for null before it uses the entry; CheckCommandOptions gives no warning of an
  // unknown command, as it returns 0 for one.
  return nullptr;
}
