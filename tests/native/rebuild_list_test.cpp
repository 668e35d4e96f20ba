#include "item/rebuild_list.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "calendar/day_number.h"
#include "calendar/local_time.h"
#include "item/item_state.h"
#include "tests/native/test_support.h"

namespace {

std::wstring Dump(const EventList& list) {
  std::wstring out;
  for (const ListEntry& e : list.entries) out += std::to_wstring(e.key) + L"=" + e.name + L";";
  return out;
}

// The holiday and user names are the list's own copies: long ones that
// outgrow the room kept from the day before, a map changed after the
// rebuild, and the maps' order at equal keys.
TEST(RebuildList, HolidayAndUserNamesAreCopiesInOrder) {
  TheItem = ItemProcess{};
  const std::string none = testing::TempDir() + "rebuild-list-none";
  std::wcsncpy(Settings.DataFolder, WideFromUtf8(none).c_str(), 259);
  Settings.ListMonth = 0;
  const std::wstring longName(300, L'長');
  EventMapInsert(HolidayMap, DateKey(2031, 5, 9), L"yesterday");
  EventMapInsert(HolidayMap, DateKey(2031, 5, 10), L"hol");
  EventMapInsert(UserMap, DateKey(2031, 5, 10), L"usr");
  RebuildListMap(MakeLocalTime(2031, 5, 10, 0, 0));
  EXPECT_EQ(L"310510=hol;310510=usr;", Dump(ListMap));

  for (int d = 11; d <= 20; ++d) {
    EventMapInsert(HolidayMap, DateKey(2031, 5, d), longName + std::to_wstring(d));
    EventMapInsert(UserMap, DateKey(2031, 5, d), std::to_wstring(d) + longName);
  }
  RebuildListMap(MakeLocalTime(2031, 5, 10, 0, 0));
  std::wstring want = L"310510=hol;310510=usr;";
  for (int d = 11; d <= 20; ++d) {
    want += std::to_wstring(DateKey(2031, 5, d)) + L"=" + longName + std::to_wstring(d) + L";";
    want += std::to_wstring(DateKey(2031, 5, d)) + L"=" + std::to_wstring(d) + longName + L";";
  }
  EXPECT_EQ(U8(want), U8(Dump(ListMap)));
  // The maps emptied (a new year's reload) leave the list as it was built.
  EventMapClear(HolidayMap);
  EventMapClear(UserMap);
  EventMapInsert(HolidayMap, DateKey(2031, 5, 10), L"other");
  EXPECT_EQ(U8(want), U8(Dump(ListMap)));
  TheItem = ItemProcess{};
}

}  // namespace
