// sorvel.dll loaded as the Today host loads it: through ordinal 240 into a
// "DesktopExplorerWindow", driven by the host's messages.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <cwchar>

#include "item_host.h"
#include "options_driver.h"
#include "tools/todayhost/host_selection.h"
#include "resources/string_table.h"

namespace {

class ItemWindow : public ::testing::Test {
 protected:
  void SetUp() override { DeleteSettingsKey(); }
  void Open(int x = 0, int y = 0) {
    ASSERT_TRUE(OpenItemHost(host, x, y, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));
  }
  void TearDown() override {
    CloseItemHost(host);
    DeleteSettingsKey();
  }
  bool HasUpdateRegion() { return GetUpdateRect(host.item, nullptr, FALSE) != FALSE; }
  // Lets the window system finish showing and sizing, then marks all painted.
  void Settle() {
    PumpMessages();
    ValidateRect(host.item, nullptr);
  }
  ItemHost host;
};

int HostFontHeight(HWND window) {
  HDC dc = GetDC(window);
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  ReleaseDC(window, dc);
  return static_cast<int>(tm.tmHeight);
}

// What a first run multiplies the default pixel sizes by.
int ScreenScale() {
  return GetSystemMetrics(SM_CXSCREEN) > 320 || GetSystemMetrics(SM_CYSCREEN) > 320 ? 2 : 1;
}

// Runs body twice within one minute of the local clock (a minute boundary
// in between would make a second refresh legitimately repaint).
template <typename Body>
void WithinOneMinute(Body body) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    SYSTEMTIME before, after;
    GetLocalTime(&before);
    bool ok = body();
    GetLocalTime(&after);
    if (before.wMinute == after.wMinute) {
      EXPECT_TRUE(ok);
      return;
    }
  }
  ADD_FAILURE() << "the minute kept changing";
}

TEST_F(ItemWindow, ClassLivesWhileTheLibraryIsLoaded) {
  Open();
  WNDCLASSW wc{};
  ASSERT_TRUE(GetClassInfoW(host.dll, L"SorvelClass", &wc));
  EXPECT_EQ(0u, wc.style);
  EXPECT_EQ(0, wc.cbClsExtra);
  EXPECT_EQ(0, wc.cbWndExtra);
  EXPECT_EQ(GetStockObject(WHITE_BRUSH), wc.hbrBackground);
  EXPECT_EQ(nullptr, wc.hCursor);
  EXPECT_EQ(nullptr, wc.hIcon);

  HMODULE dll = host.dll;
  CloseItemHost(host);
  ASSERT_EQ(nullptr, GetModuleHandleW(L"sorvel.dll"));
  EXPECT_FALSE(GetClassInfoW(dll, L"SorvelClass", &wc));
}

TEST_F(ItemWindow, CreatesAShownChildAndPublishesItsHandle) {
  Open();
  EXPECT_EQ(host.window, GetParent(host.item));
  EXPECT_TRUE(IsWindowVisible(host.item));
  auto style = static_cast<DWORD>(GetWindowLongW(host.item, GWL_STYLE));
  EXPECT_EQ(static_cast<DWORD>(WS_CHILD | WS_VISIBLE), style);
  wchar_t expected[16];
  std::swprintf(expected, 16, L"%x",
                static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(host.item) & 0xFFFFFFFFu));
  EXPECT_EQ(std::wstring(expected), ReadSettingString(L"HWND"));
}

TEST_F(ItemWindow, FirstRefreshReportsTheFirstRunHeightThenNothingChanges) {
  Open();
  int font = HostFontHeight(host.item);
  ASSERT_GT(font, 0);
  // Defaults adapted to the host font and the screen: SunBar 2, LineSpace 0,
  // five list rows of 12 (each times the scale), both text sizes the font's height.
  const int scale = ScreenScale();
  const DWORD height = static_cast<DWORD>(2 * scale + font + font + 5 * 12 * scale);
  WithinOneMinute([&] {
    host.record.cyp = 0;
    LRESULT first = RefreshAndLayout(host);
    Settle();
    LRESULT second = RefreshAndLayout(host);
    bool invalidated = HasUpdateRegion();
    EXPECT_EQ(1, first);
    EXPECT_EQ(height, host.record.cyp);
    EXPECT_EQ(0, second);
    EXPECT_FALSE(invalidated);
    return first == 1 && second == 0 && !invalidated;
  });
}

// The item as the host shows it after its first refresh.
DibPixels FirstPicture(ItemHost& host) {
  host.record.cyp = 0;
  RefreshAndLayout(host);
  PumpMessages();
  return CaptureItem(host.item);
}

