#include "platform/format_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

namespace {

TEST(FormatText, FitsOrLeavesAnEmptyBuffer) {
  wchar_t wide[8];
  EXPECT_EQ(7, FormatInto(wide, 8, L"%d", 1234567));
  EXPECT_EQ(std::wstring(L"1234567"), wide);
  EXPECT_EQ(-1, FormatInto(wide, 8, L"%d", 12345678));  // one too many for the terminator
  EXPECT_EQ(std::wstring(), wide);
  EXPECT_EQ(-1, FormatInto(wide, 8, L"%f", DBL_MAX));
  EXPECT_EQ(std::wstring(), wide);
  char narrow[4];
  EXPECT_EQ(3, FormatInto(narrow, 4, "%s", "abc"));
  EXPECT_EQ(std::string("abc"), narrow);
  EXPECT_EQ(-1, FormatInto(narrow, 4, "%d", -100));
  EXPECT_EQ(std::string(), narrow);
}

}  // namespace
