/*
 * Moves one value at a time between a dialog's controls and the caller, in pairs: what a Set, Seed
 * or Fill function shows, a reader turns back into a setting on apply. Range and index rules come
 * from page_values, so filling and applying agree on them. Nothing is kept here between calls; the
 * controls themselves hold the state. The input-method pass works on the child windows present
 * when it runs.
 */
#include "options/dialog_controls.h"
#include "platform/format_text.h"

#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <imm.h>

#include <cstdio>
#include <cwchar>

#include "options/options_dll.h"
#include "options/page_values.h"
#include "platform/read_double.h"

// The linker places this symbol at the start of the module it links, so its address is that
// module's instance handle, whichever program loaded it.
extern "C" IMAGE_DOS_HEADER __ImageBase;

HINSTANCE LibraryInstance() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

void SetCheck(HWND dialog, int id, int flag) {
  CheckDlgButton(dialog, id, flag != 0 ? BST_CHECKED : BST_UNCHECKED);
}

int CheckedFlag(HWND dialog, int id) {
  return IsDlgButtonChecked(dialog, id) == BST_CHECKED ? 1 : 0;
}

// The longest int, -2147483648, takes 11 characters and the terminator, so 16 are enough.
void SetNumberText(HWND dialog, int id, int value) {
  wchar_t text[16];
  FormatInto(text, sizeof text / sizeof text[0], L"%d", value);
  SetDlgItemTextW(dialog, id, text);
}

void SetCoordinateText(HWND dialog, int id, double value) {
  // "%f" of the largest double is 316 characters.
  wchar_t text[400];
  FormatInto(text, sizeof text / sizeof text[0], L"%f", value);
  SetDlgItemTextW(dialog, id, text);
}

// An empty box, or one that starts with no number, gives 0; "12abc" gives 12.
long ControlLong(HWND dialog, int id) {
  wchar_t text[260] = {};
  GetDlgItemTextW(dialog, id, text, 260);
  return std::wcstol(text, nullptr, 10);
}

double ControlDouble(HWND dialog, int id) {
  wchar_t text[260] = {};
  GetDlgItemTextW(dialog, id, text, 260);
  return ReadDouble(text, nullptr);
}

// The range goes in before the position, because the up-down control holds a new position to the
// range it has at that moment.
void SeedSpinner(HWND dialog, int spinId, int low, int high, int value) {
  SendDlgItemMessageW(dialog, spinId, UDM_SETRANGE32, static_cast<WPARAM>(low), high);
  const int held = ClampToRange(value, low, high);
  SendDlgItemMessageW(dialog, spinId, UDM_SETPOS32, 0, held);
  // The box shows what OK would store.
  HWND buddy = reinterpret_cast<HWND>(SendDlgItemMessageW(dialog, spinId, UDM_GETBUDDY, 0, 0));
  if (buddy) SetNumberText(dialog, GetDlgCtrlID(buddy), held);
}

int ReadSpinner(HWND dialog, int spinId, int loaded, int low, int high) {
  // The reply holds the position in its low word and an error flag in its
  // high word: the box held no number within the range.
  const LRESULT reply = SendDlgItemMessageW(dialog, spinId, UDM_GETPOS, 0, 0);
  // The cast through short keeps the sign: a low word of 0xFFFF is -1, not 65535.
  const int position = static_cast<short>(LOWORD(reply));
  return SpinnerValue(position, HIWORD(reply) != 0, loaded, low, high);
}

// A dialog procedure's return value only says that the message was handled; the sheet reads the
// answer itself from DWLP_MSGRESULT, so both are needed.
INT_PTR NotifyResult(HWND page, LONG_PTR result) {
  SetWindowLongPtrW(page, DWLP_MSGRESULT, result);
  return TRUE;
}

void FillYearStyleList(HWND dialog, int id, const wchar_t* const* names, int count, int value) {
  // CB_INSERTSTRING does not sort, even in a sorted list, so item i stays names[i], as
  // YearStyleIndex assumes.
  for (int i = 0; i < count; ++i) {
    SendDlgItemMessageW(dialog, id, CB_INSERTSTRING, static_cast<WPARAM>(i),
                        reinterpret_cast<LPARAM>(names[i]));
  }
  SendDlgItemMessageW(dialog, id, CB_SETCURSEL, static_cast<WPARAM>(YearStyleIndex(value, count)), 0);
}

void KeepInputMethodFor(HWND dialog, std::initializer_list<int> textIds) {
  KeepInputMethodFor(dialog, textIds.begin(), static_cast<int>(textIds.size()));
}

void KeepInputMethodFor(HWND dialog, const int* textIds, int count) {
  // Direct children only; spinner buddies are edit boxes too and lose their input method unless
  // listed.
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t kind[16] = {};
    if (GetClassNameW(child, kind, 16) == 0 || _wcsicmp(kind, L"Edit") != 0) continue;
    const int id = GetDlgCtrlID(child);
    bool text = false;
    for (int i = 0; i < count; ++i) text = text || textIds[i] == id;
    if (!text) ImmAssociateContext(child, nullptr);
  }
}
