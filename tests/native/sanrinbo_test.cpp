/*
 * Checks the days that AddSanrinboDays marks in six sample months. Days also verifies the name and
 * category of each event, then reduces it to its day of the month.
 */
#include "calendar/sanrinbo.h"

#include <gtest/gtest.h>

#include <vector>

#include "calendar/computed_event.h"

namespace {

// The days added, in key order (the map sorts; adding order is not visible).
std::vector<int> Days(int year, int month) {
  ComputedEvents events;
  AddSanrinboDays(year, month, events);
  SortComputedEvents(events);
  std::vector<int> days;
  for (const ComputedEvent& e : events) {
    EXPECT_STREQ(L"三りんぼう", e.name);
    EXPECT_STREQ(AlmanacNoteCategory, e.category);
    // The last two digits of a key are the day: 310510 gives 10.
    days.push_back(e.key % 100);
  }
  return days;
}

// Whole lists are compared, so an extra day fails as well as a missing one.
TEST(Sanrinbo, MarkedDays) {
  EXPECT_EQ((std::vector<int>{4, 8, 20}), Days(2010, 1));
  EXPECT_EQ((std::vector<int>{3, 7, 19, 31}), Days(2010, 7));
  EXPECT_EQ((std::vector<int>{5, 17}), Days(2024, 2));
  EXPECT_EQ((std::vector<int>{2, 7, 19}), Days(2024, 11));
  EXPECT_EQ((std::vector<int>{10, 22}), Days(2016, 12));
  EXPECT_EQ((std::vector<int>{3, 6, 18}), Days(2012, 3));
}

}  // namespace
