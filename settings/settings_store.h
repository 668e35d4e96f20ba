#pragma once
#include <cstdint>

// The registry store of Settings under HKEY_CURRENT_USER "\Software\quarle\sorvel".
// 1 when the key holds at least one stored setting (then read); 0 when it is
// missing or holds none (only HWND, say): a first run. Creates no key.
int LoadSettings();
int LoadLocation();
int SaveSettings();
int DeleteSettings();
// Writes the handle's low 32 bits as lower-case hexadecimal to the value HWND.
int PublishWindowHandle(std::uintptr_t windowHandle);

// The key under HKEY_CURRENT_USER, with its leading backslash.
extern const wchar_t SettingsKeyPath[];
