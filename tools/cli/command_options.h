#pragma once
// Which options each command takes, for the usage check and the completion.
#include <string>

#include "tools/cli/cli.h"

// The options every command takes (the settings and --help), space-separated.
extern const char* const CommonOptions;

// The options of that command beyond the common ones, space-separated
// ("--data --format"); nullptr for an unknown command.
const char* CommandOptions(const std::string& command);

// 0, or the usage error naming the first option given that the command does
// not take.
int CheckCommandOptions(const std::string& command, const CliOptions& options);
