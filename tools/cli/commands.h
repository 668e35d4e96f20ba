#pragma once
#include <string>
#include <vector>

#include "tools/cli/cli.h"

// A subcommand: how it is run and what its help says of it.
struct CliCommand {
  const char* name;
  const char* usage;    // "NAME ARGS   summary", its line in --help
  const char* text;     // what the command does, one paragraph a line
  const char* example;  // one command line, as a user types it
  int (*run)(const CliOptions& options, const std::vector<std::string>& args);
};

extern const CliCommand CliCommands[];
extern const int CliCommandCount;

// nullptr for a name that is no command.
const CliCommand* FindCommand(const std::string& name);

// One function per subcommand; each file cmd_*.cpp holds a few.
int RunHelp(const CliOptions& options, const std::vector<std::string>& args);
int RunLunar(const CliOptions& options, const std::vector<std::string>& args);
int RunGregorian(const CliOptions& options, const std::vector<std::string>& args);
int RunSun(const CliOptions& options, const std::vector<std::string>& args);
int RunSunBar(const CliOptions& options, const std::vector<std::string>& args);
int RunTemporal(const CliOptions& options, const std::vector<std::string>& args);
int RunEvents(const CliOptions& options, const std::vector<std::string>& args);
int RunParse(const CliOptions& options, const std::vector<std::string>& args);
int RunSettings(const CliOptions& options, const std::vector<std::string>& args);
int RunHeader(const CliOptions& options, const std::vector<std::string>& args);
int RunList(const CliOptions& options, const std::vector<std::string>& args);
int RunMonth(const CliOptions& options, const std::vector<std::string>& args);
int RunFind(const CliOptions& options, const std::vector<std::string>& args);
int RunToday(const CliOptions& options, const std::vector<std::string>& args);
int RunHolidays(const CliOptions& options, const std::vector<std::string>& args);
int RunIcs(const CliOptions& options, const std::vector<std::string>& args);
int RunRekichu(const CliOptions& options, const std::vector<std::string>& args);
int RunSekki(const CliOptions& options, const std::vector<std::string>& args);
int RunKou(const CliOptions& options, const std::vector<std::string>& args);
int RunMoon(const CliOptions& options, const std::vector<std::string>& args);
