// The colour picker, dialog 132: RGB and HSL fields with spinners, the
// basic-colour grid, the hue column, the preview and the recent colours.
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>

#include "options/colour_model.h"
#include "options/dialog_controls.h"
#include "platform/format_text.h"
#include "options/options_dll.h"
#include "options/picker_colours.h"
#include "platform/ce_shell.h"
#include "resources/resource_ids.h"

namespace {

HBRUSH CellBrush = nullptr;
HWND MenuBar = nullptr;

// The tap on the page that opened the picker: a second tap of a double tap
// lands in the picker, which just covered the screen, and must not act.
struct OpeningTap {
  bool pending;
  DWORD time;
  POINT at;
};
OpeningTap Opening = {};

void NoteOpeningTap(bool byTap) {
  Opening.pending = byTap;
  Opening.time = static_cast<DWORD>(GetMessageTime());
  const DWORD pos = GetMessagePos();
  Opening.at = POINT{static_cast<short>(LOWORD(pos)), static_cast<short>(HIWORD(pos))};
}

// Whether the tap being handled completes a double tap with the opening one.
bool EndsOpeningDoubleTap() {
  if (!Opening.pending) return false;
  Opening.pending = false;
  const DWORD since = static_cast<DWORD>(GetMessageTime()) - Opening.time;
  const DWORD pos = GetMessagePos();
  const int dx = static_cast<short>(LOWORD(pos)) - Opening.at.x;
  const int dy = static_cast<short>(HIWORD(pos)) - Opening.at.y;
  return since <= GetDoubleClickTime() && 2 * std::abs(dx) <= GetSystemMetrics(SM_CXDOUBLECLK) &&
         2 * std::abs(dy) <= GetSystemMetrics(SM_CYDOUBLECLK);
}

struct Field {
  int editId;
  int spinId;
  int high;
};
// In the order ShowColourValues writes them.
const Field Fields[6] = {
    {IDC_PICKER_RED, IDC_PICKER_RED_SPIN, 255},   {IDC_PICKER_GREEN, IDC_PICKER_GREEN_SPIN, 255},
    {IDC_PICKER_BLUE, IDC_PICKER_BLUE_SPIN, 255}, {IDC_PICKER_HUE, IDC_PICKER_HUE_SPIN, 359},
    {IDC_PICKER_SAT, IDC_PICKER_SAT_SPIN, 255},   {IDC_PICKER_LIGHT, IDC_PICKER_LIGHT_SPIN, 511},
};

void ForgetBrush() {
  if (CellBrush) DeleteObject(CellBrush);
  CellBrush = nullptr;
}

HBRUSH HoldBrush(COLORREF colour) {
  ForgetBrush();
  CellBrush = CreateSolidBrush(colour);
  return CellBrush;
}

// Rewrites a field. The rewrite would move the caret of the field being
// typed in to its start; it keeps its distance from the end instead.
void WriteField(HWND dialog, int id, int value) {
  HWND edit = GetDlgItem(dialog, id);
  const bool typing = edit && GetFocus() == edit;
  int fromEnd = 0;
  if (typing) {
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&end));
    fromEnd = GetWindowTextLengthW(edit) - static_cast<int>(end);
  }
  wchar_t text[16];
  FormatInto(text, sizeof text / sizeof text[0], L"%d", value);
  SetWindowTextW(edit, text);
  if (typing) {
    int caret = GetWindowTextLengthW(edit) - fromEnd;
    if (caret < 0) caret = 0;
    SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(caret), caret);
  }
}

void ShowColourValues(HWND dialog, int r, int g, int b, int h, int s, int l, bool fromHsl) {
  if (fromHsl) {
    const COLORREF c = HslToRgb(h, s, l);
    r = ColourRed(c);
    g = ColourGreen(c);
    b = ColourBlue(c);
  } else {
    const COLORREF c = MakeColour(r, g, b);
    h = ColourComponent(c, ColourHue);
    s = ColourComponent(c, ColourSaturation);
    l = ColourComponent(c, ColourLightness);
  }
  if (h >= 360) h -= 360;
  const int values[6] = {r, g, b, h, s, l};
  for (int i = 0; i < 6; ++i) WriteField(dialog, Fields[i].editId, values[i]);
}

void ShowColour(HWND dialog, COLORREF c) {
  ShowColourValues(dialog, ColourRed(c), ColourGreen(c), ColourBlue(c), 0, 0, 0, false);
}

int SpinPosition(HWND dialog, int spinId) {
  // The low word is the position, the high word an error flag.
  return LOWORD(SendDlgItemMessageW(dialog, spinId, UDM_GETPOS, 0, 0));
}

void RedrawCell(HWND dialog, int id) { InvalidateRect(GetDlgItem(dialog, id), nullptr, TRUE); }

void Close(HWND dialog, int command) {
  ForgetBrush();
  DestroyMenuBar(MenuBar);
  MenuBar = nullptr;
  EndDialog(dialog, command);
}

