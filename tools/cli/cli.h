#pragma once
// The sorvel command: argument handling, shared parsing and output helpers.
#include <string>
#include <utility>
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
  bool noColor = false;                  // --no-color
  bool help = false;
  bool version = false;                  // --version
  std::string format;                    // --format tsv|json
  std::string color;                     // --color auto|always|never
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
};

// Exit statuses.
constexpr int ExitOk = 0;
constexpr int ExitNotFound = 1;
constexpr int ExitUsage = 2;

// Prints "sorvel: message" on stderr and returns ExitUsage.
int UsageError(const std::string& message);

// Splits argv into options and positionals; options may stand anywhere and a
// negative number is a positional. 0 on success, else the usage error status.
int ParseCommandLine(int argc, char** argv, CliOptions& options);

// Built-in defaults, then --settings, then each --set, then --data, into Settings.
int PrepareSettings(const CliOptions& options);

// Reads a settings export file into Settings (0 and a message on failure).
int ReadSettingsExport(const std::string& path, std::string& error);

// Strict YYYY-MM-DD (a real date) and "YYYY-MM-DD HH:MM".
bool ParseDate(const std::string& text, int& year, int& month, int& day);
// YYYY-MM, a month 1..12.
bool ParseYearMonth(const std::string& text, int& year, int& month);
bool ParseDateTime(const std::string& text, int& year, int& month, int& day, int& hour,
                   int& minute);
// A whole decimal int, sign allowed.
bool ParseInt(const std::string& text, int& value);

// The whole file, or standard input for "-".
enum class ReadFileResult;
ReadFileResult ReadInput(const std::string& path, std::string& bytes);

// Writes the wide text as UTF-8 and a newline to stdout.
void PrintLine(const std::wstring& text);
void PrintLine(const std::string& text);

struct CliCommand {
  const char* name;
  const char* usage;  // one line for --help
  int (*run)(const CliOptions& options, const std::vector<std::string>& args);
};

extern const CliCommand CliCommands[];
extern const int CliCommandCount;
