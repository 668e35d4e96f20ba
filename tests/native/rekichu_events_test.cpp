/*
 * Runs AddRekichuEvents for chosen months and flag sets and checks the entries it appends. Listed
 * flattens one category into a string of days and names, so a month can be compared whole or
 * searched for one entry. Order matters: the entries are checked as they were added, without
 * sorting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/day_number.h"
#include "calendar/rekichu_events.h"

namespace {

std::wstring Listed(const ComputedEvents& entries, const wchar_t* category) {
  std::wstring text;
  for (const ComputedEvent& e : entries) {
    // Compares the text of the category, not its pointer.
    if (std::wstring(e.category) != category) continue;
    int y, m, d;
    SplitDateKey(e.key, y, m, d);
    text += std::to_wstring(d) + L" " + e.name + L"; ";
  }
  return text;
}

TEST(RekichuEvents, EachFlagAddsItsEntriesOfTheMonth) {
  ComputedEvents all;
  AddRekichuEvents(2023, 10, RekichuAllFlags, all);
  EXPECT_NE(Listed(all, SenjitsuCategory).find(L"17 天赦日; "), std::wstring::npos);
  ComputedEvents ichiryu;
  AddRekichuEvents(2023, 10, RekichuIchiryumanbai, ichiryu);
  EXPECT_EQ(Listed(ichiryu, SenjitsuCategory), L"5 一粒万倍日; 15 一粒万倍日; 18 一粒万倍日; 27 一粒万倍日; 30 一粒万倍日; ");
  ComputedEvents phases;
  AddRekichuEvents(2026, 1, RekichuMoonPhases, phases);
  ASSERT_EQ(phases.size(), 4u);
  EXPECT_EQ(phases[0].key, DateKey(2026, 1, 3));
  // Seven characters reach the tens digit of the minute, so the last digit is left open.
  EXPECT_EQ(std::wstring(phases[0].name).substr(0, 7), L"満月 19:0");
  // The 寒露 day opens 鴻雁来; every entry sits in the month, days in order.
  ComputedEvents kou;
  AddRekichuEvents(2023, 10, RekichuKou, kou);
  EXPECT_NE(Listed(kou, KouCategory).find(L"8 鴻雁来; "), std::wstring::npos) << Listed(kou, KouCategory);
  EXPECT_GE(kou.size(), 6u);
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_TRUE(all[i].key >= DateKey(2023, 10, 1) && all[i].key <= DateKey(2023, 10, 31));
    if (i > 0) {
      // Equal keys are allowed, since one day can carry several entries.
      EXPECT_LE(all[i - 1].key, all[i].key);
    }
    EXPECT_TRUE(IsRekichuCategory(all[i].category));
  }
  ComputedEvents none;
  AddRekichuEvents(2023, 10, 0, none);
  EXPECT_TRUE(none.empty());
}

TEST(RekichuEvents, MiNoHiFlagCoversTsuchinotoMi) {
  ComputedEvents mi;
  AddRekichuEvents(2023, 5, RekichuMiNoHi, mi);
  const std::wstring listed = Listed(mi, SenjitsuCategory);
  EXPECT_NE(listed.find(L"11 己巳の日; "), std::wstring::npos) << listed;
  EXPECT_NE(listed.find(L"23 巳の日; "), std::wstring::npos) << listed;
  // The day number belongs to the search: 己巳の日 itself contains 巳の日, but "11 巳の日" matches only a
  // separate plain entry on the 11th.
  EXPECT_EQ(listed.find(L"11 巳の日"), std::wstring::npos) << listed;
}

// The last 候 of a year's 冬至 opens on 1 January of the next: January lists it.
TEST(RekichuEvents, YukiwataruOnNewYearsDay) {
  ComputedEvents kou;
  AddRekichuEvents(1902, 1, RekichuKou, kou);
  ASSERT_FALSE(kou.empty());
  EXPECT_EQ(kou[0].key, DateKey(1902, 1, 1));
  EXPECT_STREQ(kou[0].name, L"雪下出麦");
  // The other half of the rule: December must not list the entry as well.
  ComputedEvents december;
  AddRekichuEvents(1901, 12, RekichuKou, december);
  for (const ComputedEvent& e : december) EXPECT_STRNE(e.name, L"雪下出麦");
}

}  // namespace