// The template puts the current colour, over the right half of the starting
// colour, under it: a tap there would reach the starting colour. Raise it,
// and keep the starting colour from painting over it.
void RaiseCurrentColour(HWND dialog) {
  HWND start = GetDlgItem(dialog, IDC_PICKER_START);
  HWND current = GetDlgItem(dialog, IDC_PICKER_CURRENT);
  if (!start || !current) return;
  SetWindowLongPtrW(start, GWL_STYLE, GetWindowLongPtrW(start, GWL_STYLE) | WS_CLIPSIBLINGS);
  SetWindowPos(current, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void OnInit(HWND dialog) {
  SHINITDLGINFO init{SHIDIM_FLAGS, dialog, SHIDIF_DONEBUTTON | SHIDIF_SIZEDLGFULLSCREEN};
  SHInitDialog(&init);
  SHMENUBARINFO bar{};
  bar.cbSize = sizeof bar;
  bar.hwndParent = dialog;
  bar.nToolBarId = IDM_PICKER_BAR;
  bar.hInstRes = LibraryInstance();
  MenuBar = SHCreateMenuBar(&bar) ? bar.hwndMB : nullptr;
  for (const Field& f : Fields) SendDlgItemMessageW(dialog, f.spinId, UDM_SETRANGE32, 0, f.high);
  RaiseCurrentColour(dialog);
  EchoCount = 0;
  CurrentColour = PickerColour;
  ShowColour(dialog, CurrentColour);
  HoldBrush(CurrentColour);
}

void TakeColour(HWND dialog, COLORREF c) {
  CurrentColour = c;
  EchoCount = EchoCountAfterTap;
  ShowColour(dialog, c);
  RedrawCell(dialog, IDC_PICKER_CURRENT);
}

void TurnHue(HWND dialog, int k) {
  const int h = ColourComponent(CurrentColour, ColourHue) + 60 * k;
  const int s = ColourComponent(CurrentColour, ColourSaturation);
  const int l = ColourComponent(CurrentColour, ColourLightness);
  CurrentColour = HslToRgb(h, s, l);
  EchoCount = EchoCountAfterTap;
  ShowColourValues(dialog, 0, 0, 0, h, s, l, true);
  RedrawCell(dialog, IDC_PICKER_CURRENT);
}

void OnFieldChange(HWND dialog, bool hsl) {
  if (!CountEcho()) return;
  const int a = SpinPosition(dialog, Fields[hsl ? 3 : 0].spinId);
  const int b = SpinPosition(dialog, Fields[hsl ? 4 : 1].spinId);
  const int c = SpinPosition(dialog, Fields[hsl ? 5 : 2].spinId);
  if (hsl) {
    ShowColourValues(dialog, 0, 0, 0, a, b, c, true);
    CurrentColour = HslToRgb(a, b, c);
  } else {
    ShowColourValues(dialog, a, b, c, 0, 0, 0, false);
    CurrentColour = MakeColour(a, b, c);
  }
  RedrawCell(dialog, IDC_PICKER_CURRENT);
}

INT_PTR OnCommand(HWND dialog, WPARAM wParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  switch (id) {
    case IDOK:
    case IDM_PICKER_OK:
      PickerColour = CurrentColour;
      Close(dialog, id);
      return TRUE;
    case IDCANCEL:  // Esc and the close box: as キャンセル
    case IDM_PICKER_CANCEL:
      Close(dialog, IDM_PICKER_CANCEL);
      return TRUE;
    case IDC_PICKER_RED:
    case IDC_PICKER_GREEN:
    case IDC_PICKER_BLUE:
      if (code == EN_CHANGE) OnFieldChange(dialog, false);
      return TRUE;
    case IDC_PICKER_HUE:
    case IDC_PICKER_SAT:
    case IDC_PICKER_LIGHT:
      if (code == EN_CHANGE) OnFieldChange(dialog, true);
      return TRUE;
    default:
      break;
  }
  if (code != STN_CLICKED) return FALSE;
  if (EndsOpeningDoubleTap()) return TRUE;
  if (id == IDC_PICKER_CURRENT) {
    KeepRecentColour();
    for (int i = 0; i < 4; ++i) RedrawCell(dialog, IDC_PICKER_RECENT_FIRST + i);
    return TRUE;
  }
  if (id > IDC_PICKER_HUE_CELL_FIRST && id < IDC_PICKER_HUE_CELL_FIRST + 6) {
    TurnHue(dialog, id - IDC_PICKER_HUE_CELL_FIRST);
    return TRUE;
  }
  COLORREF c = 0;
  if (PickerCellColour(id, &c)) {
    TakeColour(dialog, c);
    return TRUE;
  }
  return FALSE;
}

INT_PTR OnColourStatic(HWND dialog, HDC dc, HWND control) {
  const int id = GetDlgCtrlID(control);
  switch (id) {
    case IDC_PICKER_R_LABEL:
      SetTextColor(dc, MakeColour(255, 0, 0));
      return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
    case IDC_PICKER_G_LABEL:
      SetTextColor(dc, MakeColour(0, 255, 0));
      return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
    case IDC_PICKER_B_LABEL:
      SetTextColor(dc, MakeColour(0, 0, 255));
      return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
    case IDC_PICKER_CURRENT: {
      HBRUSH brush = HoldBrush(CurrentColour);
      // The hue column follows the preview.
      for (int k = 0; k < 6; ++k) RedrawCell(dialog, IDC_PICKER_HUE_CELL_FIRST + k);
      return reinterpret_cast<INT_PTR>(brush);
    }
    default:
      break;
  }
  COLORREF c = 0;
  if (!PickerCellColour(id, &c)) return FALSE;
  return reinterpret_cast<INT_PTR>(HoldBrush(c));
}

}  // namespace

INT_PTR CALLBACK ColourPickerDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      // Still the message that opened the picker: the page's tap, if lParam says so.
      NoteOpeningTap(lParam != 0);
      OnInit(dialog);
      KeepInputMethodFor(dialog, {});
      return TRUE;
    case WM_COMMAND:
      return OnCommand(dialog, wParam);
    case WM_CTLCOLORSTATIC:
      return OnColourStatic(dialog, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_DESTROY:
      ForgetBrush();
      return FALSE;
    default:
      return FALSE;
  }
}
