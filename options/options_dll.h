#pragma once
// The options' dialog procedures inside sorvel.dll.
#include <windows.h>

// The export at ordinal 241: the procedure of dialog 500, which runs the sheet.
extern "C" INT_PTR CALLBACK CustomItemOptionsDlgProc(HWND dialog, UINT message, WPARAM wParam,
                                                     LPARAM lParam);
int CALLBACK PropSheetCallback(HWND sheet, UINT message, LPARAM lParam);

INT_PTR CALLBACK BasicPageDlgProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK LunarPageDlgProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK DisplayPageDlgProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
int CALLBACK AddFontFamilyProc(const LOGFONTW* family, const TEXTMETRICW* metrics, DWORD fontType,
                               LPARAM list);
INT_PTR CALLBACK ColourPageDlgProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK RekichuPageDlgProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ColourPickerDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Set by the basic page when the user deleted the stored settings; the sheet
// then saves nothing.
extern int SettingsDeleted;
// Set when a page applied: the sheet was closed with OK. Cancel stores nothing.
extern int SheetApplied;

// sorvel.dll's own instance, for its resources.
HINSTANCE LibraryInstance();
