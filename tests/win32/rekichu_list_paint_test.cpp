// Run by CTest under faketime at 2026-03-02 12:00 in Tokyo: the list's 暦注
// entries (満月 on the 3rd, 天赦日 on the 5th) as the host shows them, in
// their own colour when its switch is on.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>

#include "item_host.h"

namespace {

constexpr COLORREF RekichuColour = RGB(0, 250, 10);

long PixelsOf(const DibPixels& shot, COLORREF colour) {
  return static_cast<long>(std::count(shot.data.begin(), shot.data.end(), colour));
}

// The item with these list settings, as captured after a refresh.
DibPixels ItemWith(DWORD rekichu, DWORD drawRekichu) {
  DeleteSettingsKey();
  WriteSettingDword(L"Rekichu", rekichu);
  WriteSettingDword(L"LDrawRekichu", drawRekichu);
  WriteSettingDword(L"CrRekichu", RekichuColour);
  WriteSettingDword(L"List", 8);
  ItemHost host;
  DibPixels shot;
  if (!OpenItemHost(host, 0, 0, 240, 320)) return shot;
  RefreshAndLayout(host);
  shot = CaptureItem(host.item);
  CloseItemHost(host);
  DeleteSettingsKey();
  return shot;
}

TEST(RekichuList, EntriesDrawnInTheirColourWhenItsSwitchIsOn) {
  SYSTEMTIME now;
  GetLocalTime(&now);
  ASSERT_EQ(2026, now.wYear);
  ASSERT_EQ(3, now.wMonth);
  ASSERT_EQ(2, now.wDay);

  const DibPixels coloured = ItemWith(1 | 32, 1);  // 天赦日 and the phases
  ASSERT_GT(coloured.height, 0);
  // Two rows' texts (満月 20:37, 天赦日) at least: dozens of glyph pixels.
  EXPECT_GT(PixelsOf(coloured, RekichuColour), 40);
  // The rows are there without their colour too; without the flags they are gone.
  const DibPixels plain = ItemWith(1 | 32, 0);
  EXPECT_EQ(0, PixelsOf(plain, RekichuColour));
  const DibPixels none = ItemWith(0, 1);
  EXPECT_EQ(0, PixelsOf(none, RekichuColour));
  EXPECT_NE(plain.data, none.data);
}

}  // namespace
