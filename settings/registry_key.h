#pragma once
// A small registry-key API under HKEY_CURRENT_USER, over which the settings
// store is written once. The Win32 backend is the real registry; the native
// one an in-memory registry mirrored from and to a registry export file.
#include <cstdint>

#include "platform/win_types.h"

// The registry's value types that the store knows.
constexpr DWORD RegistryTypeString = 1;  // REG_SZ
constexpr DWORD RegistryTypeBinary = 3;  // REG_BINARY
constexpr DWORD RegistryTypeDword = 4;   // REG_DWORD

// An open key; handle 0 means none.
struct RegistryKey {
  std::uintptr_t handle = 0;
};

// path is the subkey under HKEY_CURRENT_USER, written with its leading
// backslash ("\Software\..."). All functions return 1 on success, else 0.
int RegistryOpenKey(const wchar_t* path, RegistryKey& key);
// Creates the key (and any missing parents) or opens it if it exists.
int RegistryCreateKey(const wchar_t* path, RegistryKey& key);
void RegistryCloseKey(RegistryKey& key);
// Deletes the key; it need not be open.
int RegistryDeleteKey(const wchar_t* path);

// The value's type and its data size in bytes.
int RegistryQueryValue(const RegistryKey& key, const wchar_t* name, DWORD& type, DWORD& size);
// Reads the data into buffer (capacity bytes); size gets the data size.
// Fails when the data does not fit (the buffer's content is then undefined).
int RegistryReadValue(const RegistryKey& key, const wchar_t* name, DWORD& type, void* buffer,
                      DWORD capacity, DWORD& size);

int RegistryWriteDword(const RegistryKey& key, const wchar_t* name, DWORD value);
// REG_SZ: UTF-16 text and its terminating NUL.
int RegistryWriteString(const RegistryKey& key, const wchar_t* name, const wchar_t* text);
// Any type, the data as given (what another program might have stored).
int RegistryWriteRaw(const RegistryKey& key, const wchar_t* name, DWORD type, const void* data,
                     DWORD size);
int RegistryDeleteValue(const RegistryKey& key, const wchar_t* name);
