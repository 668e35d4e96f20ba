/*
 * Holds the one table that describes the command line's options, and the lookups over it. A row's
 * flag text serves both as help and as data: what stands before the first space is the option's
 * name, and having a space at all means that it takes a value. The parser looks a name up here and
 * then follows the row's member pointer, or, when both pointers are null, handles the option by
 * its name. A change to a flag's wording can therefore change how the option is parsed.
 */
#include "tools/cli/cli_options.h"

#include <cstring>

// Every option with its help, in the order --help lists them.
const CliOption CliOptionTable[] = {
    {"--set NAME=VALUE",
     "set a setting by its registry value name (repeatable, left to right); integers and flags in "
     "decimal, colours as 0xBBGGRR or decimal, texts as given, Lat/Lng as decimals, Year/KYear as "
     "the style value",
     "SETTING", nullptr, nullptr},
    {"--settings FILE",
     "read settings from a registry export (.reg) first (- for standard input)",
     "FILE", &CliOptions::settingsFile, nullptr},
    {"--data DIR",
     "folder of the event files (instead of the default data folder)",
     "DIR", &CliOptions::dataDir, nullptr},
    {"--export FILE",
     "(settings) write the settings to a registry export (.reg); - for standard output",
     "FILE", &CliOptions::exportFile, nullptr},
    {"--width PX",
     "(list, today) the item's width in pixels (default 240; today on a terminal, or with "
     "COLUMNS set, lays the item out across the terminal's width)",
     nullptr, &CliOptions::width, nullptr},
    {"--scale 1|2",
     "(list, today) the screen scale (default 1)",
     "1 2", &CliOptions::scale, nullptr},
    {"--format tsv|json",
     "(listing commands) TAB-separated fields (the default), or one JSON object a line with "
     "named fields: dates YYYY-MM-DD, times HH:MM, numbers as numbers, null for what does not "
     "exist (docs/json.md)",
     "tsv json", &CliOptions::format, nullptr},
    {"--color auto|always|never",
     "(today, month) colour on a terminal only (auto, the default), always or never",
     "auto always never", &CliOptions::color, nullptr},
    {"--theme dark|light",
     "(today, month) the terminal's background: dark (the default) shows the item's own colours, "
     "light darkens the pale ones so that they read on white",
     "dark light", &CliOptions::theme, nullptr},
    {"--no-color",
     "(today, month) the same as --color never; the last colour option given wins",
     nullptr, nullptr, nullptr},
    {"--monday",
     "(month) weeks start on Monday",
     nullptr, nullptr, &CliOptions::monday},
    {"--rokuyo NAME[,NAME]",
     "(find) days of these 六曜",
     "大安 赤口 先勝 友引 先負 仏滅", nullptr, nullptr},
    {"--weekday DAY[,DAY]",
     "(find) days of these weekdays",
     "日 月 火 水 木 金 土", &CliOptions::weekday, nullptr},
    {"--holiday",
     "(find) holidays (of the holiday files, else by the law)",
     nullptr, nullptr, &CliOptions::holiday},
    {"--kanshi NAME",
     "(find) days of this 干支, stem or branch",
     nullptr, &CliOptions::kanshi, nullptr},
    {"--event TEXT",
     "(find) days with an event whose name holds TEXT",
     nullptr, &CliOptions::event, nullptr},
    {"--choku NAME[,NAME]",
     "(find) days of these 十二直",
     "建 除 満 平 定 執 破 危 成 納 開 閉", &CliOptions::choku, nullptr},
    {"--shuku NAME[,NAME]",
     "(find) days of these 二十八宿",
     nullptr, &CliOptions::shuku, nullptr},
    {"--kyusei NAME[,NAME]",
     "(find) days of these 九星",
     "一白 二黒 三碧 四緑 五黄 六白 七赤 八白 九紫", &CliOptions::kyusei, nullptr},
    {"--senjitsu NAME[,NAME]",
     "(find) days with any of these 選日",
     "天赦日 一粒万倍日 大明日 母倉日 天恩日 不成就日 八専 十方暮 天一天上 寅の日 巳の日 己巳の日 甲子の日 庚申の日",
     &CliOptions::senjitsu, nullptr},
    {"--phase [NAME[,NAME]]",
     "(find) days of a principal phase of the moon, or of these",
     "新月 上弦 満月 下弦", nullptr, nullptr},
    {"--rekichu",
     "(month) the days' 選日 under the grid; (ics) 天赦日, 一粒万倍日 and the phases",
     nullptr, nullptr, &CliOptions::rekichu},
    {"--encoding E",
     "(holidays) utf-8 (the default on standard output) or cp932 (in files)",
     "cp932 utf-8", &CliOptions::encoding, nullptr},
    {"--output FILE",
     "(holidays, ics) write to FILE instead of standard output",
     "FILE", &CliOptions::output, nullptr},
    {"--from YYYY-MM",
     "(ics) the first month (default this month)",
     nullptr, &CliOptions::from, nullptr},
    {"--months N",
     "(ics) how many months (default 12)",
     nullptr, &CliOptions::months, nullptr},
    {"--rokuyo",
     "(ics) add each day's 六曜",
     nullptr, nullptr, nullptr},
    {"--install DIR",
     "(holidays) write the holiday files of FROM..TO (2010..2040) into DIR",
     "DIR", &CliOptions::install, nullptr},
    {"--force",
     "(holidays --install) replace the files that are there",
     nullptr, nullptr, &CliOptions::force},
    {"--help",
     "this text; after a command, that command's help",
     nullptr, nullptr, &CliOptions::help},
    {"--version",
     "the version",
     nullptr, nullptr, &CliOptions::version},
};
// Taken from the array itself, so adding a row needs no other edit. The header declares the table
// without a size, and code that sees only the header needs this count to walk the rows.
const int CliOptionCount = static_cast<int>(sizeof CliOptionTable / sizeof CliOptionTable[0]);

// Builds a new string on each call, so the result does not depend on the table's text. A switch
// such as "--monday" has no space and comes back whole.
std::string OptionName(const CliOption& option) {
  const char* const space = std::strchr(option.flag, ' ');
  // The two pointers bound a half-open range, so the space itself is left out: in "--set
  // NAME=VALUE" it stands at index 5, and the five characters before it give "--set".
  return space == nullptr ? std::string(option.flag) : std::string(option.flag, space);
}

// An optional value counts as well: "--phase [NAME[,NAME]]" has a space, so "--phase=満月" is let
// through, while "--monday=1" is refused by the parser.
bool TakesValue(const CliOption& option) { return std::strchr(option.flag, ' ') != nullptr; }

// Matches the whole name only, so "--mon" does not find "--monday". The caller must first cut off
// any "=value" and turn "-h" into "--help", as no row bears that short name. The pointer returned
// leads into the static table: it stays valid for the whole run and is not to be freed.
const CliOption* FindOption(const std::string& name) {
  for (const CliOption& option : CliOptionTable) {
    // The first match wins, which matters for "--rokuyo", the name of two rows. The find row
    // stands first and is the one returned, for ics too. Since it takes a value and has neither
    // member pointer, the parser reaches its branch for that name.
    if (name == OptionName(option)) return &option;
  }
  return nullptr;
}
