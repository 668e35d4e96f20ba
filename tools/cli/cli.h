#pragma once
// The sorvel command: argument handling, shared parsing and output helpers.
#include <string>

#include "tools/cli/cli_options.h"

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

// Strict YYYY-MM-DD (a real date) and "YYYY-MM-DD HH:MM".
bool ParseDate(const std::string& text, int& year, int& month, int& day);
// YYYY-MM, a month 1..12.
bool ParseYearMonth(const std::string& text, int& year, int& month);
bool ParseDateTime(const std::string& text, int& year, int& month, int& day, int& hour,
                   int& minute);
// A whole decimal int, sign allowed.
bool ParseInt(const std::string& text, int& value);

// Writes the wide text as UTF-8 and a newline to stdout.
void PrintLine(const std::wstring& text);
void PrintLine(const std::string& text);
