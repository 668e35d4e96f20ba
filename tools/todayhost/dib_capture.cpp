/*
 * Copies a window's pixels into memory as COLORREF values. Both window captures measure their
 * window, then hand CaptureDib a callback that draws into its bitmap: one copies from the screen,
 * the other has the window print itself. The window handle travels through the untyped context
 * pointer, so each callback must be paired with an HWND.
 */
#include "tools/todayhost/dib_capture.h"

namespace {

bool CopyFromScreen(HDC dc, void* context) {
  HWND window = static_cast<HWND>(context);
  RECT r{};
  if (!GetWindowRect(window, &r)) return false;
  HDC source = GetWindowDC(window);
  if (!source) return false;
  const BOOL copied = BitBlt(dc, 0, 0, static_cast<int>(r.right - r.left),
                             static_cast<int>(r.bottom - r.top), source, 0, 0, SRCCOPY);
  ReleaseDC(window, source);
  return copied != FALSE;
}

bool PrintClient(HDC dc, void* context) {
  HWND window = static_cast<HWND>(context);
  // Sent, not posted: the window has to finish painting before CaptureDib reads the bitmap.
  SendMessageW(window, WM_PRINT, reinterpret_cast<WPARAM>(dc), PRF_ERASEBKGND | PRF_CLIENT);
  return true;
}

}  // namespace

bool CaptureDib(int width, int height, bool (*draw)(HDC dc, void* context), void* context,
                DibPixels& out) {
  if (width <= 0 || height <= 0) return false;
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = width;
  bi.bmiHeader.biHeight = -height;  // top-down rows
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!dib) return false;
  HDC memory = CreateCompatibleDC(nullptr);
  if (!memory) {
    DeleteObject(dib);
    return false;
  }
  HGDIOBJ old = SelectObject(memory, dib);
  const bool drawn = draw(memory, context);
  // GDI may batch its drawing, so it is flushed before the bits are read directly.
  GdiFlush();
  if (drawn) {
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const auto* bgra = static_cast<const unsigned char*>(bits);
    out.width = width;
    out.height = height;
    out.data.resize(count);
    // The bytes lie in blue, green, red order. At 32 bits a row has no padding, so one running
    // index covers the whole image.
    for (std::size_t i = 0; i < count; ++i)
      out.data[i] = RGB(bgra[i * 4 + 2], bgra[i * 4 + 1], bgra[i * 4 + 0]);
  }
  // The bitmap must be out of the device context before it is deleted.
  SelectObject(memory, old);
  DeleteDC(memory);
  DeleteObject(dib);
  return drawn;
}

bool CaptureWindowScreen(HWND window, DibPixels& out) {
  RECT r{};
  if (!GetWindowRect(window, &r)) return false;
  return CaptureDib(static_cast<int>(r.right - r.left), static_cast<int>(r.bottom - r.top),
                    CopyFromScreen, window, out);
}

bool CaptureClientPrint(HWND window, DibPixels& out) {
  RECT client{};
  if (!GetClientRect(window, &client)) return false;
  return CaptureDib(static_cast<int>(client.right), static_cast<int>(client.bottom), PrintClient,
                    window, out);
}
