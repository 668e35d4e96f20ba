/*
 * Moves a settings block to and from the registry, driven by the SettingValues table: load, save
 * and delete walk the same rows, and a row's kind picks the conversion. On load, ReadRaw checks
 * the type, ReadText and ReadNumber decode the bytes, and ReadSetting converts and clamps. A value
 * that cannot be read leaves its field as the caller passed it, apart from the clamp, so the block
 * must be filled before loading. Each public call opens and closes the key itself.
 */
#include "settings/settings_store.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "platform/format_text.h"
#include "platform/utf16.h"
#include "settings/registry_key.h"
#include "settings/setting_values.h"
#include "settings/settings.h"
#include "platform/read_double.h"

const wchar_t SettingsKeyPath[] = L"\\Software\\quarle\\sorvel";

namespace {

const wchar_t* const WindowHandleValue = L"HWND";
// Coordinates are read as texts of at most this many characters.
constexpr std::size_t CoordinateTextSize = 260;

// The value's bytes if it exists and has the wanted type.
bool ReadRaw(const RegistryKey& key, const wchar_t* name, DWORD wantedType,
             std::vector<unsigned char>& data) {
  // Asks for type and size first, then reads into a buffer of that size. The type is tested again
  // after the read because another process may replace the value between the two calls.
  DWORD type = 0;
  DWORD size = 0;
  if (!RegistryQueryValue(key, name, type, size) || type != wantedType) return false;
  // An empty value still gets one byte, so data() points at real storage; the resize below brings
  // the length back to what was read.
  data.assign(size == 0 ? 1 : size, 0);
  DWORD got = 0;
  if (!RegistryReadValue(key, name, type, data.data(), size, got) || type != wantedType) {
    return false;
  }
  data.resize(got);
  return true;
}

// A REG_SZ's text up to its first NUL, at most room - 1 units, never ending
// in half a surrogate pair.
bool ReadText(const RegistryKey& key, const wchar_t* name, std::size_t room, std::wstring& text) {
  std::vector<unsigned char> data;
  if (!ReadRaw(key, name, RegistryTypeString, data)) return false;
  std::vector<std::uint16_t> units;
  // Units are little-endian byte pairs: 0x42, 0x30 gives 0x3042. An odd last byte is dropped, and
  // a text stored without its NUL ends with the data.
  for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
    const auto u = static_cast<std::uint16_t>(data[i] | (data[i + 1] << 8));
    if (u == 0) break;
    units.push_back(u);
  }
  // room counts the terminator and must be at least 1, since room - 1 is unsigned. A cut that
  // leaves a high surrogate last drops that too: its other half is gone.
  if (units.size() > room - 1) {
    units.resize(room - 1);
    if (!units.empty() && units.back() >= 0xD800 && units.back() < 0xDC00) units.pop_back();
  }
  text = WideFromUtf16(units.data(), units.size());
  return true;
}

bool ReadNumber(const RegistryKey& key, const wchar_t* name, std::uint32_t& value) {
  std::vector<unsigned char> data;
  if (!ReadRaw(key, name, RegistryTypeDword, data) || data.size() != 4) return false;
  value = static_cast<std::uint32_t>(data[0]) | static_cast<std::uint32_t>(data[1]) << 8 |
          static_cast<std::uint32_t>(data[2]) << 16 | static_cast<std::uint32_t>(data[3]) << 24;
  return true;
}

// Copies the bits, so 0xFFFFFFFF becomes -1 without relying on a narrowing conversion; ToDword is
// the inverse.
int ToInt(std::uint32_t v) {
  std::int32_t i = 0;
  std::memcpy(&i, &v, sizeof i);
  return i;
}

std::uint32_t ToDword(int v) {
  std::uint32_t d = 0;
  const std::int32_t i = v;
  std::memcpy(&d, &i, sizeof d);
  return d;
}

// A missing value, or one of the wrong type or size, is no error: the field stays as it was.
void ReadSetting(const RegistryKey& key, const SettingValue& value, SettingsBlock& block) {
  std::uint32_t number = 0;
  std::wstring text;
  switch (value.kind) {
    case SettingKind::Integer:
      if (ReadNumber(key, value.name, number)) *SettingInt(block, value) = ToInt(number);
      break;
    case SettingKind::Colour:
      if (ReadNumber(key, value.name, number)) *SettingColour(block, value) = number;
      break;
    // Stored 0 gives -1 and stored 2 gives 1.
    case SettingKind::YearStyle:
      // Stored as the combo box index; wraps rather than overflowing.
      if (ReadNumber(key, value.name, number)) *SettingInt(block, value) = ToInt(number - 1u);
      break;
    case SettingKind::Text:
      if (ReadText(key, value.name, static_cast<std::size_t>(value.textSize), text)) {
        wchar_t* field = SettingText(block, value);
        // ReadText had textSize as its room, so the text and its terminator fit the field.
        std::wmemcpy(field, text.c_str(), text.size() + 1);
      }
      break;
    case SettingKind::Coordinate:
      if (ReadText(key, value.name, CoordinateTextSize, text)) {
        *SettingDouble(block, value) = ReadDouble(text.c_str(), nullptr);
      }
      break;
  }
  // Runs even when nothing was read, so a field the caller passed out of range is corrected as
  // well.
  ClampSetting(block, value);
}

