/*
 * Gives each test an empty starting point and the loaded library, and carries settings and control
 * contents in and out. The key is deleted both before and after a test, so nothing passes from one
 * to the next. The store helpers work through the global Settings: StoreSettings puts the defaults
 * back after saving, so that later reads cannot pass on leftovers in memory.
 */
#include "options_support.h"

#include "item/item_state.h"
#include "item_host.h"
#include "settings/setting_values.h"
#include "settings/settings_store.h"

void OptionsTest::SetUp() {
  DeleteSettingsKey();
  dll = LoadLibraryW(L"sorvel.dll");
  ASSERT_NE(nullptr, dll);
}

void OptionsTest::TearDown() {
  if (dll) FreeLibrary(dll);
  DeleteSettingsKey();
}

bool SettingsKeyExists() {
  HKEY key;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\quarle\\sorvel", 0, KEY_READ, &key) != ERROR_SUCCESS)
    return false;
  RegCloseKey(key);
  return true;
}

SettingsBlock StoredSettings() {
  Settings = DefaultSettings();
  LoadSettings(Settings);
  return Settings;
}

void StoreSettings(const SettingsBlock& block) {
  Settings = block;
  SaveSettings(Settings);
  Settings = DefaultSettings();
}

void ExpectStored(const SettingsBlock& expected) {
  const SettingsBlock stored = StoredSettings();
  for (const SettingValue& value : SettingValues) {
    EXPECT_EQ(SettingToText(expected, value), SettingToText(stored, value)) << "value " << value.name;
  }
}

std::wstring ControlText(HWND dialog, int id) {
  wchar_t text[300] = {};
  GetDlgItemTextW(dialog, id, text, 300);
  return text;
}

void SetControlText(HWND dialog, int id, const wchar_t* text) { SetDlgItemTextW(dialog, id, text); }

bool IsChecked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

void SetChecked(HWND dialog, int id, bool checked) {
  // Clicks instead of setting the state, so the dialog is notified as it would be by a user.
  if (IsChecked(dialog, id) != checked) SendDlgItemMessageW(dialog, id, BM_CLICK, 0, 0);
}

int Selected(HWND dialog, int id) {
  return static_cast<int>(SendDlgItemMessageW(dialog, id, CB_GETCURSEL, 0, 0));
}
