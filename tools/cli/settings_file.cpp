/*
 * Loads an exported registry file into the in-process registry, then fills Settings from it.
 * Returns 1, or 0 with error set.
 */
#include "tools/cli/settings_file.h"

#include <utility>

#include "item/item_state.h"
#include "settings/registry_key.h"
#include "settings/registry_native.h"
#include "settings/settings_store.h"
#include "tools/cli/input_file.h"

int ReadSettingsExport(const std::string& path, std::string& error) {
  if (path == "-") {
    std::string bytes;
    RegFile file;
    if (ReadInput(path, bytes) != ReadFileResult::Ok) {
      error = "read error";
      return 0;
    }
    // Parsed into a local first, so a failed parse leaves the registry untouched.
    if (!ReadRegFile(bytes, file, error)) return 0;
    NativeRegistry() = std::move(file);
  } else if (!LoadRegistryFile(path, error)) {
    return 0;
  }
  RegistryKey key;
  // Opened only to prove the key exists before Settings is overwritten.
  if (!RegistryOpenKey(SettingsKeyPath, key)) {
    error = "no key [HKEY_CURRENT_USER\\Software\\quarle\\sorvel] in the file";
    return 0;
  }
  RegistryCloseKey(key);
  LoadSettings(Settings);
  return 1;
}
