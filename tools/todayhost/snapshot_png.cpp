#include "snapshot_png.h"

#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

int WriteWindowPng(HWND window, const char* path) {
  RECT r{};
  if (!GetWindowRect(window, &r)) return 0;
  int w = static_cast<int>(r.right - r.left), h = static_cast<int>(r.bottom - r.top);
  if (w <= 0 || h <= 0) return 0;

  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = w;
  bi.bmiHeader.biHeight = -h;  // top-down rows
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!dib) return 0;
  HDC source = GetWindowDC(window);
  HDC memory = CreateCompatibleDC(source);
  HGDIOBJ old = SelectObject(memory, dib);
  BOOL copied = BitBlt(memory, 0, 0, w, h, source, 0, 0, SRCCOPY);
  GdiFlush();

  std::vector<unsigned char> rgb(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
  const unsigned char* bgra = static_cast<const unsigned char*>(bits);
  for (size_t i = 0; i < static_cast<size_t>(w) * static_cast<size_t>(h); ++i) {
    rgb[i * 3 + 0] = bgra[i * 4 + 2];
    rgb[i * 3 + 1] = bgra[i * 4 + 1];
    rgb[i * 3 + 2] = bgra[i * 4 + 0];
  }
  SelectObject(memory, old);
  DeleteDC(memory);
  ReleaseDC(window, source);
  DeleteObject(dib);
  if (!copied) return 0;
  return stbi_write_png(path, w, h, 3, rgb.data(), w * 3) ? 1 : 0;
}
