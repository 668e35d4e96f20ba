/*
 * Checks the day computed for each of the 24 solar terms and how a term joins a day's events. The
 * month comes from a fixed table by index, while the day is worked out from year and index. Terms
 * are collected in a ComputedEvents list first and then inserted into an EventMap, where entries
 * of one day keep the order they were added in.
 */
#include "calendar/solar_terms.h"

#include <gtest/gtest.h>

#include "calendar/event_map.h"

namespace {

TEST(SolarTerms, Days) {
  const struct {
    int year, index, month, day;
  } cases[] = {
      {2010, 0, 1, 5},  {2010, 2, 2, 4},   {2010, 5, 3, 21},  {2010, 11, 6, 21}, {2010, 14, 8, 7},
      {2010, 17, 9, 23}, {2010, 23, 12, 22}, {2025, 0, 1, 5},  {2025, 2, 2, 3},   {2025, 3, 2, 18},
      {2025, 5, 3, 20}, {2025, 10, 6, 5},  {2025, 13, 7, 22}, {2025, 16, 9, 7},  {2011, 0, 1, 6},
      {2000, 5, 3, 20}, {2000, 17, 9, 23},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.month, SolarTermTable[c.index].month);
    EXPECT_EQ(c.day, SolarTermDay(c.year, c.index)) << c.year << " term " << c.index;
  }
}

TEST(SolarTerms, AddPutsTheTermAfterEntriesOfItsDay) {
  ComputedEvents events;
  AddComputedEvent(events, 100321, L"先", FestivalCategory);
  // Answers the day of the month, 21, and files the term under 100321, the digits of year 10,
  // month 03 and day 21.
  EXPECT_EQ(21, AddSolarTerm(2010, 5, events));
  EXPECT_EQ(0, AddSolarTerm(2010, 24, events));  // no such term: nothing added
  EventMap map{false, {}};
  InsertComputedEvents(events, map);
  ASSERT_EQ(2u, EventMapSize(map));
  auto it = map.entries.begin();
  EXPECT_EQ(L"先", it->second);
  ++it;
  EXPECT_EQ(100321, it->first);
  EXPECT_EQ(L"春分", it->second);
  EXPECT_STREQ(SolarTermCategory, events[1].category);
}

// Each term's day stays inside its month for the years anyone will read.
TEST(SolarTerms, StayInTheirMonth) {
  for (int year = 1901; year <= 2199; ++year) {
    for (int i = 0; i < 24; ++i) {
      const int day = SolarTermDay(year, i);
      ASSERT_GE(day, 1);
      // 28 fits even the shortest February, so no term can run past its month's end.
      ASSERT_LE(day, 28);
    }
  }
}

}  // namespace
