// The 色 page: fifteen colours edited through the picker on working copies;
// the list's colour switches from its rows.
#include <windows.h>

#include "item/item_state.h"
#include "options/options_dll.h"
#include "options/picker_colours.h"
#include "resources/resource_ids.h"
#include "settings/settings.h"

namespace {

// Ties one colour of the settings to its controls. The member pointer lets a single loop copy all
// the colours in either direction.
struct ColourRow {
  COLORREF SettingsBlock::*field;
  int labelId;  // 0: shown by no label of its own
  int buttonId;
};
constexpr int ColourCount = 15;
// A row's index is also its index in Working, and the three SunBar constants below name rows by
// position, so inserting or moving a row means correcting them.
const ColourRow Colours[ColourCount] = {
    {&SettingsBlock::CrText, IDC_COLOUR_TEXT_LABEL, IDC_COLOUR_TEXT},
    {&SettingsBlock::CrKText, IDC_COLOUR_KTEXT_LABEL, IDC_COLOUR_KTEXT},
    {&SettingsBlock::CrList, IDC_COLOUR_LIST_LABEL, IDC_COLOUR_LIST},
    {&SettingsBlock::CrClock, IDC_COLOUR_CLOCK_LABEL, IDC_COLOUR_CLOCK},
    {&SettingsBlock::CrWClock, IDC_COLOUR_WCLOCK_LABEL, IDC_COLOUR_WCLOCK},
    {&SettingsBlock::CrWClock1, IDC_COLOUR_WCLOCK1_LABEL, IDC_COLOUR_WCLOCK1},
    {&SettingsBlock::CrSat, IDC_COLOUR_SAT_LABEL, IDC_COLOUR_SAT},
    {&SettingsBlock::CrSun, IDC_COLOUR_SUN_LABEL, IDC_COLOUR_SUN},
    {&SettingsBlock::CrHol, IDC_COLOUR_HOL_LABEL, IDC_COLOUR_HOL},
    {&SettingsBlock::CrToday, IDC_COLOUR_TODAY_LABEL, IDC_COLOUR_TODAY},
    {&SettingsBlock::CrLine, IDC_COLOUR_LINE_LABEL, IDC_COLOUR_LINE},
    {&SettingsBlock::CrSunBarBk, IDC_COLOUR_SUNBARBK_LABEL, IDC_COLOUR_SUNBARBK},
    {&SettingsBlock::CrSunBarSky, IDC_COLOUR_SUNBARSKY_LABEL, IDC_COLOUR_SUNBARSKY},
    {&SettingsBlock::CrSunBar, 0, IDC_COLOUR_SUNBAR},
    {&SettingsBlock::CrRekichu, IDC_COLOUR_REKICHU_LABEL, IDC_COLOUR_REKICHU},
};
constexpr int SunBarBkRow = 11;
constexpr int SunBarSkyRow = 12;
constexpr int SunBarRow = 13;

// Process-wide, reused by every opening of the page.
COLORREF Working[ColourCount] = {};
COLORREF SampleBackground = 0;
// The brush last handed out by PaintLabel. It has to outlive that call because the system paints
// with it after the message returns.
HBRUSH SampleBrush = nullptr;

int RowOfLabel(int id) {
  for (int i = 0; i < ColourCount; ++i) {
    // The test against 0 keeps a control whose id is 0 from matching the row that has no label.
    if (Colours[i].labelId != 0 && Colours[i].labelId == id) return i;
  }
  return -1;
}

int RowOfButton(int id) {
  for (int i = 0; i < ColourCount; ++i) {
    if (Colours[i].buttonId == id) return i;
  }
  return -1;
}

void RedrawLabel(HWND page, int id) { InvalidateRect(GetDlgItem(page, id), nullptr, FALSE); }

void RedrawRow(HWND page, int row) {
  // This row has no label of its own: its colour is the text on the two sun bar samples, so both
  // must be repainted.
  if (row == SunBarRow) {
    RedrawLabel(page, Colours[SunBarBkRow].labelId);
    RedrawLabel(page, Colours[SunBarSkyRow].labelId);
  } else {
    RedrawLabel(page, Colours[row].labelId);
  }
}

// byTap: a tap on a label opened it (the picker then ignores the second tap
// of a double tap).
void RunPicker(HWND page, bool byTap) {
  // Runs the picker modally from the dialog template in the library's resources. If the template
  // cannot be found or loaded it returns without a message, and PickerColour keeps the colour that
  // EditColour put there.
  HINSTANCE library = LibraryInstance();
  HRSRC found = FindResourceW(library, MAKEINTRESOURCEW(IDD_COLOUR_PICKER), RT_DIALOG);
  HGLOBAL loaded = found ? LoadResource(library, found) : nullptr;
  const void* dialog = loaded ? LockResource(loaded) : nullptr;
  if (!dialog) return;
  DialogBoxIndirectParamW(library, static_cast<LPCDLGTEMPLATEW>(dialog), page, ColourPickerDlgProc,
                          byTap ? 1 : 0);
}

// PickerColour carries the colour both ways: set before the picker opens, read back once it has
// closed. Only the working copy changes here; Settings waits for ApplyColours.
void EditColour(HWND page, int row, bool byTap) {
  PickerColour = Working[row];
  RunPicker(page, byTap);
  // The picker leaves PickerColour as it was when cancelled.
  Working[row] = PickerColour;
  RedrawRow(page, row);
}

// Goes back to the colours now in Settings, not to built-in defaults. The samples are invalidated
// before the sun bar's text colour in row 13 is copied, which does no harm because painting waits
// until this handler has returned.
void Revert(HWND page) {
  for (int i = 0; i < ColourCount; ++i) {
    Working[i] = Settings.*Colours[i].field;
    if (Colours[i].labelId != 0) RedrawLabel(page, Colours[i].labelId);
  }
}

// Answers WM_CTLCOLORSTATIC with a background brush, or FALSE to leave other static controls to
// their default look. A dialog procedure returns the brush directly for this message.
INT_PTR PaintLabel(HDC dc, HWND label) {
  const int row = RowOfLabel(GetDlgCtrlID(label));
  if (row < 0) return FALSE;
  SetBkMode(dc, TRANSPARENT);
  const bool sunBarSample = row == SunBarBkRow || row == SunBarSkyRow;
  // Most labels show their colour as text on the host's highlight. The two sun bar samples show
  // theirs as background instead, with the sun bar's colour as text.
  SetTextColor(dc, sunBarSample ? Working[SunBarRow] : Working[row]);
  if (SampleBrush) DeleteObject(SampleBrush);
  SampleBrush = CreateSolidBrush(sunBarSample ? Working[row] : SampleBackground);
  return reinterpret_cast<INT_PTR>(SampleBrush);
}

// Working outlives the page, so this also discards edits left over from an earlier opening that
// were never applied.
void FillColours(HWND /*page*/) {
  // Only the item window's process asks the host for its highlight.
  SampleBackground = Settings.HostHighlightColor;
  for (int i = 0; i < ColourCount; ++i) Working[i] = Settings.*Colours[i].field;
}

void ApplyColours(HWND /*page*/) {
  for (int i = 0; i < ColourCount; ++i) Settings.*Colours[i].field = Working[i];
}

INT_PTR OnCommand(HWND page, WPARAM wParam) {
  const int id = LOWORD(wParam);
  const int notification = HIWORD(wParam);
  if (id == IDC_COLOUR_REVERT) {
    Revert(page);
    return FALSE;
  }
  int row = RowOfLabel(id);
  // A label can send other notifications too, such as a double click; only the plain click may
  // open the picker.
  if (row >= 0 && notification != STN_CLICKED) return FALSE;
  const bool byTap = row >= 0;
  // Labels are looked up first because a match there is what marks the opening as a tap. An id in
  // neither column leaves row at -1 and nothing happens.
  if (row < 0) row = RowOfButton(id);
  if (row >= 0) EditColour(page, row, byTap);
  return FALSE;
}

INT_PTR OnMessage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CTLCOLORSTATIC:
      return PaintLabel(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_COMMAND:
      return OnCommand(page, wParam);
    default:
      return FALSE;
  }
}

}  // namespace

const OptionsPage ColourPage = {&ColourRows, FillColours, ApplyColours, OnMessage};
