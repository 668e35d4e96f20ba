// sorvel: the almanac's core from the command line.
#include <clocale>

#include "tools/cli/run_command.h"

int main(int argc, char** argv) {
  // Numbers are read and written in the C locale whatever the environment says.
  std::setlocale(LC_ALL, "C");
  return RunCommandLine(argc, argv);
}
