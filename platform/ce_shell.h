#pragma once
// Calls that only Windows CE's shell has; the desktop build gets stand-ins.
#include "platform/win_types.h"

#ifdef _WIN32
#include <cstddef>

// Switches the input method of the calling thread on or off.
BOOL ImmEnableIME(BOOL enable);

// Full-screen dialog set-up.
constexpr DWORD SHIDIM_FLAGS = 0x0001;
constexpr DWORD SHIDIF_DONEBUTTON = 0x0001;
constexpr DWORD SHIDIF_SIZEDLG = 0x0002;
constexpr DWORD SHIDIF_SIZEDLGFULLSCREEN = 0x0004;
constexpr DWORD SHIDIF_SIPDOWN = 0x0008;
constexpr DWORD SHIDIF_FULLSCREENNOMENUBAR = 0x0010;
constexpr DWORD SHIDIF_EMPTYMENU = 0x0020;

struct SHINITDLGINFO {
  DWORD dwMask;
  HWND hDlg;
  DWORD dwFlags;
};

// Desktop: SHIDIF_SIZEDLGFULLSCREEN sizes the dialog to the screen; the
// other flags (the done button, the input panel, sizing above it) have no
// desktop meaning and do nothing.
BOOL SHInitDialog(SHINITDLGINFO* info);

// Menu bars.
constexpr DWORD SHCMBF_EMPTYBAR = 0x0001;
constexpr DWORD SHCMBF_HIDDEN = 0x0002;
constexpr DWORD SHCMBF_HIDESIPBUTTON = 0x0004;
constexpr DWORD SHCMBF_COLORBK = 0x0008;
constexpr DWORD SHCMBF_HMENU = 0x0010;

struct SHMENUBARINFO {
  DWORD cbSize;
  HWND hwndParent;
  DWORD dwFlags;
  UINT nToolBarId;
  HINSTANCE hInstRes;
  int nBmpId;
  int cBmpImages;
  HWND hwndMB;
  COLORREF clrBk;
};
#if defined(_WIN64)
static_assert(offsetof(SHMENUBARINFO, hwndParent) == 8 && offsetof(SHMENUBARINFO, hwndMB) == 40 &&
                  sizeof(SHMENUBARINFO) == 56,
              "SHMENUBARINFO's published layout");
#else
static_assert(sizeof(SHMENUBARINFO) == 36, "SHMENUBARINFO's published layout");
#endif

// Desktop: an empty bar does nothing (hwndMB stays 0); otherwise the menu
// nToolBarId of hInstRes becomes the parent's menu, so that its commands
// arrive as WM_COMMAND as on the device, and hwndMB is the window that holds
// it. FALSE when the menu cannot be loaded.
BOOL SHCreateMenuBar(SHMENUBARINFO* info);
// Removes a bar that SHCreateMenuBar made (on the device: destroys its window).
void DestroyMenuBar(HWND bar);
#endif