// A first run leaves only the window's handle in the key: the next start is
// a first run again, and looks the same. After a plain OK of the options the
// stored run looks the same too (the margins, never stored, scaled as well).
TEST_F(ItemWindow, EveryStartLooksLikeTheFirstRun) {
  WithinOneMinute([&] {
    DeleteSettingsKey();
    Open();
    const DibPixels first = FirstPicture(host);
    CloseItemHost(host);
    Open();
    const DibPixels second = FirstPicture(host);
    CloseItemHost(host);
    HMODULE dll = LoadLibraryW(L"sorvel.dll");
    const bool saved = dll && OpenSheetAnd(dll, {}, true);
    if (dll) FreeLibrary(dll);
    Open();
    const DibPixels stored = FirstPicture(host);
    EXPECT_GT(first.height, 0);
    EXPECT_EQ(first.height, second.height);
    EXPECT_TRUE(first.data == second.data);
    EXPECT_TRUE(saved);
    EXPECT_EQ(first.height, stored.height);
    EXPECT_TRUE(first.data == stored.data);
    return first.height > 0 && first.data == second.data && saved && first.data == stored.data;
  });
}

TEST_F(ItemWindow, RefreshWritesOnlyTheHeightIntoTheHostsRecord) {
  Open();
  constexpr unsigned char Sentinel = 0xA5;
  std::memset(&host.record, Sentinel, sizeof host.record);
  ASSERT_EQ(1, SendMessageW(host.item, WM_TODAYCUSTOM_QUERYREFRESHCACHE,
                            reinterpret_cast<WPARAM>(&host.record), 0));
  const auto* bytes = reinterpret_cast<const unsigned char*>(&host.record);
  const size_t cyp = offsetof(TODAYLISTITEM, cyp);
  for (size_t i = 0; i < sizeof host.record; ++i) {
    if (i >= cyp && i < cyp + sizeof host.record.cyp) continue;
    EXPECT_EQ(Sentinel, bytes[i]) << "byte " << i;
  }
  const int font = HostFontHeight(host.item);
  EXPECT_EQ(static_cast<DWORD>(2 * ScreenScale() + 2 * font + 5 * 12 * ScreenScale()), host.record.cyp);
}

