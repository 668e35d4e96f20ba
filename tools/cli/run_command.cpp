#include "tools/cli/run_command.h"

#include <cstdio>
#include <string>
#include <vector>

#include "events/event_file.h"
#include "tools/cli/cli.h"
#include "tools/cli/command_options.h"
#include "tools/cli/commands.h"
#include "tools/cli/help_text.h"
#include "tools/cli/output_format.h"
#include "tools/cli/output_sink.h"

namespace {

int Dispatch(int argc, char** argv) {
  CliOptions options;
  if (const int status = ParseCommandLine(argc, argv, options)) return status;
  if (options.version) {
    WriteOut(VersionText() + "\n");
    return ExitOk;
  }
  if (options.help && options.positionals.empty()) {
    WriteOut(HelpText());
    return ExitOk;
  }
  if (options.positionals.empty()) return UsageError("no command given (see --help)");
  const std::string& name = options.positionals.front();
  if (options.help) {
    // sorvel COMMAND --help is sorvel help COMMAND.
    const std::string text = CommandHelpText(name);
    if (text.empty()) return UsageError("unknown command " + name);
    WriteOut(text);
    return ExitOk;
  }
  const CliCommand* command = FindCommand(name);
  if (command == nullptr) return UsageError("unknown command " + name);
  if (const int status = CheckCommandOptions(name, options)) return status;
  if (const int status = PrepareSettings(options)) return status;
  if (const int status = SetOutputFormat(options.format)) return status;
  const std::vector<std::string> args(options.positionals.begin() + 1, options.positionals.end());
  return command->run(options, args);
}

}  // namespace

int RunCommandLine(int argc, char** argv) {
  RefusedEventFiles.clear();
  const int status = Dispatch(argc, argv);
  // A skipped event file is worth a line: the output would otherwise just lack its events.
  for (const std::string& line : RefusedEventFiles) std::fprintf(stderr, "sorvel: skipped %s\n", line.c_str());
  // A lost line is a failure whatever the command thought of its work.
  const int written = FinishOutput();
  return written != ExitOk ? written : status;
}
