#pragma once
// Small reads and writes of a dialog's controls, shared by the option pages.
#include <windows.h>

#include <initializer_list>

void SetCheck(HWND dialog, int id, int flag);
// 1 when the box is checked, else 0.
int CheckedFlag(HWND dialog, int id);
void SetNumberText(HWND dialog, int id, int value);       // "%d"
void SetCoordinateText(HWND dialog, int id, double value);  // "%f"
// The control's text, at most 259 characters, as wcstol and wcstod read it.
long ControlLong(HWND dialog, int id);
double ControlDouble(HWND dialog, int id);

// Gives the spinner its range and the setting held to the range, in its
// position and in its box alike.
void SeedSpinner(HWND dialog, int spinId, int low, int high, int value);
// The setting back from the spinner: its position when the box holds a
// number within the range, else the loaded value held to the range.
int ReadSpinner(HWND dialog, int spinId, int loaded, int low, int high);

// Answers a property-sheet notification.
INT_PTR NotifyResult(HWND page, LONG_PTR result);

// Fills a year-style list with its names and selects the stored value's item
// (none when the value has no item).
void FillYearStyleList(HWND dialog, int id, const wchar_t* const* names, int count, int value);

// A box for numbers takes no input method; a text box (an era name, a folder)
// needs it for kanji. Every edit box of the dialog but textIds loses its
// input context, so the input method is on only while a text box has the focus.
void KeepInputMethodFor(HWND dialog, std::initializer_list<int> textIds);
void KeepInputMethodFor(HWND dialog, const int* textIds, int count);
