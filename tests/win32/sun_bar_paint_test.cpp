// Run by CTest under faketime at 2013-06-21 12:00 in Tokyo, on a 240-pixel
// screen: the bar as the host shows it, pixel by pixel.
#include <gtest/gtest.h>
#include <windows.h>

#include "item_host.h"

namespace {

constexpr COLORREF Sky = RGB(67, 137, 253);
constexpr COLORREF Tick = RGB(0, 0, 0);
constexpr COLORREF Now = RGB(255, 128, 128);
constexpr COLORREF Mark = RGB(225, 225, 225);

COLORREF ExpectedBarColour(int x) {
  if (x == 45 || x == 188) return Mark;  // June sunrise and sunset, today's own
  if (x == 69 || x == 163) return Mark;  // December sunrise and sunset
  if (x == 119 || x == 120) return Now;
  for (int t : {63, 89, 115, 141, 167})
    if (x == t) return Tick;
  for (int t : {11, 24, 37, 194, 207, 220, 233})
    if (x == t) return Sky;
  if (x > 45 && x < 188) return Sky;
  return TestWatermark;
}

TEST(SunBarAtNoon, ShowsDaylightTicksAndThePresentOn2013_06_21) {
  SYSTEMTIME now;
  GetLocalTime(&now);
  ASSERT_EQ(2013, now.wYear);
  ASSERT_EQ(6, now.wMonth);
  ASSERT_EQ(21, now.wDay);
  ASSERT_EQ(12, now.wHour);
  ASSERT_EQ(240, GetSystemMetrics(SM_CXSCREEN));

  DeleteSettingsKey();
  ItemHost host;
  ASSERT_TRUE(OpenItemHost(host, 0, 0, 240, 320));
  RefreshAndLayout(host);
  DibPixels shot = CaptureItem(host.item);
  ASSERT_EQ(240, shot.width);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 240; ++x)
      EXPECT_EQ(ExpectedBarColour(x), shot.at(x, y)) << "x " << x << " y " << y;
  CloseItemHost(host);
  DeleteSettingsKey();
}

}  // namespace
