#pragma once
#include <cstdint>

// The registry store of Settings under HKEY_CURRENT_USER "\Software\quarle\sorvel".
int LoadSettings();
int LoadLocation();
int SaveSettings();
int DeleteSettings();
// Writes the handle's low 32 bits as lower-case hexadecimal to the value HWND.
int PublishWindowHandle(std::uintptr_t windowHandle);

// The key under HKEY_CURRENT_USER, with its leading backslash.
extern const wchar_t SettingsKeyPath[];
