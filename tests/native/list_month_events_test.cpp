#include "item/list_month_events.h"

#include <gtest/gtest.h>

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

std::wstring Direct(bool unique, int year, int month, int count) {
  EventMap map{unique, {}};
  Prefill(map, year);
  for (int i = 0; i < count; ++i) {
    AddMonthEvents(year, month, map);
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
  return Dump(map);
}

std::wstring Kept(bool unique, int year, int month, int count) {
  EventMap map{unique, {}};
  Prefill(map, year);
  AddListMonthEvents(year, month, count, map);
  return Dump(map);
}

// The months kept from one call to the next must never stand in for other
// months or for months under other settings.
TEST(ListMonthEvents, SameAsComputingEachMonthAcrossCalls) {
  ResetProcessState();
  struct Step {
    int year, month, count;
    void (*settings)();
  };
  const Step steps[] = {
      {2025, 7, 13, [] {}},
      {2025, 7, 13, [] {}},
      {2025, 8, 13, [] {}},   // a month on
      {2025, 10, 13, [] {}},  // two more
      {2025, 10, 25, [] {}},  // longer
      {2025, 10, 3, [] {}},   // shorter
      {2025, 9, 13, [] {}},   // back one
      {2024, 12, 13, [] { Settings.Zassetsu = Settings.Zassetsu != 0 ? 0 : 1; }},
      {2024, 12, 13, [] { Settings.Sanrinbo = Settings.Sanrinbo != 0 ? 0 : 1; }},
      {2024, 12, 13, [] { Settings.ObonMonth = 7; }},
      {2024, 12, 13, [] { Settings.ObonDay = 13; }},
      {2024, 12, 13, [] { Settings.ObonMonth = 8; }},
      {2024, 12, 0, [] {}},
      {2024, 12, 1, [] {}},
      {2036, 6, 4, [] {}},  // a leap sixth month: 伝統的七夕 in August
  };
  for (const Step& s : steps) {
    s.settings();
    for (bool unique : {false, true}) {
      SCOPED_TRACE(testing::Message() << s.year << "-" << s.month << " x" << s.count << " unique " << unique);
      const std::wstring want = Direct(unique, s.year, s.month, s.count);
      EXPECT_EQ(U8(want), U8(Kept(unique, s.year, s.month, s.count)));
    }
  }
  ResetProcessState();
}

}  // namespace
