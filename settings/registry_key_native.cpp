// The native registry: keys and values in memory, in the form of a registry
// export so that the tool can load and save it as one.
#include <cstring>
#include <map>

#include "settings/registry_key.h"
#include "settings/registry_native.h"
#include "platform/utf16.h"

namespace {

RegFile registry;
// Paths rather than pointers: the keys sit in a vector, and adding or erasing one can move the
// others.
std::map<std::uintptr_t, std::wstring> openKeys;  // handle -> full path
// Starts at 1 because handle 0 means no key; numbers are not reused after a close.
std::uintptr_t nextHandle = 1;

// Brings a subkey path to the form stored in the registry: "\Software\X\" and "Software\X" both
// give "HKEY_CURRENT_USER\Software\X".
std::wstring FullPath(const wchar_t* path) {
  std::wstring p = path;
  while (!p.empty() && p.back() == L'\\') p.pop_back();
  // An empty path, or one of backslashes alone, names the root itself.
  if (p.empty()) return L"HKEY_CURRENT_USER";
  return p[0] == L'\\' ? L"HKEY_CURRENT_USER" + p : L"HKEY_CURRENT_USER\\" + p;
}

// Does not check that the key exists; the callers find or add it first. Each call gives a new
// handle, even for a path already open.
int Open(const std::wstring& path, RegistryKey& key) {
  const std::uintptr_t handle = nextHandle++;
  openKeys[handle] = path;
  key.handle = handle;
  return 1;
}

// The key behind an open handle; nullptr once the key is deleted.
RegFileKey* KeyOf(const RegistryKey& key) {
  const auto it = openKeys.find(key.handle);
  return it == openKeys.end() ? nullptr : FindRegFileKey(registry, it->second);
}

// Replaces type and data together when the name exists in any case, keeping the stored spelling
// and position; otherwise the value goes at the end.
int Write(const RegistryKey& key, const wchar_t* name, DWORD type, std::string data) {
  RegFileKey* k = KeyOf(key);
  if (k == nullptr) return 0;
  if (RegFileValue* v = FindRegFileValue(*k, name)) {
    v->type = type;
    v->data = std::move(data);
  } else {
    k->values.push_back({name, type, std::move(data)});
  }
  return 1;
}

}  // namespace

RegFile& NativeRegistry() { return registry; }

int RegistryOpenKey(const wchar_t* path, RegistryKey& key) {
  const std::wstring full = FullPath(path);
  if (FindRegFileKey(registry, full) == nullptr) return 0;
  return Open(full, key);
}

int RegistryCreateKey(const wchar_t* path, RegistryKey& key) {
  const std::wstring full = FullPath(path);
  if (FindRegFileKey(registry, full) == nullptr) registry.keys.push_back({full, {}});
  return Open(full, key);
}

void RegistryCloseKey(RegistryKey& key) {
  // Erasing handle 0 or one already closed finds nothing, so closing twice does no harm.
  openKeys.erase(key.handle);
  key.handle = 0;
}

int RegistryDeleteKey(const wchar_t* path) {
  const std::wstring full = FullPath(path);
  // The trailing backslash limits the match to real subkeys: "...\App2" does not keep "...\App"
  // from being deleted.
  const std::wstring prefix = full + L"\\";
  for (const RegFileKey& k : registry.keys) {
    // As on the desktop: a key with subkeys stays.
    if (k.path.size() > prefix.size() && RegistryNamesEqual(k.path.substr(0, prefix.size()), prefix)) {
      return 0;
    }
  }
  for (auto it = registry.keys.begin(); it != registry.keys.end(); ++it) {
    if (RegistryNamesEqual(it->path, full)) {
      // Handles open on this path stay in openKeys, but KeyOf finds nothing for them until the key
      // is created again.
      registry.keys.erase(it);
      return 1;
    }
  }
  return 0;
}

int RegistryQueryValue(const RegistryKey& key, const wchar_t* name, DWORD& type, DWORD& size) {
  RegFileKey* k = KeyOf(key);
  const RegFileValue* v = k == nullptr ? nullptr : FindRegFileValue(*k, name);
  if (v == nullptr) return 0;
  type = v->type;
  size = static_cast<DWORD>(v->data.size());
  return 1;
}

int RegistryReadValue(const RegistryKey& key, const wchar_t* name, DWORD& type, void* buffer,
                      DWORD capacity, DWORD& size) {
  RegFileKey* k = KeyOf(key);
  const RegFileValue* v = k == nullptr ? nullptr : FindRegFileValue(*k, name);
  // Checked before anything is written, so a failure leaves type, buffer and size alone. Data of
  // exactly capacity bytes still fits.
  if (v == nullptr || v->data.size() > capacity) return 0;
  if (!v->data.empty()) std::memcpy(buffer, v->data.data(), v->data.size());
  type = v->type;
  size = static_cast<DWORD>(v->data.size());
  return 1;
}

int RegistryWriteDword(const RegistryKey& key, const wchar_t* name, DWORD value) {
  std::string data;
  // Lowest byte first, whatever the machine's own order: 0x12345678 is stored as 78 56 34 12, the
  // order in which WriteRegFile puts a dword together again.
  for (int b = 0; b < 4; ++b) data.push_back(static_cast<char>((value >> (8 * b)) & 0xFF));
  return Write(key, name, RegistryTypeDword, std::move(data));
}

int RegistryWriteString(const RegistryKey& key, const wchar_t* name, const wchar_t* text) {
  std::string data = Utf16LeFromWide(text);
  // The data size counts the terminating NUL: "ab" takes 4 + 2 = 6 bytes. PlainString needs those
  // two zero bytes to export the value as quoted text.
  data.append(2, '\0');
  return Write(key, name, RegistryTypeString, std::move(data));
}

int RegistryWriteRaw(const RegistryKey& key, const wchar_t* name, DWORD type, const void* data,
                     DWORD size) {
  // With no bytes to copy, data is not touched and may be null.
  if (size == 0) return Write(key, name, type, std::string());
  return Write(key, name, type, std::string(static_cast<const char*>(data), size));
}

int RegistryDeleteValue(const RegistryKey& key, const wchar_t* name) {
  RegFileKey* k = KeyOf(key);
  if (k == nullptr) return 0;
  for (auto it = k->values.begin(); it != k->values.end(); ++it) {
    if (RegistryNamesEqual(it->name, name)) {
      k->values.erase(it);
      return 1;
    }
  }
  return 0;
}
