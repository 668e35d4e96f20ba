// The one procedure of the sheet's pages: it fills a page's rows from the
// settings (the input method only for text rows), applies them back on
// PSN_APPLY, and hands the page the rest.
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <vector>

#include "item/item_state.h"
#include "options/dialog_controls.h"
#include "options/options_dll.h"
#include "options/page_rows.h"
#include "options/page_values.h"
#include "settings/setting_values.h"
#include "settings/settings.h"

namespace {

// The screen's width when a page with a width row was created.
int PageScreenWidth = 0;

// Copies one setting into its control. A spinner's upper end may depend on PageScreenWidth, so
// Fill sets that before it calls here.
void FillRow(HWND page, const PageRow& row, const SettingValue& value) {
  const SettingsBlock& s = Settings;
  const int id = row.controlId;
  switch (row.control) {
    case RowControl::Check:
      SetCheck(page, id, *SettingInt(s, value));
      break;
    case RowControl::Spinner:
      SeedSpinner(page, id, RowLow(value), RowHigh(row, value, PageScreenWidth), *SettingInt(s, value));
      break;
    case RowControl::Text:
      SetDlgItemTextW(page, id, SettingText(s, value));
      break;
    case RowControl::Number:
      SetNumberText(page, id, *SettingInt(s, value));
      break;
    case RowControl::Coordinate:
      SetCoordinateText(page, id, *SettingDouble(s, value));
      break;
    case RowControl::YearList:
      FillYearStyleList(page, id, row.names, row.nameCount, *SettingInt(s, value));
      break;
  }
}

// The reverse of FillRow, case by case: each control is read in the form in which it was filled,
// and the result goes straight into the shared Settings. A new RowControl needs a case in both.
void ApplyRow(HWND page, const PageRow& row, const SettingValue& value) {
  SettingsBlock& s = Settings;
  const int id = row.controlId;
  switch (row.control) {
    case RowControl::Check:
      *SettingInt(s, value) = CheckedFlag(page, id);
      break;
    case RowControl::Spinner: {
      int& field = *SettingInt(s, value);
      // The field is both the fallback and the target. With a range of 1 to 12 and a loaded 5, a
      // box holding "99" leaves 5. The bounds must be those FillRow used, hence the same
      // PageScreenWidth.
      field = ReadSpinner(page, id, field, RowLow(value), RowHigh(row, value, PageScreenWidth));
      break;
    }
    case RowControl::Text:
      // textSize is passed as the buffer's length with its terminator, so a longer text is cut to
      // textSize - 1 characters.
      GetDlgItemTextW(page, id, SettingText(s, value), value.textSize);
      break;
    case RowControl::Number:
      *SettingInt(s, value) = static_cast<int>(ControlLong(page, id));
      break;
    case RowControl::Coordinate:
      *SettingDouble(s, value) = ControlDouble(page, id);
      break;
    case RowControl::YearList: {
      // With nothing selected this is CB_ERR, -1, and YearStyleFromIndex hands back the field's
      // own value. A stored value without an item therefore survives an OK.
      const int index = static_cast<int>(SendDlgItemMessageW(page, id, CB_GETCURSEL, 0, 0));
      int& field = *SettingInt(s, value);
      field = YearStyleFromIndex(index, row.nameCount, field);
      break;
    }
  }
}

void Fill(HWND page, const OptionsPage& options) {
  const PageRows& rows = *options.rows;
  // A pass of its own, so that the width is known before the first spinner is seeded.
  for (int i = 0; i < rows.count; ++i) {
    if (rows.rows[i].screenWidth) PageScreenWidth = GetSystemMetrics(SM_CXSCREEN);
  }
  if (options.fill) options.fill(page);
  for (int i = 0; i < rows.count; ++i) {
    // A row whose name is not in the settings table is skipped here and in Apply alike, so its
    // control is neither filled nor read.
    if (const SettingValue* value = RowSetting(rows.rows[i])) FillRow(page, rows.rows[i], *value);
  }
  // The input method stays with the text rows' boxes alone.
  std::vector<int> textIds;
  for (int i = 0; i < rows.count; ++i) {
    if (rows.rows[i].control == RowControl::Text) textIds.push_back(rows.rows[i].controlId);
  }
  // On a page without text rows the count is 0, and each of its edit boxes loses the input method.
  KeepInputMethodFor(page, textIds.data(), static_cast<int>(textIds.size()));
}

// The page's own apply comes last, so it sees the settings with the rows already stored.
void Apply(HWND page, const OptionsPage& options) {
  const PageRows& rows = *options.rows;
  for (int i = 0; i < rows.count; ++i) {
    if (const SettingValue* value = RowSetting(rows.rows[i])) ApplyRow(page, rows.rows[i], *value);
  }
  if (options.apply) options.apply(page);
}

}  // namespace

// WM_INITDIALOG stores the page's OptionsPage in DWLP_USER, and later messages find it there. The
// stored pointer is to a constant object, so it outlives the PROPSHEETPAGEW it came in.
INT_PTR CALLBACK OptionsPageDlgProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    const auto* sheetPage = reinterpret_cast<const PROPSHEETPAGEW*>(lParam);
    const auto* options = reinterpret_cast<const OptionsPage*>(sheetPage->lParam);
    SetWindowLongPtrW(page, DWLP_USER, reinterpret_cast<LONG_PTR>(options));
    Fill(page, *options);
    return TRUE;
  }
  // Nothing of the page's own before WM_INITDIALOG.
  const auto* options = reinterpret_cast<const OptionsPage*>(GetWindowLongPtrW(page, DWLP_USER));
  if (!options) return FALSE;
  if (message == WM_NOTIFY) {
    // Other notifications end here and do not reach the page's message function.
    if (reinterpret_cast<const NMHDR*>(lParam)->code != static_cast<UINT>(PSN_APPLY)) return FALSE;
    Apply(page, *options);
    // Tells the sheet's owner to save once the sheet has closed. A page that was never opened has
    // no window and gets no PSN_APPLY, so its settings stay as loaded.
    SheetApplied = 1;
    return NotifyResult(page, PSNRET_NOERROR);
  }
  return options->message ? options->message(page, message, wParam, lParam) : FALSE;
}
