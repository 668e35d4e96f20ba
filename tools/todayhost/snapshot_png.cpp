/*
 * Captures a window from the screen, unpacks each COLORREF into three bytes and writes them as a
 * PNG.
 */
#include "snapshot_png.h"

#include <vector>

#include "tools/todayhost/dib_capture.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

int WriteWindowPng(HWND window, const char* path) {
  DibPixels shot;
  if (!CaptureWindowScreen(window, shot)) return 0;
  std::vector<unsigned char> rgb(shot.data.size() * 3);
  for (std::size_t i = 0; i < shot.data.size(); ++i) {
    rgb[i * 3 + 0] = GetRValue(shot.data[i]);
    rgb[i * 3 + 1] = GetGValue(shot.data[i]);
    rgb[i * 3 + 2] = GetBValue(shot.data[i]);
  }
  // The last argument is the row stride in bytes; the rows are packed without padding.
  return stbi_write_png(path, shot.width, shot.height, 3, rgb.data(), shot.width * 3) ? 1 : 0;
}
