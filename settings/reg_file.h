#pragma once
// Registry export files (.reg): "Windows Registry Editor Version 5.00"
// (UTF-16LE with BOM, or UTF-8) and "REGEDIT4".
#include <string>
#include <vector>

#include "platform/win_types.h"

struct RegFileValue {
  std::wstring name;  // empty for the key's default value (@)
  DWORD type;
  std::string data;  // the registry's bytes: REG_SZ as UTF-16LE with its NUL
};

struct RegFileKey {
  std::wstring path;  // with its root, "HKEY_CURRENT_USER\Software\..."
  std::vector<RegFileValue> values;
};

struct RegFile {
  std::vector<RegFileKey> keys;
};

// Parses the file's bytes into file (replacing its content). Sections and
// values merge as the registry would (names without regard to case, the last
// value of a name wins); deletions ([-key], "name"=-) and malformed lines are
// skipped. 0 and error set when the bytes are not a registry export.
int ReadRegFile(const std::string& bytes, RegFile& file, std::string& error);

// The 5.00 form in UTF-16LE with BOM, CRLF line ends.
std::string WriteRegFile(const RegFile& file);

// Registry names compare without regard to case.
bool RegistryNamesEqual(const std::wstring& a, const std::wstring& b);
RegFileKey* FindRegFileKey(RegFile& file, const std::wstring& path);
RegFileValue* FindRegFileValue(RegFileKey& key, const std::wstring& name);
