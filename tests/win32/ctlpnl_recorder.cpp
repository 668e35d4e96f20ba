// Stands in for the control panel in the tests: appends the command line it
// was started with to the file named by SORVEL_ACTION_RECORD.
#include <windows.h>

int wmain() {
  wchar_t path[MAX_PATH];
  if (!GetEnvironmentVariableW(L"SORVEL_ACTION_RECORD", path, MAX_PATH)) return 1;
  HANDLE file = CreateFileW(path, FILE_APPEND_DATA, 0, nullptr, OPEN_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  const wchar_t* line = GetCommandLineW();
  DWORD written = 0;
  WriteFile(file, line, static_cast<DWORD>(lstrlenW(line)) * static_cast<DWORD>(sizeof(wchar_t)), &written, nullptr);
  CloseHandle(file);
  return 0;
}
