// sorvel settings [--export FILE.reg].
#include <cstdio>

#include "platform/read_file.h"
#include "platform/write_file.h"
#include "settings/registry_native.h"
#include "item/item_state.h"
#include "settings/setting_values.h"
#include "settings/settings.h"
#include "settings/settings_store.h"
#include "tools/cli/commands.h"
#include "platform/utf8.h"
#include "tools/cli/output_format.h"
#include "tools/cli/output_sink.h"

namespace {

const wchar_t* const ExportedKey = L"HKEY_CURRENT_USER\\Software\\quarle\\sorvel";

// The value with its type: a number, or a text (a colour as 0xBBGGRR).
OutputField SettingField(const SettingValue& value) {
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
  if (SaveSettings(Settings)) {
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
