#pragma once
// The Today screen's item protocol, declared as the host publishes it; the
// item and our host stand-ins use it.
#include "platform/win_types.h"

#include <cstddef>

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

// The kinds of item the host lists; ours is tlitCustom. Four bytes, as in
// the host's record.
enum TODAYLISTITEMTYPE : DWORD {
  tlitOwnerInfo = 0,
  tlitAppointments,
  tlitMail,
  tlitTasks,
  tlitCustom,
  tlitNil,
};

// The host's record of one item, whole, in the host's layout; the item
// reads and sets only cyp.
struct TODAYLISTITEM {
  wchar_t szName[32];
  TODAYLISTITEMTYPE tlit;
  DWORD dwOrder;
  DWORD cyp;  // the item's height in pixels
  BOOL fEnabled;
  BOOL fOptions;
  DWORD grfFlags;
  wchar_t szDLLPath[MAX_PATH];
  HINSTANCE hinstDLL;
  HWND hwndCustom;
  BOOL fSizeOnDraw;
  BYTE* prgbCachedData;
  DWORD cbCachedData;
};
// Byte offsets of the host's 32-bit and 64-bit builds: an item that wrote
// its height anywhere else would never be sized.
static_assert(sizeof(wchar_t) == 2 && MAX_PATH == 260, "the record's text fields");
static_assert(offsetof(TODAYLISTITEM, tlit) == 64, "tlit");
static_assert(offsetof(TODAYLISTITEM, cyp) == 72, "cyp");
static_assert(offsetof(TODAYLISTITEM, szDLLPath) == 88, "szDLLPath");
static_assert(offsetof(TODAYLISTITEM, cbCachedData) == (sizeof(void*) == 8 ? 640 : 624),
              "cbCachedData");
static_assert(sizeof(TODAYLISTITEM) == (sizeof(void*) == 8 ? 648 : 628), "the whole record");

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
