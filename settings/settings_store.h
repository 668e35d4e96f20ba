#pragma once
#include <cstdint>

#include "settings/settings.h"

// The registry store of a settings block under HKEY_CURRENT_USER
// "\Software\quarle\sorvel". LoadSettings reads every stored value into
// block, LoadLocation only Lat, Lng and Altitude. Both give 1 when the key
// holds at least one stored setting (then read); 0 when it is missing or holds
// none (only HWND, say): a first run. They create no key.
int LoadSettings(SettingsBlock& block);
int LoadLocation(SettingsBlock& block);
int SaveSettings(const SettingsBlock& block);
int DeleteSettings();
// Writes the handle's low 32 bits as lower-case hexadecimal to the value HWND.
int PublishWindowHandle(std::uintptr_t windowHandle);

// The key under HKEY_CURRENT_USER, with its leading backslash.
extern const wchar_t SettingsKeyPath[];
