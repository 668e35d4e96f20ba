#pragma once
// Runs the sorvel command for the tests of its subcommands.
#include <string>

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

// A shell command's standard output and exit status (-1: it did not run or
// was killed); err is left empty.
CliRun RunShell(const std::string& command);

// args are passed through the shell as they are: quote what needs it. The
// user's own data folder is kept out of reach (XDG_DATA_HOME points nowhere).
CliRun RunSorvel(const std::string& args);
// The same with environment assignments ("NAME=value ...") before the command.
CliRun RunSorvelWith(const std::string& environment, const std::string& args);
