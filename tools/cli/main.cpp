// sorvel: the almanac's core from the command line.
#include <clocale>
#include <cstdio>
#include <string>

#include "tools/cli/cli.h"
#include "tools/cli/command_options.h"
#include "tools/cli/commands.h"
#include "tools/cli/help_text.h"
#include "tools/cli/output_format.h"

int main(int argc, char** argv) {
  // Numbers are read and written in the C locale whatever the environment says.
  std::setlocale(LC_ALL, "C");
  CliOptions options;
  // Each step that returns a status follows one rule: zero goes on, anything else is the exit
  // status of the whole run.
  if (const int status = ParseCommandLine(argc, argv, options)) return status;
  // Version and general help are answered before any command lookup or settings work, and version
  // wins when both are given.
  if (options.version) {
    std::printf("%s\n", VersionText().c_str());
    return ExitOk;
  }
  if (options.help && options.positionals.empty()) {
    std::fputs(HelpText().c_str(), stdout);
    return ExitOk;
  }
  if (options.positionals.empty()) return UsageError("no command given (see --help)");
  const std::string& name = options.positionals.front();
  if (options.help) {
    // sorvel COMMAND --help is sorvel help COMMAND.
    const std::string text = CommandHelpText(name);
    // An empty help text is how an unknown name shows itself here, as a null command does below.
    if (text.empty()) return UsageError("unknown command " + name);
    std::fputs(text.c_str(), stdout);
    return ExitOk;
  }
  const CliCommand* command = FindCommand(name);
  if (command == nullptr) return UsageError("unknown command " + name);
  if (const int status = CheckCommandOptions(name, options)) return status;
  if (const int status = PrepareSettings(options)) return status;
  if (const int status = SetOutputFormat(options.format)) return status;
  // The check for empty positionals above keeps begin() + 1 valid. Positionals {a, b, c} give the
  // command {b, c}.
  const std::vector<std::string> args(options.positionals.begin() + 1, options.positionals.end());
  const int status = command->run(options, args);
  std::fflush(stdout);
  return status;
}
