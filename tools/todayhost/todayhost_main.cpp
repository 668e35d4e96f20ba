// The stand-in Today screen: one item, sorvel.dll, on a screen-sized window.
//   todayhost.exe                    runs until the window is closed
//   todayhost.exe --snapshot F.png   writes the screen after the first refresh and exits
//   todayhost.exe --options [--shots DIR]  the settings applet: the item's options
#include <windows.h>

#include <cstdio>
#include <string>

#include "host_background.h"
#include "host_selection.h"
#include "options_applet.h"
#include "platform/today_host.h"
#include "snapshot_png.h"

namespace {

constexpr UINT_PTR RefreshTimer = 1;
constexpr UINT RefreshMilliseconds = 2000;

// State shared by the window procedure and the start-up code. The item is handed the address of
// record at creation and again at each refresh, so the record has to stay in place while the item
// lives.
struct Host {
  HWND window = nullptr;
  HWND item = nullptr;
  TODAYLISTITEM record{};
  // The host has a row of its own above the item, where the selection starts.
  HostSelection selection = HostSelection::Above;
  int screenWidth = 0;
  int screenHeight = 0;
};
Host TheHost;

// Asks the item to update its record. Only a non-zero answer leads to a resize and repaint;
// otherwise the window stays as it is.
void RefreshItem() {
  if (!TheHost.item) return;
  if (SendMessageW(TheHost.item, WM_TODAYCUSTOM_QUERYREFRESHCACHE,
                   reinterpret_cast<WPARAM>(&TheHost.record), 0)) {
    SetWindowPos(TheHost.item, nullptr, 0, 0, TheHost.screenWidth,
                 static_cast<int>(TheHost.record.cyp), SWP_NOZORDER | SWP_NOACTIVATE);
    // The host repaints too, since an item that became shorter uncovers background below it.
    InvalidateRect(TheHost.window, nullptr, TRUE);
  }
}

void OnKey(WPARAM key) {
  if (!TheHost.item) return;
  // Escape is handled here and never reaches the item; HostKey decides what happens with the other
  // keys.
  if (key == VK_ESCAPE) {
    DestroyWindow(TheHost.window);
    return;
  }
  TheHost.selection = HostKey(TheHost.item, TheHost.selection, key);
}

// Lets the item show the host's gradient behind its own content. The item's origin is mapped into
// host coordinates first: an item 40 rows down gets the gradient from row 40, not from the top.
// Returns 1 when it painted, 0 when there was no device context to paint in.
LRESULT OnDrawWatermark(const TODAYDRAWWATERMARKINFO* info) {
  if (!info || !info->hdc) return 0;
  POINT origin{0, 0};
  MapWindowPoints(info->hwnd, TheHost.window, &origin, 1);
  PaintHostBackground(info->hdc, info->rc, static_cast<int>(origin.y), TheHost.screenHeight);
  return 1;
}

void OnPaint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  // Only the invalid part is filled. The origin is 0 because the host window starts at the top of
  // the screen.
  PaintHostBackground(dc, ps.rcPaint, 0, TheHost.screenHeight);
  EndPaint(hwnd, &ps);
}

LRESULT CALLBACK HostWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT:
      OnPaint(hwnd);
      return 0;
    case WM_ERASEBKGND:
      // Reports the background as erased, because OnPaint covers the whole invalid area; erasing
      // first would only flicker.
      return 1;
    case WM_TIMER:
      if (wParam == RefreshTimer) RefreshItem();
      return 0;
    case WM_KEYDOWN:
      OnKey(wParam);
      return 0;
    case TODAYM_GETCOLOR:
      return wParam == TODAYCOLOR_HIGHLIGHT ? HostHighlightColour : GetSysColor(COLOR_WINDOWTEXT);
    case TODAYM_DRAWWATERMARK:
      return OnDrawWatermark(reinterpret_cast<const TODAYDRAWWATERMARKINFO*>(lParam));
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

