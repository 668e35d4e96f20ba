// What the tool says about itself: the words only; help_render.cpp,
// man_page.cpp and bash_completion.cpp lay them out.
#include "tools/cli/help_text.h"

#include <cstring>

#include "calendar/lunar_table.h"

static_assert(LunarFirstYear == 1900 && LunarLastYear == 2100, "the lunar help names the table's years");

const char* const HelpIntro =
    "sorvel prints the Japanese almanac (暦) of the Today-screen item: the old lunar date, 六曜 and "
    "干支, the computed events, the sunrise and sunset and the item as it reads.\n"
    "Output is UTF-8, one record a line, fields separated by a TAB.";

const CommandHelp CommandHelps[] = {
    {"help", "Explains one command with an example, or lists them all.", "sorvel help lunar"},
    {"lunar",
     "Converts each day to the old lunar calendar: the date, the lunar year, month (negative: a "
     "leap month) and day, and the day's 六曜. Days outside 1900..2100 print a - and exit with 1.",
     "sorvel lunar 2027-01-01..2027-03-31"},
    {"gregorian",
     "Converts a lunar date back to the Gregorian calendar; a negative month is the leap month "
     "after it. Exit 1 when the month or day does not exist.",
     "sorvel gregorian 2012 -3 1"},
    {"sun",
     "Sunrise and sunset in Japan Standard Time at the place of the settings Lat, Lng and Altitude, "
     "one day a line.",
     "sorvel sun 2026-12-20..2026-12-27 --set Lat=43.06 --set Lng=141.35"},
    {"sunbar",
     "The six minutes the sun bar is drawn from: the day's sunrise and sunset, then those of the "
     "same day in June and in December. With more than one day each line starts with its date.",
     "sorvel sunbar 2026-12-22"},
    {"temporal",
     "The temporal clock (和時計) now or at a moment: its text, 1 at night, and the date and time "
     "until which the text holds.",
     "sorvel temporal \"2026-12-22 15:00\""},
    {"events",
     "The computed events (節気, 雑節, festivals, Easter, optionally 三りんぼう) of N months from "
     "YYYY-MM, of the DATES given, or of this month: KEYDATE, TAB, name. With --format json each "
     "event also has its category (節気, 雑節, 暦注 for 三りんぼう, or 行事).",
     "sorvel events 2025-07 | grep 土用"},
    {"parse",
     "Shows what an event file gives for a year, as the item reads it (a key 0, a lunar date the "
     "table lacks, is written -). Files are code page 932, or UTF-8 (with or without a "
     "byte-order mark); FILE - is standard input. A second holiday or user event on a day, which "
     "the item never shows, is reported on standard error as overridden.",
     "sorvel parse user 2027 ~/.local/share/sorvel/user2027.ini"},
    {"settings",
     "Lists the 58 settings as NAME, TAB, VALUE after the defaults, --settings and --set; with "
     "--export FILE (- for standard output) it writes them as the registry key a device would hold.",
     "sorvel settings --set Gan=1926 --export mine.reg"},
    {"header",
     "The item's date line and lunar line for a day (none: today); for more than one day a line "
     "each: the date, the date line and the lunar line.",
     "sorvel header 2025-03-05"},
    {"list",
     "The event list's rows as the item draws them now or at a moment: column left edge, row in "
     "its column, date, days to go, subject and the row's colour.",
     "sorvel list \"2025-03-05 12:00\" --width 240 --scale 1"},
    {"month",
     "The month (none: this one) as a grid like cal, Sunday first or with --monday Monday first: "
     "each day with its lunar day and 六曜 letter (安赤勝友負仏), holidays and Sundays in the item's "
     "colours, today marked (> without colour), 新月 marked * and 満月 o after the day. Under the "
     "grid the month's holidays, 節気 and events, from the data folder and computed, and the "
     "moon's phases with their minute; with --rekichu each day's 選日.",
     "sorvel month 2027-01 --monday"},
    {"find",
     "The days of RANGE (none: a year from today) that pass every test given: --rokuyo NAME "
     "(大安 or its letter 安), --weekday 土 (or sat), --holiday, --kanshi 甲子 (or a stem or a "
     "branch alone: 丑), --event TEXT (part of an event's name), --choku, --shuku, --kyusei, "
     "--senjitsu NAME (a 選日: any of those listed passes), --phase (a principal phase, or those "
     "named: 満月); lists take commas (--weekday 土,日). "
     "A line a day: date, weekday, lunar month and day, 六曜, 干支, the day's events; in JSON also "
     "choku, shuku, kyusei, senjitsu and moon_age. Exit 1 when no day passes.",
     "sorvel find --rokuyo 大安 --weekday 土 2027-01..2027-06"},
    {"today",
     "The item as it reads now, or at the given moment: the sun bar, the date and lunar lines, "
     "the sunrise and sunset and the coming events, in the item's colours on a terminal.",
     "sorvel today"},
    {"holidays",
     "Japan's public holidays of a year by the national holiday law, as the item's holiday file "
     "(code page 932, or UTF-8 with --encoding utf-8); with --install DIR the files "
     "holidayYYYY.ini of FROM..TO (default 2010..2040) in DIR (made when missing), keeping "
     "files that are there unless --force. Years 1..2099: later, the equinox days of the item's "
     "solar terms leave the sky's.",
     "sorvel holidays --install ~/.local/share/sorvel"},
    {"ics",
     "The almanac of N months (default 12) from YYYY-MM (default this month) as an iCalendar "
     "file for any calendar program: the holidays (from the data folder, else by the law), the "
     "user's and every-year events and the computed events, as all-day events with CATEGORIES "
     "祝日, 節気, 雑節, 行事, 暦注 or user, with --rokuyo each day's 六曜, and with --rekichu "
     "天赦日 and 一粒万倍日 (暦注) and the moon's phases (月相). An event keeps its UID "
     "from run to run, so that importing again updates instead of duplicating.",
     "sorvel ics --from 2026-01 --months 12 --output almanac.ics"},
    {"rekichu",
     "The 暦注 of each day of RANGE (none: today): date, 十二直, 二十八宿, 九星, the 選日 joined by ・ "
     "(- for none) and the moon's age at 12:00 JST in days. The 選日 need the lunar calendar: "
     "outside 1900..2100 their column is -.",
     "sorvel rekichu 2026-01"},
    {"sekki",
     "The JST moments (to the minute, truncated) at which the sun's apparent longitude reaches "
     "each multiple of 15° in YEAR, from 小寒 to 冬至.",
     "sorvel sekki 2026"},
    {"kou",
     "The JST dates of the 72 候 of YEAR's 24 節気, three a 節気, from 小寒's 芹乃栄 to 冬至's "
     "雪下出麦 (often on 1 January of the next year).",
     "sorvel kou 2026"},
    {"moon",
     "Moonrise and moonset (H:MM JST, - when the moon does not rise or set that day) at the place "
     "of the settings Lat, Lng and Altitude, and the day's principal phase with its minute "
     "(新月, 上弦, 満月, 下弦), one day a line.",
     "sorvel moon 2026-01 --set Lat=43.06 --set Lng=141.35"},
};
const int CommandHelpCount = static_cast<int>(sizeof CommandHelps / sizeof CommandHelps[0]);