TEST_F(ItemWindow, TapFoldsAndUnfoldsTheList) {
  Open();
  RefreshAndLayout(host);
  const DWORD full = host.record.cyp;
  SendMessageW(host.item, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(1, RefreshAndLayout(host));
  EXPECT_EQ(full - static_cast<DWORD>(5 * 12 * ScreenScale()), host.record.cyp);
  SendMessageW(host.item, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(1, RefreshAndLayout(host));
  EXPECT_EQ(full, host.record.cyp);
}

TEST_F(ItemWindow, NavigationKeepsOnlyTheSidewaysKeys) {
  Open();
  const struct {
    WPARAM key;
    LRESULT result;
  } cases[] = {{VK_UP, 0}, {VK_DOWN, 0}, {VK_LEFT, 1}, {VK_RIGHT, 1}, {VK_RETURN, 1}, {'A', 1}};
  for (const auto& c : cases)
    EXPECT_EQ(c.result, SendMessageW(host.item, WM_TODAYCUSTOM_USERNAVIGATION, c.key, 0))
        << "key " << c.key;
}

TEST_F(ItemWindow, SelectionPaintsTheHostHighlightOverTheWatermark) {
  Open();
  RefreshAndLayout(host);
  // Down onto the item from the host's row above it, and down off it again.
  ASSERT_EQ(HostSelection::Item, HostKey(host.item, HostSelection::Above, VK_DOWN));
  DibPixels selected = CaptureItem(host.item);
  ASSERT_EQ(HostSelection::Below, HostKey(host.item, HostSelection::Item, VK_DOWN));
  DibPixels plain = CaptureItem(host.item);
  ASSERT_GT(selected.height, 0);
  // The bottom-right corner lies past every column of the list.
  const int x = selected.width - 2, y = selected.height - 2;
  EXPECT_EQ(TestHighlight, selected.at(x, y));
  EXPECT_EQ(TestWatermark, plain.at(x, y));
}

TEST_F(ItemWindow, ErasingAsksTheHostToDrawItsBackgroundUnderTheItem) {
  Open();
  RefreshAndLayout(host);
  LastWatermark = TODAYDRAWWATERMARKINFO{};
  LastWatermarkWParam = 99;
  HDC dc = GetDC(host.item);
  EXPECT_EQ(1, SendMessageW(host.item, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0));
  ReleaseDC(host.item, dc);
  RECT client{};
  GetClientRect(host.item, &client);
  ASSERT_GT(client.bottom, 0);
  EXPECT_EQ(dc, LastWatermark.hdc);
  EXPECT_EQ(host.item, LastWatermark.hwnd);
  EXPECT_TRUE(EqualRect(&client, &LastWatermark.rc));
  EXPECT_EQ(0u, LastWatermarkWParam);
}

TEST_F(ItemWindow, LocationReloadRecomputesTheTemporalClock) {
  // No clock and no bar: only the temporal clock can make a refresh repaint.
  WriteSettingDword(L"Clock", 0);
  WriteSettingDword(L"SunBar", 0);
  Open();
  RefreshAndLayout(host);
  Settle();
  RefreshAndLayout(host);
  ASSERT_FALSE(HasUpdateRegion());

  // The same place read again: recomputed, the same text, nothing to repaint.
  SendMessageW(host.item, SORVEL_WM_RELOADLOCATION, 0, 0);
  RefreshAndLayout(host);
  EXPECT_FALSE(HasUpdateRegion());

  // London, where noon in Tokyo is three in the night: another text.
  HKEY key;
  ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\quarle\\sorvel", 0, KEY_SET_VALUE, &key));
  for (const auto& [name, text] : {std::pair{L"Lat", L"51.510000"}, std::pair{L"Lng", L"-0.130000"}})
    RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                   static_cast<DWORD>((std::wcslen(text) + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
  SendMessageW(host.item, SORVEL_WM_RELOADLOCATION, 0, 0);
  RefreshAndLayout(host);
  EXPECT_TRUE(HasUpdateRegion());
}

TEST_F(ItemWindow, MoveInAWiderParentWidensTheItemInPlace) {
  // A host away from the screen's origin: the item keeps its place in the host.
  Open(13, 17);
  RefreshAndLayout(host);
  const int height = static_cast<int>(host.record.cyp);
  SetWindowPos(host.item, nullptr, 0, 10, 100, height, SWP_NOZORDER | SWP_NOACTIVATE);

  RECT r{};
  GetWindowRect(host.item, &r);
  MapWindowPoints(HWND_DESKTOP, host.window, reinterpret_cast<POINT*>(&r), 2);
  EXPECT_EQ(0, r.left);
  EXPECT_EQ(10, r.top);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), r.right - r.left);
  EXPECT_EQ(height, r.bottom - r.top);
  EXPECT_FALSE(HasUpdateRegion());  // painted at once
}

TEST_F(ItemWindow, ActionStartsTheControlPanelWithTheDateApplet) {
  Open();
  wchar_t folder[MAX_PATH];
  GetModuleFileNameW(nullptr, folder, MAX_PATH);
  *wcsrchr(folder, L'\\') = L'\0';
  std::wstring actionDir = std::wstring(folder) + L"\\action";
  std::wstring record = actionDir + L"\\record.txt";
  DeleteFileW(record.c_str());
  SetEnvironmentVariableW(L"SORVEL_ACTION_RECORD", record.c_str());
  wchar_t saved[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, saved);
  SetCurrentDirectoryW(actionDir.c_str());

  ASSERT_EQ(HostSelection::Item, HostKey(host.item, HostSelection::Below, VK_UP));
  HostKey(host.item, HostSelection::Item, VK_RETURN);
  SetCurrentDirectoryW(saved);

  std::wstring text;
  for (int i = 0; i < 100 && text.empty(); ++i) {
    Sleep(50);
    HANDLE f = CreateFileW(record.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) continue;
    wchar_t buffer[256] = {};
    DWORD got = 0;
    ReadFile(f, buffer, sizeof buffer - sizeof(wchar_t), &got, nullptr);
    CloseHandle(f);
    text = buffer;
  }
  EXPECT_EQ(L"cplmain.cpl 16", text);
}

TEST(ItemResources, StringTableAndHighResolutionMark) {
  HMODULE dll = LoadLibraryExW(L"sorvel.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(nullptr, dll);
  for (int id = 1; id <= 92; ++id) {
    wchar_t buffer[64] = {};
    int length = LoadStringW(dll, static_cast<UINT>(id), buffer, 64);
    EXPECT_GT(length, 0) << "string " << id;
    EXPECT_EQ(std::wstring(StringResource(id)), std::wstring(buffer)) << "string " << id;
  }
  HRSRC mark = FindResourceW(dll, L"HI_RES_AWARE", L"CEUX");
  ASSERT_NE(nullptr, mark);
  ASSERT_EQ(2u, SizeofResource(dll, mark));
  const void* data = LockResource(LoadResource(dll, mark));
  ASSERT_NE(nullptr, data);
  EXPECT_EQ(1, *static_cast<const WORD*>(data));
  FreeLibrary(dll);
}

}  // namespace
