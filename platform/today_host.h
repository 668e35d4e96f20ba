#pragma once
// The Today screen's item protocol, as the item and our host stand-in use it.
#include "platform/win_types.h"

#ifdef _WIN32

// Messages from the host to the item.
constexpr UINT WM_TODAYCUSTOM_QUERYREFRESHCACHE = 1267;  // wParam: TODAYLISTITEM*
constexpr UINT WM_TODAYCUSTOM_RECEIVEDSELECTION = 1268;
constexpr UINT WM_TODAYCUSTOM_LOSTSELECTION = 1269;
constexpr UINT WM_TODAYCUSTOM_USERNAVIGATION = 1270;     // wParam: virtual key
constexpr UINT WM_TODAYCUSTOM_ACTION = 1271;

// Messages from the item to the host.
constexpr UINT TODAYM_GETCOLOR = 1124;       // wParam: a TODAYCOLOR_* index; result a COLORREF
constexpr UINT TODAYM_DRAWWATERMARK = 1125;  // lParam: TODAYDRAWWATERMARKINFO*

constexpr WPARAM TODAYCOLOR_HIGHLIGHT = 0x10000022;

// Sent by other programs after writing a new place into the settings key.
constexpr UINT SORVEL_WM_RELOADLOCATION = 0x8002;

// The host's record of one item; the item reads and sets only cyp.
struct TODAYLISTITEM {
  wchar_t szName[32];
  DWORD dwOrder;
  DWORD cyp;  // the item's height in pixels
  BOOL fEnabled;
  BOOL fOptions;
  DWORD grflags;
  wchar_t szDLLPath[MAX_PATH];
  HINSTANCE hinstDLL;
  HWND hwndCustom;
};

// What the item asks the host to draw its background into.
struct TODAYDRAWWATERMARKINFO {
  HDC hdc;
  RECT rc;  // in hwnd's client coordinates
  HWND hwnd;
};

// The export at ordinal 240.
using InitializeCustomItemFn = HWND (*)(TODAYLISTITEM* item, HWND parent);
constexpr int InitializeCustomItemOrdinal = 240;
// The export at ordinal 241: the procedure of the options dialog 500.
constexpr int CustomItemOptionsOrdinal = 241;

#endif
