// sorvel.dll's entry points and the item window's procedure.
#include <cstdint>

#include "item/gdi_paint.h"
#include "item/device_adaptation.h"
#include "item/item_creation.h"
#include "item/item_state.h"
#include "item/location_reload.h"
#include "item/paint_item.h"
#include "item/refresh_item.h"
#include "item/tap_item.h"
#include "platform/ce_shell.h"
#include "platform/today_host.h"
#include "settings/settings.h"
#include "settings/settings_store.h"

namespace {

const wchar_t kClassName[] = L"SorvelClass";
// Set in DllMain before the class is registered; registering, creating the window and
// unregistering must all use the same instance.
HINSTANCE ModuleInstance = nullptr;

LRESULT CALLBACK ItemWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

void RegisterItemClass() {
  WNDCLASSW wc{};
  wc.style = 0;
  wc.lpfnWndProc = ItemWndProc;
  wc.hInstance = ModuleInstance;
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = kClassName;
  RegisterClassW(&wc);
}

// context is the parent window, handed through PaintInput as a plain pointer so that the painting
// code needs no window type. The message is sent synchronously, so the answer is the host's colour
// at the time of asking.
COLORREF AskHostHighlight(void* context) {
  HWND parent = static_cast<HWND>(context);
  return static_cast<COLORREF>(SendMessageW(parent, TODAYM_GETCOLOR, TODAYCOLOR_HIGHLIGHT, 0));
}

// Without a device context for the window the default settings stay unadapted.
void AdaptToDevice(HWND hwnd, int scale) {
  FontDesc font;
  int height = 0;
  if (!WindowStartFont(hwnd, font, height)) return;
  AdaptSettingsToDevice(font, height, AskHostHighlight(GetParent(hwnd)), scale);
}

void OnCreate(HWND hwnd) {
  int scale = ScreenScaleFor(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  ImmEnableIME(FALSE);
  // Kept aside because LoadSettings works directly on Settings: after a failed load the defaults
  // are put back whole before they are adapted to the device.
  SettingsBlock defaults = Settings;
  if (LoadSettings(Settings) == 0) {
    Settings = defaults;
    AdaptToDevice(hwnd, scale);
  }
  PublishWindowHandle(reinterpret_cast<std::uintptr_t>(hwnd));
  SYSTEMTIME now{};
  GetLocalTime(&now);
  // Must come after loading or adapting, since it computes the item height from the text sizes and
  // reads the event files from the data folder in Settings.
  FinishItemCreation(scale, now);
}

// Shared by WM_PAINT and WM_PRINTCLIENT, which differ only in where the device context comes from.
// The whole list is composed before anything is drawn, and it is measured on the same context that
// then receives it.
void PaintOnto(HWND hwnd, HDC dc) {
  GetLocalTime(&TheItem.LocalNow);
  RECT client{};
  GetClientRect(hwnd, &client);
  HWND parent = GetParent(hwnd);
  RECT parentClient{};
  if (parent) GetClientRect(parent, &parentClient);
  // Without a parent, the item's own right edge stands in for the parent's.
  PaintInput input{client, parent ? static_cast<int>(parentClient.right) : static_cast<int>(client.right),
                   TheItem.LocalNow, CurrentFontDesc(dc), AskHostHighlight, parent};
  PaintList list;
  PaintItem(input, GdiMeasurer(dc), list);
  ExecutePaintList(dc, list);
}

void OnPaint(HWND hwnd) {
  PAINTSTRUCT ps;
  // BeginPaint also validates the update region; without it Windows would keep sending WM_PAINT.
  HDC dc = BeginPaint(hwnd, &ps);
  if (dc) PaintOnto(hwnd, dc);
  EndPaint(hwnd, &ps);
}

void OnMove(HWND hwnd) {
  HWND parent = GetParent(hwnd);
  RECT parentRect{}, own{};
  if (parent && GetWindowRect(parent, &parentRect) && GetWindowRect(hwnd, &own)) {
    LONG parentWidth = parentRect.right - parentRect.left;
    // Only a differing width leads to a move. Once the item is as wide as its parent, a further
    // WM_MOVE just redraws, so the handler does not keep triggering itself.
    if (parentWidth != own.right - own.left) {
      // MoveWindow takes the parent's client coordinates, not the screen's.
      MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&own), 2);
      // No repaint is asked for here, because the RedrawWindow below runs in either case.
      MoveWindow(hwnd, own.left, own.top, parentWidth, own.bottom - own.top, FALSE);
    }
  }
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// The host draws its own background into the item's rectangle; returning 1 tells Windows that the
// erasing is done, so the class's white brush is not used.
LRESULT OnEraseBackground(HWND hwnd, HDC dc) {
  TODAYDRAWWATERMARKINFO info{};
  info.hdc = dc;
  GetClientRect(hwnd, &info.rc);
  info.hwnd = hwnd;
  SendMessageW(GetParent(hwnd), TODAYM_DRAWWATERMARK, 0, reinterpret_cast<LPARAM>(&info));
  return 1;
}

// The host's record is written only when the height changed, and 1 is returned only then; a
// repaint alone is requested through InvalidateRect and still answers 0.
LRESULT OnQueryRefresh(HWND hwnd, TODAYLISTITEM* item) {
  if (!item) return 0;
  SYSTEMTIME now{};
  GetLocalTime(&now);
  int cyp = static_cast<int>(item->cyp);
  RefreshResult result = RefreshItem(now, cyp);
  if (result.invalidate) InvalidateRect(hwnd, nullptr, TRUE);
  if (!result.heightChanged) return 0;
  item->cyp = static_cast<DWORD>(cyp);
  return 1;
}

LRESULT OnUserNavigation(WPARAM key) { return (key == VK_UP || key == VK_DOWN) ? 0 : 1; }

void OnAction() {
  // A writable array, not a literal: CreateProcessW may modify the command line it is given.
  wchar_t commandLine[] = L"cplmain.cpl 16";
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (CreateProcessW(L"ctlpnl.exe", commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                     &si, &pi)) {
    // Closing the handles does not end the started program; it only releases references that
    // nothing here waits on.
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
  }
}

void OnReloadLocation() {
  // The new place must be in Settings before the reset, which makes the next refresh compute from
  // it.
  LoadLocation(Settings);
  ResetAfterLocationReload();
}

// Cases that break also pass the message on to DefWindowProcW and return its result; those whose
// answer matters to the sender return directly.
LRESULT CALLBACK ItemWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CREATE:
      OnCreate(hwnd);
      break;
    case WM_MOVE:
      OnMove(hwnd);
      break;
    case WM_PAINT:
      OnPaint(hwnd);
      break;
    case WM_PRINTCLIENT:
      PaintOnto(hwnd, reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_ERASEBKGND:
      return OnEraseBackground(hwnd, reinterpret_cast<HDC>(wParam));
    case WM_LBUTTONUP:
      TapItem();
      break;
    case WM_TODAYCUSTOM_QUERYREFRESHCACHE:
      return OnQueryRefresh(hwnd, reinterpret_cast<TODAYLISTITEM*>(wParam));
    case WM_TODAYCUSTOM_RECEIVEDSELECTION:
      ItemSelected = 1;
      return 1;
    case WM_TODAYCUSTOM_LOSTSELECTION:
      ItemSelected = 0;
      break;
    case WM_TODAYCUSTOM_USERNAVIGATION:
      return OnUserNavigation(wParam);
    case WM_TODAYCUSTOM_ACTION:
      OnAction();
      break;
    case SORVEL_WM_RELOADLOCATION:
      OnReloadLocation();
      break;
    default:
      break;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace

extern "C" HWND InitializeCustomItem(TODAYLISTITEM* /*item*/, HWND parent) {
  // WM_CREATE is handled inside this call, so settings and event files are loaded by the time it
  // returns. The window starts with no size: OnMove fits the width to the parent, and the height
  // is reported through the refresh query.
  HWND hwnd = CreateWindowExW(0, kClassName, L"", WS_CHILD, 0, 0, 0, 0, parent, nullptr,
                              ModuleInstance, nullptr);
  if (hwnd) ShowWindow(hwnd, SW_SHOW);
  return hwnd;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/) {
  switch (reason) {
    case DLL_PROCESS_ATTACH:
      ModuleInstance = instance;
      RegisterItemClass();
      break;
    case DLL_PROCESS_DETACH:
      // Windows does not unregister a DLL's classes when it unloads, and this one would keep
      // pointing at a window procedure that is gone.
      UnregisterClassW(kClassName, ModuleInstance);
      break;
    default:
      break;
  }
  return TRUE;
}
