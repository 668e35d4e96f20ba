// sorvel.dll on bad stores and over many openings: the item window is
// created and paints on each bad store, the options sheet opens and closes
// on each, and fifty openings of the sheet leave GDI objects and heap flat.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "heap_usage.h"
#include "item_host.h"
#include "options_driver.h"
#include "options_support.h"
#include "platform/utf16.h"
#include "settings/registry_key.h"
#include "settings/setting_values.h"
#include "settings/settings_store.h"
#include "tests/native/test_support.h"

namespace {

struct BadStore {
  const char* what;
  // The data of each value, by its kind.
  std::string number;
  std::string text;
  std::string coordinate;
  DWORD numberType;
  DWORD textType;
};

std::vector<BadStore> BadStores() {
  const std::string huge = Sz(std::wstring(10000, L'字'));
  return {
      {"every number at INT_MAX", Dword(0x7FFFFFFFu), Sz(L"x"), Sz(L"1e308"), RegistryTypeDword,
       RegistryTypeString},
      {"every number at INT_MIN", Dword(0x80000000u), Sz(L""), Sz(L"-1e308"), RegistryTypeDword,
       RegistryTypeString},
      {"texts of 10,000 characters", Dword(5), huge, Sz(L"nan"), RegistryTypeDword, RegistryTypeString},
      {"every value of the wrong type", Sz(L"5"), Dword(5), Dword(5), RegistryTypeString, RegistryTypeDword},
      {"every value empty", std::string(), std::string(), std::string(), RegistryTypeDword, RegistryTypeString},
      {"numbers too long", Dword(1) + Dword(1), Sz(L"inf"), Sz(L"inf"), RegistryTypeDword, RegistryTypeString},
  };
}

void WriteBadStore(const BadStore& store) {
  DeleteSettingsKey();
  RegistryKey key;
  ASSERT_TRUE(RegistryCreateKey(SettingsKeyPath, key));
  for (const SettingValue& v : SettingValues) {
    const bool text = v.kind == SettingKind::Text;
    const bool coordinate = v.kind == SettingKind::Coordinate;
    const std::string& data = text ? store.text : coordinate ? store.coordinate : store.number;
    const DWORD type = text || coordinate ? store.textType : store.numberType;
    RegistryWriteRaw(key, v.name, type, data.data(), static_cast<DWORD>(data.size()));
  }
  RegistryCloseKey(key);
}

TEST(BadStoreWindow, CreatesAndPaintsOnEachBadStore) {
  for (const BadStore& store : BadStores()) {
    SCOPED_TRACE(store.what);
    WriteBadStore(store);
    ItemHost host;
    ASSERT_TRUE(OpenItemHost(host, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));
    ASSERT_NE(nullptr, host.item);
    RefreshAndLayout(host);
    PumpMessages();
    EXPECT_TRUE(IsWindow(host.item));
    // A store of zeros and INT_MIN leaves nothing to show (no list, no bar,
    // fonts of the host's height at most): a height of 0 is a sound result.
    RECT client{};
    GetClientRect(host.item, &client);
    EXPECT_GE(client.bottom, 0);
    EXPECT_LE(client.bottom, 10000 * 999 + 4 * 999);
    if (client.bottom > 0) {
      const DibPixels shot = CaptureItem(host.item);
      EXPECT_GT(shot.width, 0);
      EXPECT_FALSE(shot.data.empty());
    }
    CloseItemHost(host);
  }
  DeleteSettingsKey();
}

class BadStoreSheet : public OptionsTest {};

TEST_F(BadStoreSheet, OpensAndClosesOnEachBadStore) {
  for (const BadStore& store : BadStores()) {
    SCOPED_TRACE(store.what);
    WriteBadStore(store);
    EXPECT_TRUE(OpenSheetAnd(dll, VisitEveryPageAndThePicker(), true));
    // What OK stored is sound: every number within its range.
    const SettingsBlock stored = StoredSettings();
    for (const SettingValue& v : SettingValues) {
      if (v.kind == SettingKind::Integer || v.kind == SettingKind::YearStyle) {
        const double n = *SettingInt(stored, v);
        EXPECT_TRUE(n >= v.low && n <= v.high) << U8(v.name) << " " << n;
      }
    }
  }
}

class OptionsSoak : public OptionsTest {};

TEST_F(OptionsSoak, FiftyOpeningsLeaveGdiAndHeapFlat) {
  // The first opening makes what lives for the process (the sample brush,
  // the first run's fonts).
  ASSERT_TRUE(OpenSheetAnd(dll, VisitEveryPageAndThePicker(), false));
  const unsigned gdiBefore = GdiObjectCount();
  const std::size_t heapBefore = HeapBytesInUse();
  for (int i = 0; i < 50; ++i) ASSERT_TRUE(OpenSheetAnd(dll, VisitEveryPageAndThePicker(), i % 2 == 0)) << i;
  const unsigned gdiAfter = GdiObjectCount();
  const std::size_t heapAfter = HeapBytesInUse();
  std::printf("options soak: 50 openings, GDI objects %u -> %u, heap %zu -> %zu bytes\n", gdiBefore, gdiAfter,
              heapBefore, heapAfter);
  EXPECT_EQ(gdiBefore, gdiAfter);
  // The window system's own caches may move a little; a leak of a page or a
  // picker a time would be 50 times its size.
  EXPECT_LE(heapAfter, heapBefore + 64 * 1024);
}

}  // namespace
