#include "item/list_month_events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "calendar/annual_events.h"
#include "calendar/day_number.h"
#include "settings/settings.h"
#include "tests/native/test_support.h"

namespace {

std::wstring Dump(const EventMap& map) {
  std::wstring out;
  for (const auto& e : map.entries) out += std::to_wstring(e.first) + L"=" + e.second + L";";
  return out;
}

// Names already under keys the months also use, so the order of equal keys shows.
void Prefill(EventMap& map, int year) {
  EventMapInsert(map, DateKey(year, 1, 1), L"file");
  EventMapInsert(map, DateKey(year, 7, 7), L"file");
  EventMapInsert(map, DateKey(year + 1, 1, 1), L"file");
}

std::wstring Direct(const MonthEventInputs& inputs, bool unique, int year, int month, int count) {
  EventMap map{unique, {}};
  Prefill(map, year);
  for (int i = 0; i < count; ++i) {
    ComputedEvents events;
    AddMonthEvents(year, month, inputs, events);
    InsertComputedEvents(events, map);
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
  return Dump(map);
}

std::wstring Kept(const MonthEventInputs& inputs, ListMonthCache& cache, bool unique, int year, int month,
                  int count) {
  EventMap map{unique, {}};
  Prefill(map, year);
  AddListMonthEvents(year, month, count, inputs, cache, map);
  return Dump(map);
}

// The months kept from one call to the next must never stand in for other
// months or for months under other settings.
TEST(ListMonthEvents, SameAsComputingEachMonthAcrossCalls) {
  MonthEventInputs inputs = MonthEventInputsOf(DefaultSettings());
  ListMonthCache cache{};
  struct Step {
    int year, month, count;
    void (*settings)(MonthEventInputs&);
  };
  const Step steps[] = {
      {2025, 7, 13, [](MonthEventInputs&) {}},
      {2025, 7, 13, [](MonthEventInputs&) {}},
      {2025, 8, 13, [](MonthEventInputs&) {}},   // a month on
      {2025, 10, 13, [](MonthEventInputs&) {}},  // two more
      {2025, 10, 25, [](MonthEventInputs&) {}},  // longer
      {2025, 10, 3, [](MonthEventInputs&) {}},   // shorter
      {2025, 9, 13, [](MonthEventInputs&) {}},   // back one
      {2024, 12, 13, [](MonthEventInputs& in) { in.Zassetsu = in.Zassetsu != 0 ? 0 : 1; }},
      {2024, 12, 13, [](MonthEventInputs& in) { in.Sanrinbo = in.Sanrinbo != 0 ? 0 : 1; }},
      {2024, 12, 13, [](MonthEventInputs& in) { in.ObonMonth = 7; }},
      {2024, 12, 13, [](MonthEventInputs& in) { in.ObonDay = 13; }},
      {2024, 12, 13, [](MonthEventInputs& in) { in.ObonMonth = 8; }},
      {2024, 12, 0, [](MonthEventInputs&) {}},
      {2024, 12, 1, [](MonthEventInputs&) {}},
      {2036, 6, 4, [](MonthEventInputs&) {}},  // a leap sixth month: 伝統的七夕 in August
  };
  for (const Step& s : steps) {
    s.settings(inputs);
    for (bool unique : {false, true}) {
      SCOPED_TRACE(testing::Message() << s.year << "-" << s.month << " x" << s.count << " unique " << unique);
      const std::wstring want = Direct(inputs, unique, s.year, s.month, s.count);
      EXPECT_EQ(U8(want), U8(Kept(inputs, cache, unique, s.year, s.month, s.count)));
    }
  }
}

// The list sorts a copy only when the cache says its months are out of key
// order together: the flag must never say in order when they are not.
TEST(ListMonthEvents, SortedFlagTellsTheWholeOrder) {
  const MonthEventInputs inputs = MonthEventInputsOf(DefaultSettings());
  const auto inOrder = [](const ListMonthCache& c) {
    return std::is_sorted(c.events.begin(), c.events.end(),
                          [](const ComputedEvent& a, const ComputedEvent& b) { return a.key < b.key; });
  };
  ListMonthCache cache{};
  for (int n = 0; n < 200 * 12; n += 7) {
    UpdateListMonthCache(1900 + n / 12, n % 12 + 1, 13, inputs, cache);
    ASSERT_TRUE(inOrder(cache));
    ASSERT_TRUE(cache.sorted) << 1900 + n / 12 << "-" << n % 12 + 1;
  }
  // A kept month with an event past the next month's (a cache whose months
  // overlap), before and after an empty month.
  for (int empty : {0, 1}) {
    ListMonthCache overlap{};
    overlap.inputs = inputs;
    overlap.months = {{2025, 6, 1}, {2025, 7, 1}};
    overlap.events = {ComputedEvent{250601, L"a", nullptr}, ComputedEvent{251031, L"late", nullptr}};
    if (empty != 0) overlap.months.push_back({2025, 8, 0});
    UpdateListMonthCache(2025, 7, 3, inputs, overlap);
    ASSERT_EQ(3u, overlap.months.size());
    EXPECT_FALSE(inOrder(overlap));
    EXPECT_FALSE(overlap.sorted) << "empty " << empty;
  }
}

// The cache's key is the whole record: a change of any one field, the ones
// added later too, makes other inputs.
TEST(ListMonthEvents, EveryFieldOfTheInputsCounts) {
  const MonthEventInputs base = MonthEventInputsOf(DefaultSettings());
  EXPECT_TRUE(SameMonthEventInputs(base, base));
  constexpr std::size_t fields = sizeof(MonthEventInputs) / sizeof(int);
  for (std::size_t i = 0; i < fields; ++i) {
    MonthEventInputs other = base;
    int field = 0;
    std::memcpy(&field, reinterpret_cast<const char*>(&other) + i * sizeof(int), sizeof field);
    ++field;
    std::memcpy(reinterpret_cast<char*>(&other) + i * sizeof(int), &field, sizeof field);
    EXPECT_FALSE(SameMonthEventInputs(base, other)) << "field " << i;
  }
}

// What the item reads of its settings, field by field.
TEST(ListMonthEvents, InputsComeFromTheirSettings) {
  SettingsBlock s = DefaultSettings();
  s.Zassetsu = 1;
  s.Sanrinbo = 1;
  s.ObonMonth = 7;
  s.ObonDay = 13;
  s.Rekichu = 33;
  const MonthEventInputs in = MonthEventInputsOf(s);
  EXPECT_EQ(1, in.Zassetsu);
  EXPECT_EQ(1, in.Sanrinbo);
  EXPECT_EQ(7, in.ObonMonth);
  EXPECT_EQ(13, in.ObonDay);
  EXPECT_EQ(33, in.Rekichu);
}

}  // namespace
