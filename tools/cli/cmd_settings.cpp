// sorvel settings [--export FILE.reg].
#include <cstdio>

#include "settings/registry_native.h"
#include "item/item_state.h"
#include "settings/setting_values.h"
#include "settings/settings.h"
#include "settings/settings_store.h"
#include "tools/cli/commands.h"
#include "platform/utf8.h"
#include "tools/cli/output_format.h"

namespace {

// Must name the key SaveSettings fills. If FindRegFileKey finds nothing under it, RunSettings
// reports the export as failed.
const wchar_t* const ExportedKey = L"HKEY_CURRENT_USER\\Software\\quarle\\sorvel";

// The value with its type: a number, or a text (a colour as 0xBBGGRR).
OutputField SettingField(const SettingValue& value) {
  // Made once for every kind: the numeric kinds keep it as their TSV form beside the typed number,
  // the others use it as the value itself.
  const std::wstring text = SettingToText(Settings, value);
  switch (value.kind) {
    case SettingKind::Integer:
    case SettingKind::YearStyle: {
      OutputField field = NumberField("value", *SettingInt(Settings, value));
      field.tsv = Utf8FromWide(text);
      return field;
    }
    case SettingKind::Coordinate:
      return DecimalField("value", *SettingDouble(Settings, value), Utf8FromWide(text));
    case SettingKind::Colour:
    case SettingKind::Text:
      break;
  }
  return TextField("value", text);
}

}  // namespace

int RunSettings(const CliOptions& options, const std::vector<std::string>& args) {
  if (!args.empty()) return UsageError("settings takes no arguments: " + args.front());
  if (options.exportFile.empty()) {
    for (const SettingValue& value : SettingValues) {
      PrintRecord({TextField("name", std::wstring(value.name)), SettingField(value)});
    }
    return ExitOk;
  }
  // Through the store, so the file holds exactly what the registry would.
  std::string error;
  RegFile file;
  // Only a successful save followed by a found key puts anything into file.keys. An empty list is
  // therefore the sign of failure that the tests below rely on. The key is copied, so file no
  // longer depends on the store.
  if (SaveSettings(Settings)) {
    if (RegFileKey* key = FindRegFileKey(NativeRegistry(), ExportedKey)) file.keys.push_back(*key);
  }
  if (options.exportFile == "-" && !file.keys.empty()) {
    const std::string bytes = WriteRegFile(file);
    // Output is buffered, so a full disk may show only at the flush; both calls must succeed
    // before ExitOk. Otherwise control falls through to the message below with error set.
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0) return ExitOk;
    error = "write error";
  }
  // The order matters: without a key, or after a failed write to standard output,
  // WriteRegistryFile is not called. With no key error is still empty, and the message says "store
  // failed".
  if (file.keys.empty() || options.exportFile == "-" || !WriteRegistryFile(options.exportFile, file, error)) {
    std::fprintf(stderr, "sorvel: cannot write %s: %s\n", options.exportFile.c_str(),
                 error.empty() ? "store failed" : error.c_str());
    return ExitNotFound;
  }
  return ExitOk;
}
