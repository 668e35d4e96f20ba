// What the tool says about itself beyond its commands and options (whose
// words stand in their tables); help_render.cpp, man_page.cpp and
// bash_completion.cpp lay them out.
#include "tools/cli/help_text.h"

// The pieces are joined by the compiler as they stand, so each needs its own space at the break.
// Only \n starts a new paragraph; where the source lines break has no effect on the output.
const char* const HelpIntro =
    "sorvel prints the Japanese almanac (暦) of the Today-screen item: the old lunar date, 六曜 and "
    "干支, the computed events, the sunrise and sunset and the item as it reads.\n"
    "Output is UTF-8, one record a line, fields separated by a TAB.";

// Sections are printed in this order, and HelpText adds the colon after each title. Fill wraps
// each paragraph anew and squeezes runs of spaces, so columns aligned by hand would be lost. Some
// texts restate rules kept in code, such as the date forms of ParseDateSpan and the absolute
// XDG_DATA_HOME of UserDataFolder; a change there needs one here too.
const HelpSection HelpSections[] = {
    {"Data folder",
     "The event files (holidayYYYY.ini, userYYYY.ini, everyYear.ini) are read file by file from "
     "--data DIR (else $XDG_DATA_HOME/sorvel, ~/.local/share/sorvel, or a DataFolder setting from "
     "--settings or --set), and where that folder lacks a file, from share/sorvel beside the "
     "installed program. A year no folder has a holiday file for has the holidays by the law; a "
     "holiday file of your own replaces them for its year. The exported settings keep the device's "
     "own folder."},
    {"Dates",
     "DATES are days YYYY-MM-DD, months YYYY-MM, years YYYY, or ranges FIRST..LAST of them "
     "(2027-01-01..2027-03-31, 2027-01..2027-06); none is today.\n"
     "Times are \"YYYY-MM-DD HH:MM\"; none is now."},
    {"Colour",
     "today and month colour their output only on a terminal, never when NO_COLOR is set (not empty) "
     "or TERM is dumb, unless --color always asks. The item's white and black texts take the "
     "terminal's own foreground, so they read on a light background as on a dark one; on a light "
     "background --theme light darkens the pale colours (yellow, pink, light blue) so that they "
     "read too."},
    {"暦注",
     "十二直: 建 除 満 平 定 執 破 危 成 納 開 閉, a day's fortune by its branch and the solar month (節月); "
     "on a 節 day the day before's repeats.\n"
     "二十八宿: the 28 lunar lodges, one a day in an unbroken cycle.\n"
     "九星: the day's star 一白 … 九紫, rising from the 甲子 nearest 冬至, falling from the one nearest 夏至.\n"
     "天赦日: the most auspicious day of a season; 一粒万倍日: what starts grows ten-thousandfold.\n"
     "大明日, 母倉日, 天恩日: good for most things; 不成就日: nothing started comes to good (by the lunar day).\n"
     "八専, 十方暮: runs of days of discord; 天一天上: 16 days the god of direction is in heaven.\n"
     "寅の日, 巳の日, 己巳の日, 甲子の日, 庚申の日: days of their 干支, for money, the gods of fortune and vigils.\n"
     "月齢: days since the new moon; 七十二候: the 72 five-day seasons, three to a 節気."},
    {"Exit status", "0 success, 1 the asked-for thing does not exist, 2 usage error."},
    {"Environment",
     "NO_COLOR: set and not empty, no colour unless --color always.\n"
     "TERM: dumb, no colour unless --color always.\n"
     "COLORTERM: truecolor or 24bit, the item's own colours; else the nearest of the 256-colour "
     "palette.\n"
     "COLUMNS: the width month and today lay out for when the output is no terminal.\n"
     "XDG_DATA_HOME: an absolute path, under which sorvel is the user's data folder; else "
     "~/.local/share/sorvel (HOME's).\n"
     "TZ: the time zone of today and now; unset, the system's."},
    {"Files",
     "~/.local/share/sorvel/: your own event files holidayYYYY.ini, userYYYY.ini and everyYear.ini "
     "($XDG_DATA_HOME/sorvel/ when that is set).\n"
     "share/sorvel/: beside the program's bin folder (/usr/share/sorvel/ from the Debian package), "
     "the installed holiday files of 2010..2040; sample event files in its examples/.\n"
     "share/bash-completion/completions/sorvel: the bash completion, which bash-completion "
     "loads by itself from /usr/share and ~/.local/share."},
};
// Counted here because the header declares the array without a size, so sizeof works only after
// the definition; a new section is counted by itself. The header's extern declarations also let
// other files link to these constants, which would otherwise be local to this one.
const int HelpSectionCount = static_cast<int>(sizeof HelpSections / sizeof HelpSections[0]);

// A line such as "help [COMMAND]   explain one" gives the synopsis "help [COMMAND]" and the
// summary "explain one".
void SplitUsage(const char* usage, std::string& synopsis, std::string& summary) {
  const std::string line = usage;
  // Two spaces mark the gap, so a single space between a name and its arguments stays in the
  // synopsis. Arguments must never be set apart by more than one.
  const std::size_t gap = line.find("  ");
  if (gap == std::string::npos) {
    synopsis = line;
    // Cleared so that a string the caller uses again does not keep an earlier summary.
    summary.clear();
    return;
  }
  synopsis = line.substr(0, gap);
  // The gap may be of any width from two up, so the table can line up its summaries.
  const std::size_t start = line.find_first_not_of(' ', gap);
  // A line that ends in spaces has no summary; without this test substr would be given npos and
  // throw.
  summary = start == std::string::npos ? "" : line.substr(start);
}
