/*
 * Carries out the device shell's calls with plain Win32 ones; the parent window's handle doubles
 * as the bar's, which is how DestroyMenuBar finds the menu again.
 */
#include "platform/ce_shell.h"

#include <imm.h>

BOOL ImmEnableIME(BOOL enable) {
  // The desktop can only switch the input method off, for thread 0 = this one.
  if (enable) return TRUE;
  return ImmDisableIME(0);
}

BOOL SHInitDialog(SHINITDLGINFO* info) {
  if (!info || !info->hDlg) return FALSE;
  if ((info->dwMask & SHIDIM_FLAGS) && (info->dwFlags & SHIDIF_SIZEDLGFULLSCREEN)) {
    MoveWindow(info->hDlg, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
               FALSE);
  }
  return TRUE;
}

BOOL SHCreateMenuBar(SHMENUBARINFO* info) {
  if (!info || !info->hwndParent) return FALSE;
  // Cleared first, so a failed load or attach also leaves no bar handle.
  info->hwndMB = nullptr;
  if (info->dwFlags & SHCMBF_EMPTYBAR) return TRUE;
  HMENU menu = LoadMenuW(info->hInstRes, MAKEINTRESOURCEW(info->nToolBarId));
  if (!menu) return FALSE;
  if (!SetMenu(info->hwndParent, menu)) {
    // No window owns the menu yet, so nothing else would free it.
    DestroyMenu(menu);
    return FALSE;
  }
  info->hwndMB = info->hwndParent;
  return TRUE;
}

void DestroyMenuBar(HWND bar) {
  if (!bar) return;
  HMENU menu = GetMenu(bar);
  // SetMenu detaches the old menu without destroying it, hence the handle fetched beforehand.
  SetMenu(bar, nullptr);
  if (menu) DestroyMenu(menu);
}
