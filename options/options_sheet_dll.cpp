// The options export (ordinal 241): dialog 500 runs the five-page sheet and
// saves what its pages applied.
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include "item/device_adaptation.h"
#include "item/gdi_paint.h"
#include "options/options_dll.h"
#include "item/item_state.h"
#include "platform/ce_shell.h"
#include "resources/resource_ids.h"
#include "settings/settings.h"
#include "settings/settings_store.h"

int SheetApplied = 0;

namespace {

struct SheetPage {
  int templateId;
  const wchar_t* title;
  const OptionsPage* page;
};
const SheetPage Pages[] = {
    {IDD_PAGE_BASIC, L"基本", &BasicPage},
    {IDD_PAGE_LUNAR, L"旧暦", &LunarPage},
    {IDD_PAGE_DISPLAY, L"表示", &DisplayPage},
    {IDD_PAGE_COLOUR, L"色", &ColourPage},
    {IDD_PAGE_REKICHU, L"暦注", &RekichuPage},
};
constexpr int PageCount = sizeof Pages / sizeof Pages[0];

// The device's sheet is maximised (0x2000); on the desktop that bit makes a
// wizard, whose pages never apply. No Apply button: applying mid-sheet would
// make 戻す restore the applied colours.
constexpr DWORD SheetFlags = PSH_USECALLBACK | PSH_NOAPPLYNOW;

constexpr int VersionLineId = 0x3FFF;

// With nothing stored the item shows the defaults adapted to the device: the
// sheet starts from the same, so that a plain OK stores what the user sees.
void AdaptToTodayScreen() {
  const int scale = ScreenScaleFor(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  FontDesc font{};
  int height = 0;
  // A fresh context of the Today screen holds the font the item's starts with.
  if (!WindowStartFont(FindWindowW(L"DesktopExplorerWindow", nullptr), font, height)) return;
  AdaptSettingsToDevice(font, height, Settings.HostHighlightColor, scale);
}

// The device shows the version text as the sheet's title above the tabs;
// the desktop has no such title, so it becomes a line there.
void AddVersionLine(HWND sheet) {
  wchar_t text[260] = {};
  if (LoadStringW(LibraryInstance(), IDS_VERSION, text, 260) <= 0) return;
  HFONT font = reinterpret_cast<HFONT>(SendMessageW(sheet, WM_GETFONT, 0, 0));
  HDC dc = GetDC(sheet);
  HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  if (old) SelectObject(dc, old);
  ReleaseDC(sheet, dc);
  const int lineHeight = static_cast<int>(tm.tmHeight) + 4;

  for (HWND child = GetWindow(sheet, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(HWND_DESKTOP, sheet, reinterpret_cast<POINT*>(&r), 2);
    SetWindowPos(child, nullptr, r.left, r.top + lineHeight, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  RECT frame{};
  GetWindowRect(sheet, &frame);
  SetWindowPos(sheet, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top + lineHeight,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  HWND tab = reinterpret_cast<HWND>(SendMessageW(sheet, PSM_GETTABCONTROL, 0, 0));
  RECT tabRect{};
  if (tab) {
    GetWindowRect(tab, &tabRect);
    MapWindowPoints(HWND_DESKTOP, sheet, reinterpret_cast<POINT*>(&tabRect), 2);
  }
  RECT client{};
  GetClientRect(sheet, &client);
  HWND line = CreateWindowExW(0, L"Static", text, WS_CHILD | WS_VISIBLE | SS_LEFT, tabRect.left, 2,
                              client.right - 2 * tabRect.left, static_cast<int>(tm.tmHeight), sheet,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(VersionLineId)),
                              LibraryInstance(), nullptr);
  if (line && font) SendMessageW(line, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

INT_PTR RunSheet(HWND owner) {
  HPROPSHEETPAGE pages[PageCount] = {};
  for (int i = 0; i < PageCount; ++i) {
    PROPSHEETPAGEW page{};
    page.dwSize = sizeof page;
    page.dwFlags = PSP_USETITLE;
    page.hInstance = LibraryInstance();
    page.pszTemplate = MAKEINTRESOURCEW(Pages[i].templateId);
    page.pszTitle = Pages[i].title;
    page.pfnDlgProc = OptionsPageDlgProc;
    page.lParam = reinterpret_cast<LPARAM>(Pages[i].page);
    pages[i] = CreatePropertySheetPageW(&page);
    if (!pages[i]) {
      for (int j = 0; j < i; ++j) DestroyPropertySheetPage(pages[j]);
      return -1;
    }
  }
  PROPSHEETHEADERW header{};
  header.dwSize = sizeof header;
  header.dwFlags = SheetFlags;
  header.hwndParent = owner;
  header.hInstance = LibraryInstance();
  header.pszCaption = L"sorvelSetting";
  header.nPages = PageCount;
  header.nStartPage = 0;
  header.phpage = pages;
  header.pfnCallback = PropSheetCallback;
  return PropertySheetW(&header);
}

}  // namespace

int CALLBACK PropSheetCallback(HWND sheet, UINT message, LPARAM /*lParam*/) {
  if (message != PSCB_INITIALIZED) return 0;
  SHMENUBARINFO bar{};
  bar.cbSize = sizeof bar;
  bar.hwndParent = sheet;
  bar.dwFlags = SHCMBF_EMPTYBAR;
  bar.hInstRes = LibraryInstance();
  SHCreateMenuBar(&bar);
  AddVersionLine(sheet);
  return 0;
}

extern "C" INT_PTR CALLBACK CustomItemOptionsDlgProc(HWND dialog, UINT message, WPARAM wParam,
                                                     LPARAM /*lParam*/) {
  switch (message) {
    case WM_INITDIALOG: {
      if (LoadSettings(Settings) == 0) AdaptToTodayScreen();
      SHINITDLGINFO init{SHIDIM_FLAGS, dialog,
                         SHIDIF_DONEBUTTON | SHIDIF_SIZEDLG | SHIDIF_SIPDOWN | SHIDIF_EMPTYMENU};
      SHInitDialog(&init);
      // No thread-wide switch of the input method: the era name and the data
      // folder take kanji; each page keeps it off its number boxes.
      INITCOMMONCONTROLSEX controls{sizeof controls, ICC_UPDOWN_CLASS | ICC_TAB_CLASSES};
      InitCommonControlsEx(&controls);
      SettingsDeleted = 0;
      SheetApplied = 0;
      const INT_PTR result = RunSheet(dialog);
      // Writing back what was loaded would not be a no-op: a value of another
      // type or a longer text comes back as the default or cut.
      if (SheetApplied && !SettingsDeleted) SaveSettings(Settings);
      EndDialog(dialog, result > 0 ? IDOK : IDCANCEL);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
        case IDCANCEL:
        case IDM_PICKER_CANCEL:
        case IDM_PICKER_OK:
          EndDialog(dialog, LOWORD(wParam));
          return TRUE;
        default:
          return FALSE;
      }
    default:
      return FALSE;
  }
}
