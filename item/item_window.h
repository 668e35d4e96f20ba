#pragma once
// What the Win32 window procedure calls into: the portable half of the item.
#include <string>

#include "item/paint_list.h"
#include "platform/win_types.h"

// Process-wide item state.
extern int ListShown;
extern int ItemSelected;
extern SYSTEMTIME LocalNow;
extern int LoadedYear;
extern int ListBuiltDay;
extern int MinuteStamp;

// 2 when the screen is wider or taller than 320 pixels, else 1.
int ScreenScaleFor(int screenWidth, int screenHeight);

// The ItemHeight rule over Settings.
int ComputeItemHeight();

// First run: adapt the defaults to the device (the window's font, its text
// metrics height, the host's highlight colour, the screen scale).
void AdaptSettingsToDevice(const FontDesc& hostFont, int textMetricHeight,
                           COLORREF hostHighlight, int scale);

// Creation steps after the settings are in place: ScreenScale, ListShown,
// ItemHeight, LoadedYear and the holiday and user files of now's year and the next.
void FinishItemCreation(int scale, const SYSTEMTIME& now);

// WM_LBUTTONUP.
void TapItem();

// After LoadLocation on the location-reload message.
void ResetAfterLocationReload();

struct RefreshResult {
  bool invalidate;     // invalidate the whole window, erasing
  bool heightChanged;  // cyp was set to ItemHeight: return 1
};
// One refresh query at local time now; cyp is the host record's height.
RefreshResult RefreshItem(const SYSTEMTIME& now, int& cyp);

void RebuildListMap();

struct PaintInput {
  RECT client;         // the item's client rectangle
  int parentRight;     // right edge of the parent's client rectangle
  SYSTEMTIME now;
  FontDesc startFont;  // the device context's current font
  // Asked at each pass when the item is selected.
  COLORREF (*hostHighlight)(void* context);
  void* hostContext;
};
void PaintItem(const PaintInput& input, const TextMeasurer& measurer, PaintList& out);
