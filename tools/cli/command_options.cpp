/*
 * Decides whether the options given on a command line fit the command. A table holds each
 * command's own options as one space-separated text, which CommandOptions looks up by name.
 * CheckCommandOptions then searches that text and CommonOptions for each option given, and the
 * first one found in neither ends the check with a usage error.
 */
#include "tools/cli/command_options.h"

#include <cstring>

namespace {

// An empty options text means a known command with only the common options, which differs from the
// nullptr for an unknown one.
struct CommandOptionList {
  const char* command;
  const char* options;
};

const CommandOptionList OptionsOfCommands[] = {
    {"help", ""},
    {"lunar", "--format"},
    {"gregorian", "--format"},
    {"sun", "--format"},
    {"sunbar", "--format"},
    {"temporal", "--format"},
    {"events", "--format"},
    {"parse", "--format"},
    {"settings", "--format --data --export"},
    {"header", "--format"},
    {"list", "--format --data --width --scale"},
    {"month", "--data --color --theme --no-color --monday --rekichu"},
    {"find", "--format --data --rokuyo --weekday --holiday --kanshi --event --choku --shuku --kyusei --senjitsu --phase"},
    {"today", "--data --width --scale --color --theme --no-color"},
    {"holidays", "--encoding --output --install --force"},
    {"ics", "--data --from --months --rokuyo --rekichu --output"},
    {"rekichu", "--format"},
    {"sekki", "--format"},
    {"kou", "--format"},
    {"moon", "--format"},
};

// Finds option as a whole word: "--form" hits the start of "--format", but the "a" after it
// rejects the hit and the search goes on behind it. option must not be empty, as its length is the
// step forward.
bool InList(const char* list, const std::string& option) {
  const std::size_t length = option.size();
  for (const char* p = list; (p = std::strstr(p, option.c_str())) != nullptr; p += length) {
    const bool starts = p == list || p[-1] == ' ';
    const bool ends = p[length] == '\0' || p[length] == ' ';
    if (starts && ends) return true;
  }
  return false;
}

}  // namespace

const char* const CommonOptions = "--set --settings --help --version";

const char* CommandOptions(const std::string& command) {
  for (const CommandOptionList& entry : OptionsOfCommands) {
    if (command == entry.command) return entry.options;
  }
  return nullptr;
}

int CheckCommandOptions(const std::string& command, const CliOptions& options) {
  const char* own = CommandOptions(command);
  // An unknown command passes, since only options are judged here; the test also keeps a null list
  // away from strstr.
  if (own == nullptr) return 0;
  for (const std::string& option : options.given) {
    if (InList(CommonOptions, option) || InList(own, option)) continue;
    return UsageError(command + " takes no " + option + " (see sorvel help " + command + ")");
  }
  return 0;
}
