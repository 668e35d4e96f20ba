#include "item/list_map.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::wstring Dump(const EventList& list) {
  std::wstring out;
  for (const ListEntry& e : list.entries) out += std::to_wstring(e.key) + L"=" + e.name + L";";
  return out;
}

// A list made by hand (the tests' and the paint's): in key order, equal keys
// as added, each name its own copy however many follow.
TEST(ListMap, ByHandInKeyOrderWithCopiedNames) {
  EventList list;
  std::wstring name = L"b";
  ListMapInsert(list, 20, name.c_str());
  name = L"overwritten";
  ListMapInsert(list, 10, L"a");
  ListMapInsert(list, 20, L"c");
  ListMapInsert(list, 5, L"first");
  for (int i = 0; i < 500; ++i) ListMapInsert(list, 1000 + i, L"a name longer than any short string keeps");
  EXPECT_EQ(L"5=first;10=a;20=b;20=c;", Dump(list).substr(0, 23));
  EXPECT_STREQ(L"b", ListMapFind(list, 20));
  EXPECT_EQ(nullptr, ListMapFind(list, 21));
  EXPECT_EQ(504u, ListMapSize(list));

  EventList moved = std::move(list);
  EXPECT_STREQ(L"first", ListMapFind(moved, 5));
  ListMapClear(moved);
  EXPECT_TRUE(ListMapEmpty(moved));
  EXPECT_EQ(nullptr, ListMapFind(moved, 5));
}

}  // namespace
