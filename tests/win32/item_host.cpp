/*
 * Runs the item of sorvel.dll inside a window that plays its host, and lets tests drive and
 * inspect it. OpenItemHost comes first, as it loads the library and has it create the item;
 * RefreshAndLayout then asks the item for its height and applies it, and CloseItemHost takes
 * everything down. In between, the host window answers with fixed colours and keeps the last
 * background request in two globals. The settings functions work on the current user's registry
 * key.
 */
#include "item_host.h"

#include <winternl.h>

TODAYDRAWWATERMARKINFO LastWatermark{};
WPARAM LastWatermarkWParam = 0;

namespace {

const wchar_t kSettingsKey[] = L"Software\\quarle\\sorvel";
const wchar_t kHostClass[] = L"DesktopExplorerWindow";

LRESULT CALLBACK TestHostProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case TODAYM_GETCOLOR:
      return wParam == TODAYCOLOR_HIGHLIGHT ? TestHighlight : RGB(255, 255, 255);
    case TODAYM_DRAWWATERMARK: {
      auto* info = reinterpret_cast<TODAYDRAWWATERMARKINFO*>(lParam);
      // Copied because the pointer belongs to the sender and need not outlive the message.
      LastWatermark = *info;
      LastWatermarkWParam = wParam;
      HBRUSH brush = CreateSolidBrush(TestWatermark);
      FillRect(info->hdc, &info->rc, brush);
      // Deleting the brush on each request keeps repeated paints from raising the count that
      // GdiObjectCount reports.
      DeleteObject(brush);
      return 1;
    }
    default:
      return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

}  // namespace

void DeleteSettingsKey() { RegDeleteTreeW(HKEY_CURRENT_USER, kSettingsKey); }

void WriteSettingDword(const wchar_t* name, DWORD value) {
  HKEY key;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                      nullptr) != ERROR_SUCCESS)
    return;
  RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
  RegCloseKey(key);
}

std::wstring ReadSettingString(const wchar_t* name) {
  wchar_t buffer[64] = {};
  // The size is in bytes and one character short of the buffer, 126 of 128, so the last character
  // stays zero. A longer string makes the read fail and gives an empty result.
  DWORD size = sizeof buffer - sizeof(wchar_t);
  if (RegGetValueW(HKEY_CURRENT_USER, kSettingsKey, name, RRF_RT_REG_SZ, nullptr, buffer, &size) !=
      ERROR_SUCCESS)
    return L"";
  return buffer;
}

// After a failure the handles obtained so far stay in host, and CloseItemHost can release them
// because it skips null ones.
bool OpenItemHost(ItemHost& host, int x, int y, int width, int height) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = TestHostProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = kHostClass;
  RegisterClassW(&wc);  // already registered by an earlier test is fine

  host.dll = LoadLibraryW(L"sorvel.dll");
  if (!host.dll) return false;
  auto init = reinterpret_cast<InitializeCustomItemFn>(reinterpret_cast<void*>(
      GetProcAddress(host.dll, MAKEINTRESOURCEA(InitializeCustomItemOrdinal))));
  if (!init) return false;
  host.window = CreateWindowExW(0, kHostClass, L"", WS_POPUP | WS_VISIBLE, x, y, width, height,
                                nullptr, nullptr, wc.hInstance, nullptr);
  if (!host.window) return false;
  host.record = TODAYLISTITEM{};
  host.record.tlit = tlitCustom;
  host.record.fEnabled = TRUE;
  host.record.hinstDLL = host.dll;
  // The library gets the address of the host's own record, the same one RefreshAndLayout sends
  // later, so host must stay where it is while the item lives.
  host.item = init(&host.record, host.window);
  host.record.hwndCustom = host.item;
  return host.item != nullptr;
}

void CloseItemHost(ItemHost& host) {
  // The window goes before the library, because destroying it also destroys its child windows,
  // whose procedures may be code in that library.
  if (host.window) DestroyWindow(host.window);
  if (host.dll) FreeLibrary(host.dll);
  host = ItemHost{};
  PumpMessages();
}

void PumpMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

LRESULT RefreshAndLayout(ItemHost& host) {
  LRESULT changed = SendMessageW(host.item, WM_TODAYCUSTOM_QUERYREFRESHCACHE,
                                 reinterpret_cast<WPARAM>(&host.record), 0);
  if (changed) {
    RECT client{};
    GetClientRect(host.window, &client);
    // The item takes the host's full client width and the height in the record's cyp. When the
    // query answers 0 it keeps its size.
    SetWindowPos(host.item, nullptr, 0, 0, static_cast<int>(client.right),
                 static_cast<int>(host.record.cyp), SWP_NOZORDER | SWP_NOACTIVATE);
  }
  return changed;
}

DibPixels CaptureItem(HWND item) {
  DibPixels out;
  CaptureClientPrint(item, out);
  return out;
}

unsigned GdiObjectCount() {
  DWORD reported = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  if (reported > 0) return reported;
  // Wine answers 0 there, but keeps the GDI handle table where Windows does
  // (the PEB's GdiSharedHandleTable, 24-byte entries, the type at byte 14).
  constexpr size_t TableOffset = 0xF8, EntrySize = 24, TypeOffset = 14, Entries = 65536;
  PROCESS_BASIC_INFORMATION info{};
  if (NtQueryInformationProcess(GetCurrentProcess(), ProcessBasicInformation, &info, sizeof info,
                                nullptr) != 0)
    return 0;
  const auto* peb = reinterpret_cast<const unsigned char*>(info.PebBaseAddress);
  // This offset belongs to the 64-bit layout of the block, so the fallback holds only in a 64-bit
  // process.
  const unsigned char* table = *reinterpret_cast<const unsigned char* const*>(peb + TableOffset);
  if (!table) return 0;
  unsigned live = 0;
  // A type byte of zero marks a free slot. Entry 2, for instance, is judged by the byte at 2 * 24
  // + 14 = 62.
  for (size_t i = 0; i < Entries; ++i)
    if (table[i * EntrySize + TypeOffset] != 0) ++live;
  return live;
}
