#pragma once
// Runs the sorvel command for the tests of its subcommands.
#include <string>

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

// args are passed through the shell as they are: quote what needs it.
CliRun RunSorvel(const std::string& args);
