/*
 * Turns argv into a CliOptions, applies what concerns the settings to the global Settings, and
 * supplies the strict number and date parsers and the line printer. ParseCommandLine sorts the
 * words by the rows of the option table; PrepareSettings reads its result and so must run after
 * it. Both return 0 to go on, or the status of UsageError, which has by then printed its message.
 * The parsers return false on bad text and leave their outputs untouched, so a caller can try one
 * form after another on the same variables.
 */
#include "tools/cli/cli.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cwchar>

#include "calendar/day_number.h"
#include "item/item_state.h"
#include "platform/utf8.h"
#include "tools/cli/output_sink.h"
#include "settings/setting_values.h"
#include "settings/settings.h"
#include "tools/cli/data_folder.h"
#include "tools/cli/settings_file.h"

int UsageError(const std::string& message) {
  std::fprintf(stderr, "sorvel: %s\n", message.c_str());
  return ExitUsage;
}

namespace {

// Keeps "-5" and "-.5" from being read as options. Each character is looked at only once the one
// before it has matched, so a short word such as "-" is not read past its terminator.
bool LooksLikeNumber(const char* arg) {
  return arg[0] == '-' && (std::isdigit(static_cast<unsigned char>(arg[1])) ||
                           (arg[1] == '.' && std::isdigit(static_cast<unsigned char>(arg[2]))));
}

// After --rokuyo or --phase, a word that is no option and no date is find's list of names.
bool LooksLikeName(const char* arg) {
  // A digit at the start marks a date or range, so in "--phase 2024-05" the second word stays a
  // positional. The bytes of a Japanese name are not digits and pass.
  return arg[0] != '-' && !std::isdigit(static_cast<unsigned char>(arg[0]));
}

}  // namespace

int ParseCommandLine(int argc, char** argv, CliOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    // A lone "-" is a positional too, so it can stand where a command expects a file.
    if (arg[0] != '-' || arg[1] == '\0' || LooksLikeNumber(arg)) {
      options.positionals.emplace_back(arg);
      continue;
    }
    std::string name = arg;
    std::string value;
    bool hasValue = false;
    const std::size_t eq = name.find('=');
    // The first '=' ends the name, so "--set=Lat=35.5" splits into "--set" and "Lat=35.5". Only
    // words with two dashes are split.
    if (name.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      hasValue = true;
    }
    // Uses the text after '=' or else consumes the next word, even one that starts with a dash. It
    // moves the loop's own i, captured by reference, so the loop does not meet that word again as
    // a positional.
    auto takeValue = [&](std::string& into) -> bool {
      if (!hasValue) {
        if (i + 1 >= argc) return false;
        value = argv[++i];
      }
      // An empty value is a mistake, not the option left out.
      if (value.empty()) return false;
      into = value;
      return true;
    };
    const CliOption* option = FindOption(name == "-h" ? "--help" : name);
    if (option == nullptr) return UsageError("unknown option " + name);
    // Recorded under the table's name, so -h appears as --help; an option given twice is listed
    // twice.
    options.given.push_back(OptionName(*option));
    // A switch given a value ("--monday=1") is a mistake, not the switch.
    if (!TakesValue(*option) && hasValue && name != "--rokuyo") return UsageError(name + " takes no value");
    if (option->on != nullptr) {
      // The row points at the member to set, so a plain switch or value option needs only a field
      // and a row, and no branch here.
      options.*(option->on) = true;
    } else if (option->value != nullptr) {
      if (!takeValue(options.*(option->value))) return UsageError(name + " needs a value");
      if (name == "--color" && options.color != "auto" && options.color != "always" && options.color != "never") {
        return UsageError("--color " + options.color + ": expected auto, always or never");
      }
      if (name == "--theme" && options.theme != "dark" && options.theme != "light") {
        return UsageError("--theme " + options.theme + ": expected dark or light");
      }
    } else if (name == "--no-color") {
      // The last colour option wins.
      options.color = "never";
    } else if (name == "--rokuyo") {
      // A switch for ics; find takes the names after it.
      options.rokuyo = true;
      // "--rokuyo=NAME" takes its value as it stands. Without '=', the next word is taken only
      // when it looks like a name; in "--rokuyo 2024" the names stay empty and 2024 becomes a
      // positional.
      if (hasValue) {
        options.rokuyoNames = value;
      } else if (i + 1 < argc && LooksLikeName(argv[i + 1])) {
        options.rokuyoNames = argv[++i];
      }
    } else if (name == "--phase") {
      // Any principal phase, or the ones named after it.
      options.phase = true;
      if (hasValue) {
        options.phaseNames = value;
      } else if (i + 1 < argc && LooksLikeName(argv[i + 1])) {
        options.phaseNames = argv[++i];
      }
    } else {  // --set, the one row left
      // A row with neither a value nor a switch member, and no branch of its own above, ends up
      // here and is handled as --set.
      std::string set;
      if (!takeValue(set)) return UsageError("--set needs NAME=VALUE");
      options.sets.push_back(set);
    }
  }
  return 0;
}

