// sorvel.dll's string table, which the sheet loads, against the table the
// item's drawing reads: the same texts under the same numbers.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "resources/resource_ids.h"
#include "resources/string_table.h"

namespace {

std::wstring Loaded(HMODULE dll, int id) {
  wchar_t text[260] = {};
  const int length = LoadStringW(dll, static_cast<UINT>(id), text, 260);
  return std::wstring(text, length > 0 ? static_cast<size_t>(length) : 0);
}

TEST(StringResources, TheLibrarysTableIsTheOneTheItemReads) {
  HMODULE dll = LoadLibraryW(L"sorvel.dll");
  ASSERT_NE(nullptr, dll);
  for (int id = 1; id <= IDS_VERSION; ++id) EXPECT_EQ(std::wstring(StringResource(id)), Loaded(dll, id)) << id;
  EXPECT_EQ(L"", Loaded(dll, IDS_VERSION + 1));
  FreeLibrary(dll);
}

}  // namespace
