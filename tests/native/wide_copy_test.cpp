/*
 * Checks that a bounded wide copy keeps at most capacity - 1 characters, terminates them and
 * returns how many it kept.
 */
#include "platform/wide_copy.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

namespace {

TEST(WideCopy, CutsToTheFieldAndTerminates) {
  struct Case {
    std::wstring text;
    std::size_t capacity;
    std::wstring expected;
  };
  const Case cases[] = {
      {L"abc", 4, L"abc"}, {L"abcd", 4, L"abc"}, {L"abc", 1, L""}, {L"", 4, L""}, {L"令和元年", 3, L"令和"},
  };
  for (const Case& c : cases) {
    wchar_t field[8];
    // The filler exposes a write past the capacity; the largest capacity, 4, keeps field[4] inside
    // the array.
    std::wmemset(field, L'#', 8);
    const std::size_t n = CopyWideTruncated(field, c.capacity, c.text);
    EXPECT_EQ(c.expected, std::wstring(field)) << c.capacity;
    EXPECT_EQ(c.expected.size(), n);
    EXPECT_EQ(L'#', field[c.capacity]);  // nothing past the field
  }
}

}  // namespace
