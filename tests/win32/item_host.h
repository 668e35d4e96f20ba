#pragma once
// A test stand-in for the Today host: a "DesktopExplorerWindow" that paints
// a known background on request, answers a known highlight colour, and holds
// sorvel.dll loaded the way a host loads it.
#include <windows.h>

#include <string>
#include <vector>

#include "platform/today_host.h"
#include "tools/todayhost/dib_capture.h"

constexpr COLORREF TestWatermark = RGB(10, 20, 30);
constexpr COLORREF TestHighlight = RGB(0, 90, 160);

// What the host last received with TODAYM_DRAWWATERMARK: the record and wParam.
extern TODAYDRAWWATERMARKINFO LastWatermark;
extern WPARAM LastWatermarkWParam;

struct ItemHost {
  HMODULE dll = nullptr;
  HWND window = nullptr;
  HWND item = nullptr;
  TODAYLISTITEM record{};
};

// Removes the settings key: the next item creation is a first run.
void DeleteSettingsKey();
// Writes a DWORD value into the settings key, creating it.
void WriteSettingDword(const wchar_t* name, DWORD value);
// The settings key's string value, or "" when it is missing.
std::wstring ReadSettingString(const wchar_t* name);

// Loads sorvel.dll; a host window at (x, y) of the given size; the item
// created through ordinal 240. Returns false when any step fails.
bool OpenItemHost(ItemHost& host, int x, int y, int width, int height);
void CloseItemHost(ItemHost& host);

// Handles every pending message of the thread (exposures, paints).
void PumpMessages();

// Sends the refresh query; when the height changed, sizes the item to it.
LRESULT RefreshAndLayout(ItemHost& host);

// The item printed into a memory bitmap (the host's background under it,
// then the item): pixel (x, y); empty when printing fails.
DibPixels CaptureItem(HWND item);

// The process's live GDI objects.
unsigned GdiObjectCount();
