#include "tools/cli/command_options.h"

namespace {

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
    {"month", "--data --color --no-color --monday"},
    {"find", "--format --data --rokuyo --weekday --holiday --kanshi --event"},
    {"today", "--data --width --scale --color --no-color"},
    {"holidays", "--encoding --output --install --force"},
    {"ics", "--data --from --months --rokuyo --output"},
};

}  // namespace

const char* const CommonOptions = "--set --settings --help --version";

const char* CommandOptions(const std::string& command) {
  for (const CommandOptionList& entry : OptionsOfCommands) {
    if (command == entry.command) return entry.options;
  }
  return nullptr;
}
