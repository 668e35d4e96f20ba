#pragma once
// What a window shows, read back from a 32-bit top-down DIB section.
#include <windows.h>

#include <cstddef>
#include <vector>

struct DibPixels {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> data;  // row by row from the top
  COLORREF at(int x, int y) const {
    return data[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                static_cast<std::size_t>(x)];
  }
};

// Selects a width x height DIB section into a memory device context, lets
// draw paint it and reads it back into out; false (out untouched) when a
// GDI step or draw fails.
bool CaptureDib(int width, int height, bool (*draw)(HDC dc, void* context), void* context,
                DibPixels& out);

// The window's whole area as it is on the screen.
bool CaptureWindowScreen(HWND window, DibPixels& out);

// The window's client area as it paints itself (its background, then its
// client) into the bitmap, whatever covers it on the screen.
bool CaptureClientPrint(HWND window, DibPixels& out);
