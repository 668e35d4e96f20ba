// The bash completion script, from the command and option tables.
#include <string>

#include "platform/utf8.h"
#include "settings/setting_values.h"
#include "tools/cli/cli_options.h"
#include "tools/cli/command_options.h"
#include "tools/cli/commands.h"
#include "tools/cli/help_text.h"

namespace {

// "a|b|c" of the options that take a value, for a bash case pattern.
std::string ValuedOptions() {
  // The bar goes only between names, giving a form such as "--data|--set". An option listed twice
  // with a value is repeated, which a case pattern allows. At least one option must take a value,
  // because bash rejects an empty pattern.
  std::string valued;
  for (int i = 0; i < CliOptionCount; ++i) {
    const CliOption& option = CliOptionTable[i];
    if (TakesValue(option)) valued += (valued.empty() ? "" : "|") + OptionName(option);
  }
  return valued;
}

// The case arms that complete an option's value ($2, shown after $3).
std::string ValueCases() {
  std::string cases;
  // Names already written, each with a space on both sides, so that a search for one name can't
  // match part of a longer one. A switch is skipped before it gets here, so --rokuyo still gets
  // its arm if its switch stands first in the table.
  std::string done = " ";
  for (int i = 0; i < CliOptionCount; ++i) {
    const CliOption& option = CliOptionTable[i];
    const std::string name = OptionName(option);
    // --rokuyo stands twice: find's names and ics's switch.
    if (!TakesValue(option) || done.find(" " + name + " ") != std::string::npos) continue;
    done += name + " ";
    // A null list counts as empty. FILE, DIR and SETTING are matched whole and choose a kind of
    // completion; any other text is offered as a list of words.
    const std::string values = option.values ? option.values : "";
    cases += "    " + name + ")";
    if (values == "FILE") {
      cases += " _sorvel_files -f \"$2\" \"$3\" ;;\n";
    } else if (values == "DIR") {
      cases += " _sorvel_files -d \"$2\" \"$3\" ;;\n";
    } else if (values == "SETTING") {
      std::string names;
      for (const SettingValue& setting : SettingValues) names += " " + Utf8FromWide(setting.name) + "=";
      // Each name ends in "=", and nospace keeps the cursor right behind it so the value can be
      // typed. Every name was added with a space before it, and substr(1) drops the first one, so
      // the settings table must not be empty.
      cases += " compopt -o nospace 2>/dev/null; words=\"" + names.substr(1) + "\" ;;\n";
    } else if (!values.empty()) {
      cases += " words=\"" + values + "\" ;;\n";
    } else {
      // An arm without words still makes _sorvel_value succeed, so the shell offers nothing for
      // the value instead of falling through to command names.
      cases += " ;;\n";
    }
  }
  return cases;
}

// The case arms that give each command's own options, and the common ones.
std::string OptionCases() {
  std::string cases;
  for (int i = 0; i < CliCommandCount; ++i) {
    // Null and an empty string both mean no options of its own; the command then gets the common
    // ones with no trailing space.
    const char* own = CommandOptions(CliCommands[i].name);
    cases += std::string("      ") + CliCommands[i].name + ") words=\"" + CommonOptions +
             (own != nullptr && *own != '\0' ? std::string(" ") + own : "") + "\" ;;\n";
  }
  std::string all;
  // Here switches are recorded too, so a name that stands twice is offered once. The arm built
  // from this list must come last, since bash takes the first pattern that matches and "*" matches
  // everything.
  std::string done = " ";
  for (int i = 0; i < CliOptionCount; ++i) {
    const std::string name = OptionName(CliOptionTable[i]);
    if (done.find(" " + name + " ") != std::string::npos) continue;
    done += name + " ";
    all += (all.empty() ? "" : " ") + name;
  }
  // Before the command: any option, since it may belong to the command to come.
  return cases + "      *) words=\"" + all + "\" ;;\n";
}

}  // namespace