const OptionHelp OptionHelps[] = {
    {"--set NAME=VALUE",
     "set a setting by its registry value name (repeatable, left to right); integers and flags in "
     "decimal, colours as 0xBBGGRR or decimal, texts as given, Lat/Lng as decimals, Year/KYear as "
     "the style value",
     "SETTING"},
    {"--settings FILE", "read settings from a registry export (.reg) first (- for standard input)", "FILE"},
    {"--data DIR", "folder of the event files (instead of the default data folder)", "DIR"},
    {"--export FILE", "(settings) write the settings to a registry export (.reg); - for standard output", "FILE"},
    {"--width PX", "(list, today) the item's width in pixels (default 240)", nullptr},
    {"--scale 1|2", "(list, today) the screen scale (default 1)", "1 2"},
    {"--format tsv|json",
     "(listing commands) TAB-separated fields (the default), or one JSON object a line with "
     "named fields",
     "tsv json"},
    {"--color auto|always|never",
     "(today, month) colour on a terminal only (auto, the default), always or never", "auto always never"},
    {"--no-color", "(today, month) the same as --color never", nullptr},
    {"--monday", "(month) weeks start on Monday", nullptr},
    {"--rokuyo NAME[,NAME]", "(find) days of these 六曜", "大安 赤口 先勝 友引 先負 仏滅"},
    {"--weekday DAY[,DAY]", "(find) days of these weekdays", "日 月 火 水 木 金 土"},
    {"--holiday", "(find) holidays of the holiday files", nullptr},
    {"--kanshi NAME", "(find) days of this 干支, stem or branch", nullptr},
    {"--event TEXT", "(find) days with an event whose name holds TEXT", nullptr},
    {"--choku NAME[,NAME]", "(find) days of these 十二直", "建 除 満 平 定 執 破 危 成 納 開 閉"},
    {"--shuku NAME[,NAME]", "(find) days of these 二十八宿", nullptr},
    {"--kyusei NAME[,NAME]", "(find) days of these 九星", "一白 二黒 三碧 四緑 五黄 六白 七赤 八白 九紫"},
    {"--senjitsu NAME[,NAME]", "(find) days with any of these 選日",
     "天赦日 一粒万倍日 大明日 母倉日 天恩日 不成就日 八専 十方暮 天一天上 寅の日 巳の日 己巳の日 甲子の日 庚申の日"},
    {"--phase [NAME[,NAME]]", "(find) days of a principal phase of the moon, or of these", "新月 上弦 満月 下弦"},
    {"--rekichu", "(month) the days' 選日 under the grid; (ics) 天赦日, 一粒万倍日 and the phases", nullptr},
    {"--encoding E", "(holidays) cp932 (default) or utf-8 (with a byte-order mark)", "cp932 utf-8"},
    {"--output FILE", "(holidays, ics) write to FILE instead of standard output", "FILE"},
    {"--from YYYY-MM", "(ics) the first month (default this month)", nullptr},
    {"--months N", "(ics) how many months (default 12)", nullptr},
    {"--rokuyo", "(ics) add each day's 六曜", nullptr},
    {"--install DIR", "(holidays) write the holiday files of FROM..TO (2010..2040) into DIR", "DIR"},
    {"--force", "(holidays --install) replace the files that are there", nullptr},
    {"--help", "this text; after a command, that command's help", nullptr},
    {"--version", "the version", nullptr},
};
const int OptionHelpCount = static_cast<int>(sizeof OptionHelps / sizeof OptionHelps[0]);