void WriteSetting(const RegistryKey& key, const SettingValue& value, const SettingsBlock& block) {
  switch (value.kind) {
    case SettingKind::Integer:
      RegistryWriteDword(key, value.name, ToDword(*SettingInt(block, value)));
      break;
    case SettingKind::Colour:
      RegistryWriteDword(key, value.name, *SettingColour(block, value));
      break;
    case SettingKind::YearStyle:
      // The 1 is added after the change to unsigned: -1 becomes 0xFFFFFFFF and wraps to 0, and the
      // largest int cannot overflow.
      RegistryWriteDword(key, value.name, ToDword(*SettingInt(block, value)) + 1u);
      break;
    case SettingKind::Text: {
      // The field may lack its terminator if a caller overran it; never read past it.
      const wchar_t* field = SettingText(block, value);
      const std::size_t size = static_cast<std::size_t>(value.textSize);
      // The search stops at the last element at the latest, so an unterminated field of 260 is
      // saved as its first 259 characters.
      const std::wstring text(field, std::find(field, field + size - 1, L'\0'));
      RegistryWriteString(key, value.name, text.c_str());
      break;
    }
    // Saved with six decimals, 35.68 as "35.680000", so finer digits do not survive a save and
    // load.
    case SettingKind::Coordinate: {
      RegistryWriteString(key, value.name, SettingToText(block, value).c_str());
      break;
    }
  }
}

bool IsLocation(const SettingValue& value) {
  return std::wcscmp(value.name, L"Lat") == 0 || std::wcscmp(value.name, L"Lng") == 0 ||
         std::wcscmp(value.name, L"Altitude") == 0;
}

// Only existence counts: a value of the wrong type makes the key count as stored, though
// ReadSetting will leave its field alone.
bool HoldsAnySetting(const RegistryKey& key) {
  for (const SettingValue& value : SettingValues) {
    DWORD type = 0;
    DWORD size = 0;
    if (RegistryQueryValue(key, value.name, type, size)) return true;
  }
  return false;
}

// The key is not created here: the options' cancel must leave a missing key
// missing, and the item window's handle creates it anyway.
int Load(SettingsBlock& block, bool locationOnly) {
  RegistryKey key;
  if (!RegistryOpenKey(SettingsKeyPath, key)) return 0;
  // The window handle alone is no stored setting: that is still a first run.
  const bool stored = HoldsAnySetting(key);
  // On a first run the block is not touched at all, not even clamped.
  if (stored) {
    for (const SettingValue& value : SettingValues) {
      if (!locationOnly || IsLocation(value)) ReadSetting(key, value, block);
    }
  }
  RegistryCloseKey(key);
  return stored ? 1 : 0;
}

}  // namespace

int LoadSettings(SettingsBlock& block) { return Load(block, false); }

int LoadLocation(SettingsBlock& block) { return Load(block, true); }

int SaveSettings(const SettingsBlock& block) {
  RegistryKey key;
  if (!RegistryCreateKey(SettingsKeyPath, key)) return 0;
  for (const SettingValue& value : SettingValues) WriteSetting(key, value, block);
  RegistryCloseKey(key);
  return 1;
}

// Removes the values, closes the handle, then deletes the key. The result is that of the key's
// deletion alone, which is tried even if the key could not be opened.
int DeleteSettings() {
  RegistryKey key;
  if (RegistryOpenKey(SettingsKeyPath, key)) {
    RegistryDeleteValue(key, WindowHandleValue);
    for (const SettingValue& value : SettingValues) RegistryDeleteValue(key, value.name);
    RegistryCloseKey(key);
  }
  return RegistryDeleteKey(SettingsKeyPath);
}

int PublishWindowHandle(std::uintptr_t windowHandle) {
  RegistryKey key;
  if (!RegistryCreateKey(SettingsKeyPath, key)) return 0;
  // 32 bits make at most 8 hexadecimal digits, so 16 is ample. Windows keeps window handles within
  // 32 significant bits, so the mask loses nothing on 64-bit.
  wchar_t buffer[16];
  FormatInto(buffer, sizeof buffer / sizeof buffer[0], L"%x",
             static_cast<unsigned>(windowHandle & 0xFFFFFFFFu));
  RegistryWriteString(key, WindowHandleValue, buffer);
  RegistryCloseKey(key);
  return 1;
}
