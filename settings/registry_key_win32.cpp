/*
 * Carries the registry-key functions over to the Win32 registry, turning each API status into 1 or
 * 0. A key is opened or created first, its HKEY travels as an integer in RegistryKey, and the
 * value functions cast it back until RegistryCloseKey releases it. The dword and string writers
 * only work out a size and pass on to RegistryWriteRaw.
 */
#include "settings/registry_key.h"

#include <cwchar>
#include <windows.h>

namespace {

// Desktop RegOpenKeyExW/RegCreateKeyExW refuse a subkey that starts with a
// backslash (ERROR_BAD_PATHNAME); the device's registry takes it.
const wchar_t* DesktopSubkey(const wchar_t* path) { return path[0] == L'\\' ? path + 1 : path; }

HKEY Handle(const RegistryKey& key) { return reinterpret_cast<HKEY>(key.handle); }

}  // namespace

int RegistryOpenKey(const wchar_t* path, RegistryKey& key) {
  // Opened into a local, so key keeps its old handle when the call fails.
  HKEY h = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, DesktopSubkey(path), 0, KEY_ALL_ACCESS, &h) != ERROR_SUCCESS) {
    return 0;
  }
  key.handle = reinterpret_cast<std::uintptr_t>(h);
  return 1;
}

int RegistryCreateKey(const wchar_t* path, RegistryKey& key) {
  HKEY h = nullptr;
  DWORD disposition = 0;
  // The API takes the class name as a non-const pointer, so a literal cannot be passed directly.
  wchar_t emptyClass[] = L"";
  if (RegCreateKeyExW(HKEY_CURRENT_USER, DesktopSubkey(path), 0, emptyClass,
                      REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &h,
                      &disposition) != ERROR_SUCCESS) {
    return 0;
  }
  key.handle = reinterpret_cast<std::uintptr_t>(h);
  return 1;
}

void RegistryCloseKey(RegistryKey& key) {
  // Zeroing the handle afterwards makes a second close do nothing.
  if (key.handle != 0) RegCloseKey(Handle(key));
  key.handle = 0;
}

int RegistryDeleteKey(const wchar_t* path) {
  // RegDeleteKeyW refuses a key that still has subkeys, which gives 0 here.
  return RegDeleteKeyW(HKEY_CURRENT_USER, DesktopSubkey(path)) == ERROR_SUCCESS ? 1 : 0;
}

int RegistryQueryValue(const RegistryKey& key, const wchar_t* name, DWORD& type, DWORD& size) {
  DWORD t = 0;
  DWORD s = 0;
  // A null data pointer asks for the type and size alone.
  if (RegQueryValueExW(Handle(key), name, nullptr, &t, nullptr, &s) != ERROR_SUCCESS) return 0;
  type = t;
  size = s;
  return 1;
}

int RegistryReadValue(const RegistryKey& key, const wchar_t* name, DWORD& type, void* buffer,
                      DWORD capacity, DWORD& size) {
  DWORD t = 0;
  // Goes in as the buffer's capacity and comes back as the data size; data that does not fit fails
  // the call.
  DWORD s = capacity;
  if (RegQueryValueExW(Handle(key), name, nullptr, &t, static_cast<BYTE*>(buffer), &s) !=
      ERROR_SUCCESS) {
    return 0;
  }
  type = t;
  size = s;
  return 1;
}

int RegistryWriteDword(const RegistryKey& key, const wchar_t* name, DWORD value) {
  return RegistryWriteRaw(key, name, REG_DWORD, &value, sizeof value);
}

int RegistryWriteString(const RegistryKey& key, const wchar_t* name, const wchar_t* text) {
  // In bytes, with the NUL: "ab" gives (2 + 1) * 2 = 6.
  const DWORD size = static_cast<DWORD>((std::wcslen(text) + 1) * sizeof(wchar_t));
  return RegistryWriteRaw(key, name, REG_SZ, text, size);
}

int RegistryWriteRaw(const RegistryKey& key, const wchar_t* name, DWORD type, const void* data,
                     DWORD size) {
  return RegSetValueExW(Handle(key), name, 0, type, static_cast<const BYTE*>(data), size) ==
                 ERROR_SUCCESS
             ? 1
             : 0;
}

int RegistryDeleteValue(const RegistryKey& key, const wchar_t* name) {
  return RegDeleteValueW(Handle(key), name) == ERROR_SUCCESS ? 1 : 0;
}
