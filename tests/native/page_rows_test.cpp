/*
 * Checks the row tables of the four options pages against the stored settings they edit. Each row
 * ties a control to a setting by name; RowSetting finds that setting, whose kind and range decide
 * which controls can hold it.
 */
#include "options/page_rows.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

const struct {
  const char* page;
  const PageRows& rows;
} Pages[] = {
    {"基本", BasicRows},
    {"旧暦", LunarRows},
    {"表示", DisplayRows},
    {"色", ColourRows},
};

// The kind of setting each control can show and give back whole.
bool Fits(const PageRow& row, const SettingValue& value) {
  switch (row.control) {
    case RowControl::Check:
      return value.kind == SettingKind::Integer && RowLow(value) == 0 && static_cast<int>(value.high) == 1;
    case RowControl::Spinner:
    case RowControl::Number:
      return value.kind == SettingKind::Integer;
    case RowControl::Text:
      return value.kind == SettingKind::Text;
    case RowControl::Coordinate:
      return value.kind == SettingKind::Coordinate;
    // With a range of -1 to 2 the list needs 2 - (-1) + 1 = 4 names.
    case RowControl::YearList:
      // One item for each value the setting may hold.
      return value.kind == SettingKind::YearStyle && row.nameCount == static_cast<int>(value.high) - RowLow(value) + 1;
  }
  return false;
}

TEST(PageRows, EveryRowShowsAStoredSettingItsControlCanHold) {
  for (const auto& page : Pages) {
    for (int i = 0; i < page.rows.count; ++i) {
      const PageRow& row = page.rows.rows[i];
      const SettingValue* value = RowSetting(row);
      ASSERT_NE(nullptr, value) << page.page << " row " << i;
      EXPECT_TRUE(Fits(row, *value)) << page.page << " row " << i;
    }
  }
}

TEST(PageRows, NoSettingOnTwoRowsAndNoControlTwiceOnAPage) {
  // This set spans all pages, while the control ids start afresh for each page, so an id may recur
  // on another page but a setting may not.
  std::set<std::wstring> settings;
  for (const auto& page : Pages) {
    std::set<int> controls;
    for (int i = 0; i < page.rows.count; ++i) {
      const PageRow& row = page.rows.rows[i];
      EXPECT_TRUE(settings.insert(row.setting).second) << page.page << " row " << i;
      EXPECT_TRUE(controls.insert(row.controlId).second) << page.page << " row " << i;
    }
  }
}

TEST(PageRows, SpinnersOfferTheirSettingsRangeAndWidthsTheScreen) {
  // The index is fixed, so a row added before List breaks this; the name check below shows it.
  const PageRow& list = BasicRows.rows[6];
  const SettingValue& listValue = *RowSetting(list);
  ASSERT_EQ(std::wstring(L"List"), listValue.name);
  EXPECT_EQ(0, RowLow(listValue));
  // List is no screen width, so the 240 passed in does not lower its limit.
  EXPECT_EQ(9999, RowHigh(list, listValue, 240));
  for (int i = 0; i < DisplayRows.count; ++i) {
    const PageRow& row = DisplayRows.rows[i];
    if (!row.screenWidth) continue;
    EXPECT_EQ(480, RowHigh(row, *RowSetting(row), 480)) << i;
    // What the spinner offers the setting keeps when it is loaded again.
    EXPECT_GE(RowSetting(row)->high, 480) << i;
  }
}

}  // namespace
