// The command line's parsers on arbitrary bytes: the arguments (split at
// NUL bytes) through the option parser and the --set loop, each argument as
// a date, a time and a number, and as a value of every setting. Whatever is
// accepted must be sound and read back the same.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>

#include "platform/utf8.h"
#include "item/item_state.h"
#include "settings/setting_values.h"
#include "settings/settings.h"
#include "tools/cli/cli.h"

namespace {

int savedStderr = -1;
int nullFd = -1;

// The parsers explain each refusal on stderr; millions of runs need no log.
struct QuietStderr {
  QuietStderr() {
    std::fflush(stderr);
    dup2(nullFd, 2);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    dup2(savedStderr, 2);
  }
};

void CheckDate(const std::string& text) {
  int y = 0, m = 0, d = 0, h = 0, mi = 0;
  if (ParseDate(text, y, m, d)) {
    char back[16];
    std::snprintf(back, sizeof back, "%04d-%02d-%02d", y, m, d);
    if (text != back || y < 1 || m < 1 || m > 12 || d < 1 || d > 31) std::abort();
  }
  if (ParseYearMonth(text, y, m) && (y < 1 || m < 1 || m > 12)) std::abort();
  if (ParseDateTime(text, y, m, d, h, mi)) {
    if (h < 0 || h > 23 || mi < 0 || mi > 59 || y < 1) std::abort();
  }
  int n = 0;
  if (ParseInt(text, n) && std::to_string(n) != text && text.find_first_not_of("+-0123456789") == std::string::npos &&
      text[0] != '+' && text.rfind("-0", 0) != 0 && text[0] != '0') {
    std::abort();
  }
}

SettingsBlock block = DefaultSettings();
SettingsBlock again = DefaultSettings();

void CheckSettings(const std::string& text) {
  const std::wstring wide = WideFromUtf8(text);
  for (const SettingValue& v : SettingValues) {
    const int result = SetSettingFromText(block, v, wide);
    if (result == SettingRefused) continue;
    // Accepted: in range, and its text sets the same again.
    if (ClampSetting(block, v) != 0) std::abort();
    const std::wstring once = SettingToText(block, v);
    if (SetSettingFromText(again, v, once) != SettingSet) std::abort();
    if (SettingToText(again, v) != once) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  savedStderr = dup(2);
  nullFd = open("/dev/null", O_WRONLY);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args{"sorvel"};
  std::string current;
  for (std::size_t i = 0; i < size && args.size() < 24; ++i) {
    if (data[i] == 0) {
      args.push_back(current);
      current.clear();
    } else {
      current.push_back(static_cast<char>(data[i]));
    }
  }
  args.push_back(current);
  for (std::size_t i = 1; i < args.size(); ++i) {
    CheckDate(args[i]);
    CheckSettings(args[i]);
  }
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(&a[0]);
  argv.push_back(nullptr);
  QuietStderr quiet;
  CliOptions options;
  if (ParseCommandLine(static_cast<int>(args.size()), argv.data(), options) != 0) return 0;
  // The --set loop over the built-in defaults; no files.
  options.settingsFile.clear();
  options.dataDir.clear();
  options.exportFile.clear();
  options.positionals.assign(1, "settings");
  if (PrepareSettings(options) == 0) {
    for (const SettingValue& v : SettingValues) {
      if (ClampSetting(Settings, v) != 0) std::abort();
    }
  }
  return 0;
}