// Builds the whole script as one string, with the tables' contents set into fixed shell code. In
// the shell, _sorvel first tries the word as an option's value; failing that, it walks the earlier
// words to find the command and position, then offers options, commands or parse's arguments.
std::string BashCompletion() {
  std::string commands;
  for (int i = 0; i < CliCommandCount; ++i) commands += std::string(i ? " " : "") + CliCommands[i].name;
  // Two cases to keep working when editing the shell code. For "--color=al" split at the =, the
  // word before the = becomes the option and "al" the typed part; unsplit, "--color=" is kept as a
  // prefix and put back before each reply. In "sorvel --set List=8 find", the walk skips "List",
  // then "=" and "8" as a pair, so "find" is taken as the command.
  return "# bash completion for sorvel (" + VersionText() + ")\n"
         "\n"
         "# Names of files (-f) or folders (-d) that start with $2, one a reply,\n"
         "# spaces and all; $3 goes before each (\"--output=\").\n"
         "_sorvel_files() {\n"
         "  local typed=\"${2#[\\\"\\']}\" name\n"
         "  typed=\"${typed//\\\\/}\"\n"
         "  compopt -o filenames 2>/dev/null\n"
         "  while IFS= read -r name; do\n"
         "    COMPREPLY+=(\"$3$name\")\n"
         "  done < <(compgen \"$1\" -- \"$typed\")\n"
         "}\n"
         "\n"
         "# The value of option $1 that starts with $2; false when it takes none.\n"
         "_sorvel_value() {\n"
         "  local words=\"\"\n"
         "  case \"$1\" in\n" +
         ValueCases() +
         "    *) return 1 ;;\n"
         "  esac\n"
         "  [ -n \"$words\" ] && COMPREPLY=($(compgen -P \"$3\" -W \"$words\" -- \"$2\"))\n"
         "  return 0\n"
         "}\n"
         "\n"
         "_sorvel() {\n"
         "  COMPREPLY=()\n"
         "  local cur=\"${COMP_WORDS[COMP_CWORD]}\" prev=\"\" before=\"\" option=\"\" prefix=\"\"\n"
         "  [ \"$COMP_CWORD\" -gt 0 ] && prev=\"${COMP_WORDS[COMP_CWORD-1]}\"\n"
         "  [ \"$COMP_CWORD\" -gt 1 ] && before=\"${COMP_WORDS[COMP_CWORD-2]}\"\n"
         "  # An option's value: \"--color always\", or \"--color=al\" as bash splits\n"
         "  # it at the = (--color = al) or not.\n"
         "  if [ \"$cur\" = \"=\" ] && [[ \"$prev\" == --* ]]; then\n"
         "    option=\"$prev\" cur=\"\"\n"
         "  elif [ \"$prev\" = \"=\" ] && [[ \"$before\" == --* ]]; then\n"
         "    option=\"$before\"\n"
         "  elif [[ \"$cur\" == --*=* ]]; then\n"
         "    option=\"${cur%%=*}\" prefix=\"${cur%%=*}=\" cur=\"${cur#*=}\"\n"
         "  elif [[ \"$prev\" == -* ]]; then\n"
         "    option=\"$prev\"\n"
         "  fi\n"
         "  [ -n \"$option\" ] && _sorvel_value \"$option\" \"$cur\" \"$prefix\" && return\n"
         "\n"
         "  # The command and which of its arguments this is, past options and\n"
         "  # their values (--data DIR, --data=DIR, --set NAME=VALUE).\n"
         "  local i=1 word command=\"\" position=0\n"
         "  while [ \"$i\" -lt \"$COMP_CWORD\" ]; do\n"
         "    word=\"${COMP_WORDS[i]}\"\n"
         "    i=$((i + 1))\n"
         "    case \"$word\" in\n"
         "      " + ValuedOptions() + ")\n"
         "        if [ \"${COMP_WORDS[i]}\" = \"=\" ]; then i=$((i + 2)); elif [[ \"${COMP_WORDS[i]}\" != --* ]]; then i=$((i + 1)); fi\n"
         "        while [ \"$i\" -lt \"$COMP_CWORD\" ] && [ \"${COMP_WORDS[i]}\" = \"=\" ]; do i=$((i + 2)); done ;;\n"
         "      -*|=) ;;\n"
         "      *) if [ -z \"$command\" ]; then command=\"$word\"; else position=$((position + 1)); fi ;;\n"
         "    esac\n"
         "  done\n"
         "\n"
         "  local words=\"\"\n"
         "  if [[ \"$cur\" == -* ]]; then\n"
         "    case \"$command\" in\n" +
         OptionCases() +
         "    esac\n"
         "  elif [ -z \"$command\" ] || { [ \"$command\" = help ] && [ \"$position\" -eq 0 ]; }; then\n"
         "    words=\"" + commands + "\"\n"
         "  elif [ \"$command\" = parse ] && [ \"$position\" -eq 0 ]; then\n"
         "    words=\"holiday user everyyear\"\n"
         "  elif [ \"$command\" = parse ] && [ \"$position\" -eq 2 ]; then\n"
         "    _sorvel_files -f \"$cur\" \"\"\n"
         "    return\n"
         "  fi\n"
         "  [ -n \"$words\" ] && COMPREPLY=($(compgen -W \"$words\" -- \"$cur\"))\n"
         "  return 0\n"
         "}\n"
         "complete -F _sorvel sorvel\n";
}