int PrepareSettings(const CliOptions& options) {
  // Each later step writes over the earlier ones, so the order decides which source wins.
  Settings = DefaultSettings();
  if (!options.settingsFile.empty()) {
    std::string error;
    if (!ReadSettingsExport(options.settingsFile, error)) {
      return UsageError("--settings " + options.settingsFile + ": " + error);
    }
  }
  for (const std::string& set : options.sets) {
    const std::size_t eq = set.find('=');
    // "=5" has no name and is refused here; "Name=" goes through with an empty text, which
    // SetSettingFromText judges.
    if (eq == std::string::npos || eq == 0) return UsageError("--set " + set + ": expected NAME=VALUE");
    const std::string name = set.substr(0, eq);
    const SettingValue* value = FindSettingValue(WideFromUtf8(name));
    if (value == nullptr) return UsageError("--set " + set + ": unknown setting " + name);
    const int result = SetSettingFromText(Settings, *value, WideFromUtf8(set.substr(eq + 1)));
    if (result == SettingRefused) return UsageError("--set " + set + ": bad value for " + name);
    // A held value is only a warning and the run goes on. Settings is read back for the message,
    // so it shows the value now in force.
    if (result == SettingHeld) {
      std::fprintf(stderr, "sorvel: --set %s: outside %s, held to %s\n", set.c_str(),
                   Utf8FromWide(SettingRangeText(*value)).c_str(),
                   Utf8FromWide(SettingToText(Settings, *value)).c_str());
    }
  }
  // The settings command reads no event files: what it lists and exports is
  // the device's key, so its folder stays a device's (unchecked, and the
  // device's default when not given).
  const bool settingsCommand = !options.positionals.empty() && options.positionals.front() == "settings";
  std::string folder = options.dataDir;
  if (!folder.empty() && !settingsCommand && !IsFolder(folder)) {
    return UsageError("--data " + folder + ": no such folder");
  }
  // The default folder is filled in only when neither --data nor the settings chose one, which
  // shows in DataFolder still being equal to the built-in default.
  if (folder.empty() && !settingsCommand &&
      std::wcscmp(Settings.DataFolder, DefaultSettings().DataFolder) == 0) {
    folder = DefaultDataFolder();
  }
  if (!folder.empty()) {
    const std::wstring dir = WideFromUtf8(folder);
    // A path as long as the array is refused as well, since the copy below needs one more place
    // for the terminator.
    if (dir.size() >= sizeof(Settings.DataFolder) / sizeof(wchar_t)) {
      return UsageError((options.dataDir.empty() ? "data folder " : "--data ") + folder + ": path too long");
    }
    std::wcsncpy(Settings.DataFolder, dir.c_str(), dir.size() + 1);
  }
  // The installed files stand behind the user's, file by file.
  FallbackFolder[0] = L'\0';
  const std::string installed = InstalledDataFolder();
  const std::wstring installedDir = WideFromUtf8(installed);
  // A missing, overlong or identical installed folder is no error: the fallback just stays empty.
  // At most 259 characters pass, 260 with the terminator.
  if (!settingsCommand && IsFolder(installed) && installed != folder && installedDir.size() < 260) {
    std::wcsncpy(FallbackFolder, installedDir.c_str(), installedDir.size() + 1);
  }
  return 0;
}

