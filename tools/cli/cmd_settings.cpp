// sorvel settings [--export FILE.reg], and the reader behind --settings.
#include <cstdio>

#include "settings/registry_key.h"
#include "settings/registry_native.h"
#include "settings/setting_values.h"
#include "settings/settings.h"
#include "settings/settings_store.h"
#include "tools/cli/commands.h"

namespace {

const wchar_t* const ExportedKey = L"HKEY_CURRENT_USER\\Software\\quarle\\sorvel";

}  // namespace

int ReadSettingsExport(const std::string& path, std::string& error) {
  if (!LoadRegistryFile(path, error)) return 0;
  RegistryKey key;
  if (!RegistryOpenKey(SettingsKeyPath, key)) {
    error = "no key [HKEY_CURRENT_USER\\Software\\quarle\\sorvel] in the file";
    return 0;
  }
  RegistryCloseKey(key);
  LoadSettings();
  return 1;
}

int RunSettings(const CliOptions& options, const std::vector<std::string>& args) {
  if (!args.empty()) return UsageError("settings takes no arguments: " + args.front());
  if (options.exportFile.empty()) {
    for (const SettingValue& value : SettingValues) {
      PrintLine(std::wstring(value.name) + L"\t" + SettingToText(Settings, value));
    }
    return ExitOk;
  }
  // Through the store, so the file holds exactly what the registry would.
  std::string error;
  RegFile file;
  if (SaveSettings()) {
    if (RegFileKey* key = FindRegFileKey(NativeRegistry(), ExportedKey)) file.keys.push_back(*key);
  }
  if (file.keys.empty() || !WriteRegistryFile(options.exportFile, file, error)) {
    std::fprintf(stderr, "sorvel: cannot write %s: %s\n", options.exportFile.c_str(),
                 error.empty() ? "store failed" : error.c_str());
    return ExitNotFound;
  }
  return ExitOk;
}
