#pragma once
// What the options tests share: the library loaded as the applet loads it,
// the stored settings read back, and small control reads and writes.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "settings/settings.h"

// sorvel.dll loaded for one test, the settings key removed before and after.
class OptionsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  HMODULE dll = nullptr;
};

// Whether the settings key exists.
bool SettingsKeyExists();
// What the store holds, read over the defaults.
SettingsBlock StoredSettings();
// Writes the whole block into the store, as the item would have saved it.
void StoreSettings(const SettingsBlock& block);
// Expects every one of the 58 stored values to be the block's.
void ExpectStored(const SettingsBlock& expected);

std::wstring ControlText(HWND dialog, int id);
void SetControlText(HWND dialog, int id, const wchar_t* text);
bool IsChecked(HWND dialog, int id);
void SetChecked(HWND dialog, int id, bool checked);  // a click when it differs
int Selected(HWND dialog, int id);                   // the list's selection, -1 for none
