// The bash completion script, from the command and option tables.
#include <string>

#include "platform/utf8.h"
#include "settings/setting_values.h"
#include "tools/cli/cli_options.h"
#include "tools/cli/commands.h"
#include "tools/cli/help_text.h"

std::string BashCompletion() {
  std::string commands;
  for (int i = 0; i < CliCommandCount; ++i) commands += std::string(i ? " " : "") + CliCommands[i].name;
  std::string flags;
  std::string cases;
  for (int i = 0; i < CliOptionCount; ++i) {
    const CliOption& option = CliOptionTable[i];
    const std::string name = OptionName(option);
    // --rokuyo stands twice: find's names and ics's switch.
    if ((" " + flags + " ").find(" " + name + " ") != std::string::npos) continue;
    flags += (i ? " " : "") + name;
    if (!TakesValue(option)) continue;
    const std::string values = option.values ? option.values : "";
    cases += "    " + name + ")\n";
    if (values == "FILE") {
      cases += "      COMPREPLY=($(compgen -f -- \"$cur\")); return ;;\n";
    } else if (values == "DIR") {
      cases += "      COMPREPLY=($(compgen -d -- \"$cur\")); return ;;\n";
    } else if (values == "SETTING") {
      std::string names;
      for (const SettingValue& setting : SettingValues) names += " " + Utf8FromWide(setting.name) + "=";
      cases += "      compopt -o nospace 2>/dev/null; COMPREPLY=($(compgen -W \"" + names.substr(1) +
               "\" -- \"$cur\")); return ;;\n";
    } else if (!values.empty()) {
      cases += "      COMPREPLY=($(compgen -W \"" + values + "\" -- \"$cur\")); return ;;\n";
    } else {
      cases += "      return ;;\n";
    }
  }
  return "# bash completion for sorvel (" + VersionText() + ")\n" +
         "_sorvel() {\n"
         "  local cur=\"${COMP_WORDS[COMP_CWORD]}\" prev=\"\"\n"
         "  [ \"$COMP_CWORD\" -gt 0 ] && prev=\"${COMP_WORDS[COMP_CWORD-1]}\"\n"
         "  case \"$prev\" in\n" +
         cases +
         "  esac\n"
         "  if [[ \"$cur\" == -* ]]; then\n"
         "    COMPREPLY=($(compgen -W \"" + flags + "\" -- \"$cur\")); return\n"
         "  fi\n"
         "  local i word command=\"\"\n"
         "  for ((i = 1; i < COMP_CWORD; i++)); do\n"
         "    word=\"${COMP_WORDS[i]}\"\n"
         "    case \"$word\" in\n"
         "      -*) ;;\n"
         "      *) case \"${COMP_WORDS[i-1]}\" in " + [&] {
           std::string valued;
           for (int i = 0; i < CliOptionCount; ++i) {
             const CliOption& option = CliOptionTable[i];
             if (TakesValue(option)) valued += (valued.empty() ? "" : "|") + OptionName(option);
           }
           return valued;
         }() + ") ;; *) command=\"$word\"; break ;; esac ;;\n"
         "    esac\n"
         "  done\n"
         "  if [ -z \"$command\" ]; then\n"
         "    COMPREPLY=($(compgen -W \"" + commands + "\" -- \"$cur\")); return\n"
         "  fi\n"
         "  case \"$command\" in\n"
         "    help) COMPREPLY=($(compgen -W \"" + commands + "\" -- \"$cur\")) ;;\n"
         "    parse) COMPREPLY=($(compgen -W \"holiday user everyyear\" -- \"$cur\") $(compgen -f -- \"$cur\")) ;;\n"
         "  esac\n"
         "}\n"
         "complete -o default -F _sorvel sorvel\n";
}