const HelpSection HelpSections[] = {
    {"Data folder",
     "The event files (holidayYYYY.ini, userYYYY.ini, everyYear.ini) are read from --data DIR, "
     "else from $XDG_DATA_HOME/sorvel (~/.local/share/sorvel) when that folder exists, else from "
     "share/sorvel beside the installed program. A DataFolder setting from --settings or --set is "
     "used as given; the exported settings keep the device's own folder."},
    {"Dates",
     "DATES are days YYYY-MM-DD, months YYYY-MM, years YYYY, or ranges FIRST..LAST of them "
     "(2027-01-01..2027-03-31, 2027-01..2027-06); none is today.\n"
     "Times are \"YYYY-MM-DD HH:MM\"; none is now."},
    {"Colour",
     "today and month colour their output only on a terminal, never when NO_COLOR is set (not empty) "
     "or TERM is dumb, unless --color always asks. The item's white and black texts take the "
     "terminal's own foreground, so they read on a light background as on a dark one."},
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
};
const int HelpSectionCount = static_cast<int>(sizeof HelpSections / sizeof HelpSections[0]);

const CommandHelp* FindCommandHelp(const std::string& name) {
  for (const CommandHelp& help : CommandHelps) {
    if (name == help.name) return &help;
  }
  return nullptr;
}

void SplitUsage(const char* usage, std::string& synopsis, std::string& summary) {
  const std::string line = usage;
  const std::size_t gap = line.find("  ");
  if (gap == std::string::npos) {
    synopsis = line;
    summary.clear();
    return;
  }
  synopsis = line.substr(0, gap);
  const std::size_t start = line.find_first_not_of(' ', gap);
  summary = start == std::string::npos ? "" : line.substr(start);
}
