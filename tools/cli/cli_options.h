#pragma once
// The options of the command line: what each sets, and its help.
#include <string>
#include <vector>

struct CliOptions {
  std::vector<std::string> positionals;  // the subcommand, then its arguments
  std::vector<std::string> sets;         // NAME=VALUE, in order
  std::string settingsFile;              // --settings
  std::string dataDir;                   // --data
  std::string exportFile;                // --export
  std::string width;                     // --width
  std::string scale;                     // --scale
  std::string encoding;                  // --encoding (holidays)
  std::string output;                    // --output (holidays, ics)
  std::string install;                   // --install DIR (holidays)
  std::string from;                      // --from YYYY-MM (ics)
  std::string months;                    // --months N (ics)
  bool force = false;                    // --force (holidays --install)
  bool rokuyo = false;                   // --rokuyo (ics; find with rokuyoNames)
  bool help = false;
  bool version = false;                  // --version
  std::string format;                    // --format tsv|json
  std::string color;                     // --color auto|always|never; --no-color is never
  std::string theme;                     // --theme dark|light
  bool monday = false;                   // --monday (month)
  std::string rokuyoNames;               // find --rokuyo NAME[,NAME]
  std::string weekday;                   // find --weekday
  std::string kanshi;                    // find --kanshi
  std::string event;                     // find --event
  bool holiday = false;                  // find --holiday
  std::string choku;                     // find --choku NAME[,NAME]
  std::string shuku;                     // find --shuku NAME[,NAME]
  std::string kyusei;                    // find --kyusei NAME[,NAME]
  std::string senjitsu;                  // find --senjitsu NAME[,NAME]
  bool phase = false;                    // find --phase [NAME[,NAME]]
  std::string phaseNames;
  bool rekichu = false;                  // month --rekichu, ics --rekichu
  std::vector<std::string> given;        // the options' names as given, -h as --help
};

struct CliOption {
  const char* flag;  // "--data DIR": the name, then what its value is
  const char* text;
  // What the completion offers after it: a word list, "FILE", "DIR",
  // "SETTING" (the settings' names) or nullptr.
  const char* values;
  std::string CliOptions::*value;  // where its value goes
  bool CliOptions::*on;            // the switch it turns on
  // Neither: the command line reads it by its name (--set, --rokuyo, --no-color).
};

extern const CliOption CliOptionTable[];
extern const int CliOptionCount;

// "--data DIR" -> "--data".
std::string OptionName(const CliOption& option);
bool TakesValue(const CliOption& option);
// The first row of that name; nullptr when there is none.
const CliOption* FindOption(const std::string& name);
