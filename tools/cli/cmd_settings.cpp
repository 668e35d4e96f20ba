// sorvel settings [--export FILE.reg], and the reader behind --settings.
#include <cstdio>
#include <utility>

#include "platform/read_file.h"
#include "platform/write_file.h"

#include "settings/registry_key.h"
#include "settings/registry_native.h"
#include "settings/setting_values.h"
#include "settings/settings.h"
#include "settings/settings_store.h"
#include "tools/cli/commands.h"
#include "tools/cli/output_format.h"
#include "tools/cli/output_sink.h"

namespace {

const wchar_t* const ExportedKey = L"HKEY_CURRENT_USER\\Software\\quarle\\sorvel";

}  // namespace

int ReadSettingsExport(const std::string& path, std::string& error) {
  if (path == "-") {
    std::string bytes;
    RegFile file;
    const ReadFileResult read = ReadInput(path, bytes);
    if (read != ReadFileResult::Ok) {
      error = ReadFileProblem(read);
      return 0;
    }
    if (!ReadRegFile(bytes, file, error)) return 0;
    NativeRegistry() = std::move(file);
  } else if (!LoadRegistryFile(path, error)) {
    return 0;
  }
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
      PrintRecord({TextField("name", std::wstring(value.name)), TextField("value", SettingToText(Settings, value))});
    }
    return ExitOk;
  }
  // Through the store, so the file holds exactly what the registry would.
  std::string error;
  RegFile file;
  if (SaveSettings()) {
    if (RegFileKey* key = FindRegFileKey(NativeRegistry(), ExportedKey)) file.keys.push_back(*key);
  }
  if (file.keys.empty()) {
    std::fprintf(stderr, "sorvel: cannot write %s: store failed\n", options.exportFile.c_str());
    return ExitNotFound;
  }
  const std::string bytes = WriteRegFile(file);
  // What --settings could not read back is no export.
  if (bytes.size() > FileSizeLimit) {
    std::fprintf(stderr, "sorvel: cannot write %s: the export would be %zu bytes, over the 4 MiB --settings reads\n",
                 options.exportFile.c_str(), bytes.size());
    return ExitNotFound;
  }
  if (options.exportFile == "-") {
    WriteOut(bytes);
  } else if (!WriteWholeFile(options.exportFile, bytes, error)) {
    std::fprintf(stderr, "sorvel: cannot write %s: %s\n", options.exportFile.c_str(), error.c_str());
    return ExitNotFound;
  }
  return ExitOk;
}