// Loads the DLL, finds its initialiser by ordinal and lets it create the item window as a child of
// parent. The record is filled in before the call, since the initialiser receives it. On success
// the DLL stays loaded, as the item's code runs from it. Returns null on failure, with a message
// if the DLL or the export is missing.
HWND LoadItem(HWND parent, TODAYLISTITEM& record) {
  HMODULE dll = LoadLibraryW(L"sorvel.dll");
  if (!dll) {
    std::fprintf(stderr, "todayhost: cannot load sorvel.dll (error %lu)\n", GetLastError());
    return nullptr;
  }
  auto init = reinterpret_cast<InitializeCustomItemFn>(
      reinterpret_cast<void*>(GetProcAddress(dll, MAKEINTRESOURCEA(InitializeCustomItemOrdinal))));
  if (!init) {
    std::fprintf(stderr, "todayhost: sorvel.dll has no export %d\n", InitializeCustomItemOrdinal);
    return nullptr;
  }
  lstrcpynW(record.szName, L"sorvel", 32);
  record.tlit = tlitCustom;
  record.fEnabled = TRUE;
  record.hinstDLL = dll;
  record.hwndCustom = init(&record, parent);
  return record.hwndCustom;
}

// The host window, screen-sized, with the item loaded and refreshed once.
bool OpenScreen() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSW wc{};
  wc.lpfnWndProc = HostWndProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.lpszClassName = L"DesktopExplorerWindow";
  if (!RegisterClassW(&wc)) return false;

  // Set before the first refresh and paint, which use them for the item's width and the gradient.
  TheHost.screenWidth = GetSystemMetrics(SM_CXSCREEN);
  TheHost.screenHeight = GetSystemMetrics(SM_CYSCREEN);
  TheHost.window = CreateWindowExW(0, wc.lpszClassName, L"Today", WS_POPUP | WS_CLIPCHILDREN, 0, 0,
                                   TheHost.screenWidth, TheHost.screenHeight, nullptr, nullptr,
                                   instance, nullptr);
  if (!TheHost.window) return false;
  TheHost.item = LoadItem(TheHost.window, TheHost.record);
  if (!TheHost.item) return false;
  ShowWindow(TheHost.window, SW_SHOW);
  RefreshItem();
  // UpdateWindow paints at once instead of waiting for the message loop. RunSnapshot relies on
  // this, as it captures the screen without running a loop.
  UpdateWindow(TheHost.window);
  UpdateWindow(TheHost.item);
  return true;
}

// --snapshot: the screen after the first refresh, as a PNG.
int RunSnapshot(const std::wstring& file) {
  if (!OpenScreen()) return 1;
  char path[MAX_PATH * 3];
  // The PNG writer takes a narrow path, so the name is converted to the ANSI code page; a path too
  // long for the buffer ends the run with 1.
  if (!WideCharToMultiByte(CP_ACP, 0, file.c_str(), -1, path, sizeof path, nullptr, nullptr))
    return 1;
  const int ok = WriteWindowPng(TheHost.window, path);
  if (!ok) std::fprintf(stderr, "todayhost: cannot write %ls\n", file.c_str());
  DestroyWindow(TheHost.window);
  return ok ? 0 : 1;
}

// No option: the screen until it is closed, refreshed as a host refreshes.
int RunScreen() {
  if (!OpenScreen()) return 1;
  // OpenScreen has already refreshed once, so the first tick is for the second refresh.
  SetTimer(TheHost.window, RefreshTimer, RefreshMilliseconds, nullptr);
  MSG msg;
  // The loop ends on WM_QUIT, which gives 0, and also on an error, which gives -1.
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::wstring snapshot;
  bool options = false;
  std::wstring shots;
  for (int i = 1; i < argc; ++i) {
    // An option that needs a value but comes last matches no branch, so it ends in the usage
    // message and exit code 2.
    if (std::wstring(argv[i]) == L"--snapshot" && i + 1 < argc) {
      snapshot = argv[++i];
    } else if (std::wstring(argv[i]) == L"--options") {
      options = true;
    } else if (std::wstring(argv[i]) == L"--shots" && i + 1 < argc) {
      shots = argv[++i];
    } else {
      std::fprintf(stderr, "usage: todayhost [--snapshot FILE.png] | --options [--shots DIR]\n");
      return 2;
    }
  }
  // --options wins when --snapshot is given as well. An empty shots string makes the applet run
  // interactively, without the tour.
  if (options) return RunOptionsApplet(shots);
  if (!snapshot.empty()) return RunSnapshot(snapshot);
  return RunScreen();
}
