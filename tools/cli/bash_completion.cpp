// The bash completion script, from the command and option tables.
#include <string>

#include "platform/utf8.h"
#include "settings/setting_values.h"
#include "tools/cli/cli_options.h"
#include "tools/cli/command_options.h"
#include "tools/cli/commands.h"
#include "tools/cli/help_text.h"

namespace {

// Words into COMPREPLY one a line, so that a file name with spaces stays one.
std::string Reply(const std::string& compgen) {
  return "mapfile -t COMPREPLY < <(" + compgen + ")";
}

}  // namespace

std::string BashCompletion() {
  std::string commands;
  for (int i = 0; i < CliCommandCount; ++i) commands += std::string(i ? " " : "") + CliCommands[i].name;
  std::string flags;
  std::string cases;
  std::string valued;
  for (int i = 0; i < CliOptionCount; ++i) {
    const CliOption& option = CliOptionTable[i];
    const std::string name = OptionName(option);
    // --rokuyo stands twice: find's names and ics's switch.
    if ((" " + flags + " ").find(" " + name + " ") != std::string::npos) continue;
    flags += (i ? " " : "") + name;
    if (!TakesValue(option)) continue;
    valued += (valued.empty() ? "" : "|") + name;
    const std::string values = option.values ? option.values : "";
    cases += "    " + name + ")\n";
    if (values == "FILE") {
      cases += "      compopt -o filenames 2>/dev/null; " + Reply("compgen -f -- \"$cur\"") + "; return ;;\n";
    } else if (values == "DIR") {
      cases += "      compopt -o filenames 2>/dev/null; " + Reply("compgen -d -- \"$cur\"") + "; return ;;\n";
    } else if (values == "SETTING") {
      std::string names;
      for (const SettingValue& setting : SettingValues) names += " " + Utf8FromWide(setting.name) + "=";
      cases += "      compopt -o nospace 2>/dev/null; " + Reply("compgen -W \"" + names.substr(1) + "\" -- \"$cur\"") +
               "; return ;;\n";
    } else if (!values.empty()) {
      cases += "      " + Reply("compgen -W \"" + values + "\" -- \"$cur\"") + "; return ;;\n";
    } else {
      cases += "      return ;;\n";
    }
  }
  std::string owned;
  for (int i = 0; i < CliCommandCount; ++i) {
    const char* own = CommandOptions(CliCommands[i].name);
    if (own != nullptr) owned += std::string("    ") + CliCommands[i].name + ") own=\"" + own + "\" ;;\n";
  }
  return "# bash completion for sorvel (" + VersionText() + ")\n" +
         "_sorvel() {\n"
         "  local cur=\"${COMP_WORDS[COMP_CWORD]}\" prev=\"\"\n"
         "  [ \"$COMP_CWORD\" -gt 0 ] && prev=\"${COMP_WORDS[COMP_CWORD-1]}\"\n"
         // --color=al: bash splits at = (COMP_WORDBREAKS) or leaves it in the word.
         "  if [ \"$cur\" = \"=\" ]; then\n"
         "    cur=\"\"\n"
         "  elif [ \"$prev\" = \"=\" ] && [ \"$COMP_CWORD\" -gt 1 ]; then\n"
         "    prev=\"${COMP_WORDS[COMP_CWORD-2]}\"\n"
         "  elif [[ \"$cur\" == --*=* ]]; then\n"
         "    prev=\"${cur%%=*}\"; cur=\"${cur#*=}\"\n"
         "  fi\n"
         "  case \"$prev\" in\n" +
         cases +
         "  esac\n"
         "  local i word command=\"\"\n"
         "  for ((i = 1; i < COMP_CWORD; i++)); do\n"
         "    word=\"${COMP_WORDS[i]}\"\n"
         "    case \"$word\" in\n"
         "      -*|=) ;;\n"
         "      *) case \"${COMP_WORDS[i-1]}\" in " + valued + "|=) ;; *) command=\"$word\"; break ;; esac ;;\n"
         "    esac\n"
         "  done\n"
         "  if [[ \"$cur\" == -* ]]; then\n"
         "    local own=\"\" words=\"" + flags + "\"\n"
         "    case \"$command\" in\n" +
         owned +
         "    esac\n"
         // A command's own options and the common ones; before the command, all.
         "    [ -n \"$command\" ] && words=\"" + CommonOptions + " $own\"\n"
         "    " + Reply("compgen -W \"$words\" -- \"$cur\"") + "; return\n"
         "  fi\n"
         "  if [ -z \"$command\" ]; then\n"
         "    " + Reply("compgen -W \"" + commands + "\" -- \"$cur\"") + "; return\n"
         "  fi\n"
         "  case \"$command\" in\n"
         "    help) " + Reply("compgen -W \"" + commands + "\" -- \"$cur\"") + " ;;\n"
         "    parse) compopt -o filenames 2>/dev/null; " +
         Reply("compgen -W \"holiday user everyyear\" -- \"$cur\"; compgen -f -- \"$cur\"") + " ;;\n"
         "  esac\n"
         "}\n"
         "complete -o default -F _sorvel sorvel\n";
}
