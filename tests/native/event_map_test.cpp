
/*
 * Checks the event map in its two modes: with unique keys a second insert under the same key is
 * dropped, without them equal keys line up in insertion order. Dump flattens the entries in stored
 * order, so one string comparison covers keys, names and order together.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/native/test_support.h"
#include "item/item_state.h"

namespace {

std::wstring Dump(const EventMap& map) {
  std::wstring out;
  for (const auto& e : map.entries) out += std::to_wstring(e.first) + L"=" + e.second + L";";
  return out;
}

TEST(EventMap, UniqueKeysKeepTheFirstName) {
  EventMap map{true, {}};
  EventMapInsert(map, 100101, L"first");
  EventMapInsert(map, 100101, L"second");
  EventMapInsert(map, 91231, L"before");
  EXPECT_EQ(L"91231=before;100101=first;", Dump(map));
  ASSERT_NE(nullptr, EventMapFind(map, 100101));
  EXPECT_EQ(L"first", *EventMapFind(map, 100101));
  EXPECT_EQ(nullptr, EventMapFind(map, 100102));
}

TEST(EventMap, SeveralPerKeyKeepInsertionOrder) {
  EventMap map{false, {}};
  EventMapInsert(map, 5, L"c");
  EventMapInsert(map, 3, L"a");
  EventMapInsert(map, 5, L"d");
  EventMapInsert(map, 5, L"e");
  EventMapInsert(map, 0, L"zero");
  EXPECT_EQ(L"0=zero;3=a;5=c;5=d;5=e;", Dump(map));
  EXPECT_EQ(5u, EventMapSize(map));
  // The bound is exclusive: erasing before 5 drops keys 0 and 3 but keeps all three 5s, and
  // erasing before 6 then empties the map.
  EventMapEraseBefore(map, 5);
  EXPECT_EQ(L"5=c;5=d;5=e;", Dump(map));
  EventMapEraseBefore(map, 6);
  EXPECT_TRUE(EventMapEmpty(map));
}

TEST(EventMap, TheItemsTwoMapsKeepOneNameADay) {
  TheItem = ItemProcess{};
  EXPECT_TRUE(HolidayMap.uniqueKeys);
  EXPECT_TRUE(UserMap.uniqueKeys);
}

}  // namespace
