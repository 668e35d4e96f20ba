#pragma once
// The options' dialog procedures inside sorvel.dll.
#include <windows.h>

#include "options/page_rows.h"

// The export at ordinal 241: the procedure of dialog 500, which runs the sheet.
extern "C" INT_PTR CALLBACK CustomItemOptionsDlgProc(HWND dialog, UINT message, WPARAM wParam,
                                                     LPARAM lParam);
int CALLBACK PropSheetCallback(HWND sheet, UINT message, LPARAM lParam);

// A page of the sheet: its rows, and what the page does beyond them.
struct OptionsPage {
  const PageRows* rows;
  void (*fill)(HWND page);   // before the rows are filled; may be null
  void (*apply)(HWND page);  // after the rows are applied; may be null
  // The page's other messages (its commands, its labels' colours); may be null.
  INT_PTR (*message)(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
};
extern const OptionsPage BasicPage;
extern const OptionsPage LunarPage;
extern const OptionsPage DisplayPage;
extern const OptionsPage ColourPage;
extern const OptionsPage RekichuPage;

// Every page's procedure; the page comes as its PROPSHEETPAGE's lParam.
INT_PTR CALLBACK OptionsPageDlgProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
int CALLBACK AddFontFamilyProc(const LOGFONTW* family, const TEXTMETRICW* metrics, DWORD fontType,
                               LPARAM list);
INT_PTR CALLBACK ColourPickerDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Set by the basic page when the user deleted the stored settings; the sheet
// then saves nothing.
extern int SettingsDeleted;
// Set when a page applied: the sheet was closed with OK. Cancel stores nothing.
extern int SheetApplied;

// sorvel.dll's own instance, for its resources.
HINSTANCE LibraryInstance();