bool ParseInt(const std::string& text, int& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(text.c_str(), &end, 10);
  // Where long has 64 bits, "3000000000" converts without an error and only the range test refuses
  // it; where it has 32, strtol reports it in errno, which must be cleared beforehand. A leftover
  // character, as in "12x", shows at *end.
  if (*end != '\0' || errno != 0 || v < -2147483647L - 1 || v > 2147483647L) return false;
  // strtol skips leading white space, so " 5" would otherwise pass.
  if (std::isspace(static_cast<unsigned char>(text[0]))) return false;
  value = static_cast<int>(v);
  return true;
}

namespace {

// Takes exactly count digits, with no sign or space, so "+5" and " 5" fail as a month. The callers
// ask for four at most, which cannot overflow an int.
bool ParseDigits(const std::string& text, std::size_t pos, std::size_t count, int& value) {
  if (pos + count > text.size()) return false;
  int v = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    v = v * 10 + (text[i] - '0');
  }
  value = v;
  return true;
}

// The day is held against the length of its own month: 2023-02-29 fails because 29 is more than
// 28.
bool ValidDate(int year, int month, int day) {
  return year >= 1 && day >= 1 && day <= DaysInMonth(year, month);
}

}  // namespace

bool ParseYearMonth(const std::string& text, int& year, int& month) {
  int y = 0;
  int m = 0;
  // The length is tested first, which makes the fixed positions below valid to read.
  if (text.size() != 7 || text[4] != '-') return false;
  // Year 0 is no more a year here than in a date.
  if (!ParseDigits(text, 0, 4, y) || !ParseDigits(text, 5, 2, m) || y < 1 || m < 1 || m > 12) return false;
  year = y;
  month = m;
  return true;
}

bool ParseDate(const std::string& text, int& year, int& month, int& day) {
  int y = 0;
  int m = 0;
  int d = 0;
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  if (!ParseDigits(text, 0, 4, y) || !ParseDigits(text, 5, 2, m) || !ParseDigits(text, 8, 2, d)) {
    return false;
  }
  if (!ValidDate(y, m, d)) return false;
  year = y;
  month = m;
  day = d;
  return true;
}

bool ParseDateTime(const std::string& text, int& year, int& month, int& day, int& hour,
                   int& minute) {
  int y = 0;
  int mo = 0;
  int d = 0;
  int h = 0;
  int mi = 0;
  // The hour may have one digit, as the tool prints times ("3:49").
  const std::size_t hourDigits = text.size() == 15 ? 1 : 2;
  // "2024-05-01 3:49" has 15 characters, its colon at 12 and its minutes from 13. With a two-digit
  // hour these are 16, 13 and 14. Any other length is measured against 16 and fails.
  if (text.size() != 14 + hourDigits || text[10] != ' ' || text[11 + hourDigits] != ':') return false;
  if (!ParseDate(text.substr(0, 10), y, mo, d)) return false;
  if (!ParseDigits(text, 11, hourDigits, h) || !ParseDigits(text, 12 + hourDigits, 2, mi) || h > 23 ||
      mi > 59) {
    return false;
  }
  year = y;
  month = mo;
  day = d;
  hour = h;
  minute = mi;
  return true;
}

// The converted text is a std::string, so this calls the overload below and not itself.
void PrintLine(const std::wstring& text) { PrintLine(Utf8FromWide(text)); }

void PrintLine(const std::string& text) {
  WriteOut(text);
  WriteOutChar('\n');
}
