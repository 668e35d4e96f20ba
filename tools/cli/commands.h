#pragma once
#include "tools/cli/cli.h"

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
