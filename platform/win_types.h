#pragma once
// The few Win32 types the portable core uses. On Windows they are the
// system's; natively, plain stand-ins with the same fields.
#include <cstdint>

#ifdef _WIN32
#include <windows.h>
#else
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using COLORREF = std::uint32_t;  // 0x00BBGGRR

struct SYSTEMTIME {
  WORD wYear;
  WORD wMonth;
  WORD wDayOfWeek;
  WORD wDay;
  WORD wHour;
  WORD wMinute;
  WORD wSecond;
  WORD wMilliseconds;
};

struct RECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};
#endif

constexpr COLORREF MakeColour(int r, int g, int b) {
  return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int ColourRed(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int ColourGreen(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int ColourBlue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }
