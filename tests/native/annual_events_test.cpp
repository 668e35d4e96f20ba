/*
 * Checks which events the build of a month yields, by day and by name, for years picked because a
 * rule bends or turns there. A build runs one way: the generator fills a list from the settings,
 * the list goes into a map ordered by day key, and the helpers flatten that map or pick one name's
 * days out of it. The tests share one global block of settings, so a test changes a setting first
 * and builds afterwards. Some tests ask only that an entry is present, others compare whole lists,
 * which also catches a missing, doubled or stray day.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calendar/annual_events.h"
#include "calendar/day_number.h"
#include "calendar/lunar_table.h"
#include "calendar/sanrinbo.h"
#include "calendar/solar_terms.h"
#include "calendar/computed_event.h"
#include "item/list_month_events.h"
#include "settings/settings.h"
#include "tests/native/test_support.h"

namespace {

using Entries = std::vector<std::pair<int, std::wstring>>;

// The settings the builds read; back at the defaults for every test.
MonthEventInputs Inputs{};

// Adds to whatever the map already holds and never clears it. The tests of a whole year rely on
// this: twelve calls on one map gather the year, and an event added by two builds shows up twice.
void AddMonth(int year, int month, EventMap& map) {
  ComputedEvents events;
  AddMonthEvents(year, month, Inputs, events);
  InsertComputedEvents(events, map);
}

// The entries one month's build adds to an empty map, in map order.
Entries Build(int year, int month) {
  EventMap map{false, {}};
  AddMonth(year, month, map);
  // Copies the entries out, because the map is local and ends with this call. Entries of one day
  // keep the order the map gives them, which the tests of same-day order depend on.
  return Entries(map.entries.begin(), map.entries.end());
}

// Days of `name` in the build of that month.
std::vector<int> DaysOf(int year, int month, const std::wstring& name) {
  // The days come out in ascending order, and a name the build did not add gives an empty list.
  // Comparing the result with a full list therefore checks the number of days as well as the days.
  std::vector<int> days;
  for (const auto& e : Build(year, month)) {
    if (e.second == name) days.push_back(e.first);
  }
  return days;
}

// The tests write to the shared settings and don't restore them. The reset before each test is
// what keeps, say, a moved お盆 from leaking into the next one.
class AnnualEvents : public testing::Test {
 protected:
  void SetUp() override { Inputs = MonthEventInputsOf(DefaultSettings()); }
};

// One event that must be found, and the build that must supply it.
struct Expected {
  int year;
  int build;  // the month whose build adds it
  // The years since 2000, the month and the day, two digits each: 251006 is 6 October 2025. Years
  // before 2010 lose their leading zero, so 1 August 2002 is 20801.
  int key;
  const wchar_t* name;
};

TEST_F(AnnualEvents, ExamplesAreAddedByTheirMonthsBuild) {
  const Expected cases[] = {
      {2010, 2, 100203, L"節分"},           {2010, 2, 100203, L"恵方巻（西南西）"},
      {2010, 2, 100214, L"旧正月"},         {2010, 2, 100214, L"バレンタインデー"},
      {2010, 2, 100201, L"初午"},           {2010, 2, 100213, L"二の午"},
      {2010, 2, 100225, L"三の午"},         {2010, 3, 100318, L"彼岸入"},
      {2010, 3, 100319, L"社日（春社）"},   {2010, 4, 100404, L"復活祭"},
      {2010, 5, 100502, L"八十八夜"},       {2010, 5, 100509, L"母の日"},
      {2010, 6, 100611, L"入梅"},           {2010, 6, 100620, L"父の日"},
      {2010, 7, 100702, L"半夏生"},         {2010, 7, 100726, L"土用丑の日"},
      {2010, 8, 100815, L"お盆"},           {2010, 8, 100816, L"伝統的七夕"},
      {2010, 8, 100824, L"盂蘭盆"},         {2010, 9, 100901, L"二百十日"},
      {2010, 9, 100908, L"八朔"},           {2010, 9, 100911, L"二百二十日"},
      {2010, 9, 100922, L"十五夜（中秋）"}, {2010, 9, 100925, L"社日（秋社）"},
      {2010, 10, 101020, L"十三夜"},        {2010, 11, 101109, L"亥の子"},
      {2010, 11, 101115, L"十日夜"},        {2010, 11, 101115, L"七五三"},
      {2012, 1, 120123, L"旧正月"},         {2012, 8, 120831, L"二百十日"},
      {2014, 2, 140228, L"三の午"},         {2025, 2, 250202, L"節分"},
      {2025, 2, 250202, L"恵方巻（西南西）"}, {2025, 7, 250731, L"伝統的七夕"},
      {2025, 10, 251006, L"十五夜（中秋）"}, {2025, 11, 251102, L"十三夜"},
      {2024, 3, 240325, L"社日（春社）"},   {2022, 3, 220316, L"社日（春社）"},
      {2019, 9, 190928, L"社日（秋社）"},   {2026, 3, 260325, L"社日（春社）"},
  };
  for (const Expected& c : cases) {
    const Entries entries = Build(c.year, c.build);
    bool found = false;
    // Day and name must match on the same entry, since a name can sit on several days and a day
    // can hold several names. Further entries in the month don't matter here.
    for (const auto& e : entries) found = found || (e.first == c.key && e.second == c.name);
    EXPECT_TRUE(found) << c.key << " " << U8(c.name) << " in the build of " << c.year << "-" << c.build;
  }
}

// The counterpart of the examples above: an event whose day drifts between two months must be
// absent from the build of the neighbouring one. In 2012 旧正月 falls on 23 January, so the February
// build must not add it; in 2025 十五夜 falls on 6 October, so the September build must not.
TEST_F(AnnualEvents, TwoMonthEventsOnlyByTheMonthTheyFallIn) {
  struct Case {
    int year;
    int otherBuild;
    const wchar_t* name;
  };
  const Case cases[] = {
      {2012, 2, L"旧正月"},         {2010, 1, L"旧正月"},   {2012, 9, L"二百十日"},
      {2010, 8, L"八朔"},           {2010, 8, L"二百十日"}, {2010, 3, L"復活祭"},
      {2025, 9, L"十五夜（中秋）"}, {2025, 10, L"十三夜"},  {2010, 10, L"亥の子"},
      {2010, 12, L"十日夜"},        {2025, 8, L"伝統的七夕"}, {2025, 8, L"土用丑の日"},
      {2010, 8, L"土用丑の日"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(DaysOf(c.year, c.otherBuild, c.name).empty())
        << U8(c.name) << " in the build of " << c.year << "-" << c.otherBuild;
  }
  // Building the whole year adds each of them once.
  EventMap year{false, {}};
  for (int m = 1; m <= 12; ++m) AddMonth(2012, m, year);
  for (const wchar_t* name : {L"旧正月", L"二百十日", L"盂蘭盆", L"八朔", L"十五夜（中秋）", L"十三夜",
                              L"亥の子", L"十日夜", L"復活祭"}) {
    int count = 0;
    // Counts by name alone, whatever the day: 0 means that neither of the two months took the
    // event, 2 that both did.
    for (const auto& e : year.entries) count += e.second == name ? 1 : 0;
    EXPECT_EQ(1, count) << U8(name);
  }
}

// These days return every twelve days, so the first one decides how many fit. In 2011 土用丑の日 falls
// on 21 July and twelve days later on 2 August, one for each build; in 2025 both 19 and 31 July
// belong to the July build.
TEST_F(AnnualEvents, DaysThatComeTwiceOrThreeTimes) {
  EXPECT_EQ((std::vector<int>{110721}), DaysOf(2011, 7, L"土用丑の日"));
  EXPECT_EQ((std::vector<int>{110802}), DaysOf(2011, 8, L"土用丑の日"));
  EXPECT_EQ((std::vector<int>{100726}), DaysOf(2010, 7, L"土用丑の日"));
  EXPECT_EQ((std::vector<int>{250719, 250731}), DaysOf(2025, 7, L"土用丑の日"));
  // Far from 2010..2040 the first 丑 day can be "July 32" (August's first),
  // or July 18, whose second 丑 day is then July 30, not "August -1".
  EXPECT_TRUE(DaysOf(2002, 7, L"土用丑の日").empty());
  EXPECT_EQ((std::vector<int>{20801}), DaysOf(2002, 8, L"土用丑の日"));
  EXPECT_EQ((std::vector<int>{800718, 800730}), DaysOf(2080, 7, L"土用丑の日"));
  EXPECT_TRUE(DaysOf(2080, 8, L"土用丑の日").empty());
  // From 8 February the next 午 days are the 20th and "the 32nd", so 2011 has no third one. In 2014
  // they are the 4th, 16th and 28th, and the third just fits.
  EXPECT_EQ((std::vector<int>{110208}), DaysOf(2011, 2, L"初午"));
  EXPECT_TRUE(DaysOf(2011, 2, L"三の午").empty());
  // The same count for November: 4, 16 and 28 give three days, while 7 and 19 would be followed by
  // the 31st, which November lacks.
  EXPECT_EQ((std::vector<int>{221104, 221116, 221128}), DaysOf(2022, 11, L"酉の市"));
  EXPECT_EQ(3u, DaysOf(2011, 11, L"酉の市").size());
  EXPECT_EQ((std::vector<int>{101107, 101119}), DaysOf(2010, 11, L"酉の市"));
}

// The years that break a rule: a 癸 equinox takes the later 戊 day only in
// the listed years, and 伝統的七夕 moves to the leap sixth month in the years
// that have one.
TEST_F(AnnualEvents, SpecialYears) {
  struct Case {
    int year;
    int month;
    const wchar_t* name;
    // Every day the month's build must give for the name; an empty list means the build must not
    // add it at all.
    std::vector<int> keys;
  };
  const Case cases[] = {
      {2017, 9, L"社日（秋社）", {170918}}, {2038, 9, L"社日（秋社）", {380918}},
      {2040, 9, L"社日（秋社）", {400927}}, {2005, 3, L"社日（春社）", {50315}},
      {2036, 7, L"伝統的七夕", {360729}},   {2036, 8, L"伝統的七夕", {}},
      {2035, 8, L"伝統的七夕", {350810}},
      // Beyond the given years: a leap sixth month's seventh day in August, an
      // ordinary seventh month's in July, each in the build of its own month.
      {1987, 7, L"伝統的七夕", {}},         {1987, 8, L"伝統的七夕", {DateKey(1987, 8, 1)}},
      {2006, 7, L"伝統的七夕", {60731}},    {2006, 8, L"伝統的七夕", {}},
      {2055, 7, L"伝統的七夕", {550730}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.keys, DaysOf(c.year, c.month, c.name)) << c.year << "-" << c.month << " " << U8(c.name);
  }
}

// The same year can give different days in the two modes: 入梅 of 2025 is 12 June with Zassetsu 1
// and 11 June with 0, and 半夏生 of 2010 is 1 July or 2 July.
TEST_F(AnnualEvents, NyubaiAndHangeshoInBothModes) {
  struct Case {
    int zassetsu;
    int year;
    int month;
    const wchar_t* name;
    int key;
  };
  const Case cases[] = {
      {1, 2011, 6, L"入梅", 110616},   {1, 2014, 6, L"入梅", 140610},   {1, 2025, 6, L"入梅", 250612},
      {1, 2010, 7, L"半夏生", 100701}, {1, 2011, 7, L"半夏生", 110702}, {0, 2025, 6, L"入梅", 250611},
      {0, 2029, 6, L"入梅", 290610},   {0, 2010, 6, L"入梅", 100611},   {0, 2025, 7, L"半夏生", 250701},
      {0, 2026, 7, L"半夏生", 260702}, {0, 2010, 7, L"半夏生", 100702},
  };
  for (const Case& c : cases) {
    // Set for every row, because the fixture resets the settings once per test and not between
    // rows.
    Inputs.Zassetsu = c.zassetsu;
    EXPECT_EQ((std::vector<int>{c.key}), DaysOf(c.year, c.month, c.name))
        << "Zassetsu " << c.zassetsu << " " << c.year << " " << U8(c.name);
  }
}

TEST_F(AnnualEvents, EasterDates) {
  // 22 March and 25 April, in the rows for 2285 and 2038, are the earliest and the latest dates
  // Easter can have.
  const int cases[][3] = {{2010, 4, 4}, {2016, 3, 27}, {2024, 3, 31}, {2025, 4, 20},
                          {2038, 4, 25}, {1583, 4, 10}, {2285, 3, 22}, {2038, 4, 25}};
  for (const auto& c : cases) {
    // Only the year goes in. EasterDate writes the month and the day into the same date and also
    // returns the key, so both results are checked.
    NamedDate date = MakeNamedDate(c[0], 0, 0);
    EXPECT_EQ(DateKey(c[0], c[1], c[2]), EasterDate(date)) << c[0];
    EXPECT_EQ(c[0], date.year);
    EXPECT_EQ(c[1], date.month);
    EXPECT_EQ(c[2], date.day);
  }
}

// With the defaults お盆 is on 15 August, as the examples show. Moving it to 13 July must also take
// it out of the August build, not add a second day.
TEST_F(AnnualEvents, ObonFollowsItsSettings) {
  Inputs.ObonMonth = 7;
  Inputs.ObonDay = 13;
  EXPECT_EQ((std::vector<int>{100713}), DaysOf(2010, 7, L"お盆"));
  EXPECT_TRUE(DaysOf(2010, 8, L"お盆").empty());
}

TEST_F(AnnualEvents, SanrinboDaysComeFirstWhenOn) {
  // The default is off, so the setting has to be switched on before the build.
  EXPECT_TRUE(DaysOf(2010, 1, L"三りんぼう").empty());
  Inputs.Sanrinbo = 1;
  EXPECT_EQ((std::vector<int>{100104, 100108, 100120}), DaysOf(2010, 1, L"三りんぼう"));
  // Within a day the 三りんぼう entry precedes the table's.
  Inputs.Sanrinbo = 1;
  const Entries july = Build(2010, 7);
  // The entries are in day order, so the first one found with this key is the first of 7 July.
  auto first = july.begin();
  while (first != july.end() && first->first != 100707) ++first;
  // Stops the test before the iterator is read if the day has no entry.
  ASSERT_NE(july.end(), first);
  EXPECT_EQ(L"三りんぼう", first->second);
}

TEST_F(AnnualEvents, SameDayEntriesKeepTheTablesOrder) {
  const Entries feb = Build(2010, 2);
  std::vector<std::wstring> on3rd;
  for (const auto& e : feb) {
    if (e.first == 100203) on3rd.push_back(e.second);
  }
  // Comparing the whole list also proves that the day has no third entry.
  EXPECT_EQ((std::vector<std::wstring>{L"節分", L"恵方巻（西南西）"}), on3rd);
  const Entries may = Build(2010, 5);
  std::vector<std::wstring> on5th;
  for (const auto& e : may) {
    if (e.first == 100505) on5th.push_back(e.second);
  }
  EXPECT_EQ((std::vector<std::wstring>{L"立夏", L"端午（菖蒲の節句）"}), on5th);
}

TEST_F(AnnualEvents, YearsOutsideTheLunarTableGetEverythingElse) {
  EventMap map{false, {}};
  // The first year the lunar table doesn't cover. Events counted from the lunar calendar must drop
  // out, while those that come from the sun, the weekday or a fixed date must remain.
  const int after = LunarLastYear + 1;
  for (int m = 1; m <= 12; ++m) AddMonth(after, m, map);
  std::vector<std::wstring> names;
  for (const auto& e : map.entries) {
    // Dividing by 10000 leaves the years since 2000, so an entry that slipped into a neighbouring
    // year is caught here.
    EXPECT_EQ(after - 2000, e.first / 10000) << U8(e.second);
    names.push_back(e.second);
  }
  auto has = [&](const wchar_t* n) {
    for (const auto& s : names) {
      if (s == n) return true;
    }
    return false;
  };
  for (const wchar_t* n : {L"旧正月", L"伝統的七夕", L"盂蘭盆", L"八朔", L"十五夜（中秋）", L"十三夜",
                           L"亥の子", L"十日夜"}) {
    EXPECT_FALSE(has(n)) << U8(n);
  }
  for (const wchar_t* n : {L"小寒", L"冬至", L"お正月", L"土用丑の日", L"八十八夜", L"二百十日",
                           L"二百二十日", L"復活祭", L"社日（秋社）", L"酉の市", L"お盆"}) {
    EXPECT_TRUE(has(n)) << U8(n);
  }
  // Far years and bad months add nothing odd and never fail.
  for (const int year : {1, -3000, 2147483647, -2147483647 - 1}) {
    EventMapClear(map);
    for (int m = 0; m <= 13; ++m) AddMonth(year, m, map);
  }
  // Clears what the far years left, so that the emptiness check below sees only months 0 and 13 of
  // an ordinary year.
  EventMapClear(map);
  AddMonth(2010, 0, map);
  AddMonth(2010, 13, map);
  EXPECT_TRUE(EventMapEmpty(map));
}

// Each generator files its events under their kind: the terms, the
// seasonal days, the almanac's notes and every other day.
TEST_F(AnnualEvents, EveryEventCarriesItsCategory) {
  const std::vector<std::wstring> seasonal = {L"節分",         L"彼岸入",   L"彼岸明", L"社日（春社）",
                                              L"社日（秋社）", L"八十八夜", L"入梅",   L"半夏生",
                                              L"土用丑の日",   L"二百十日", L"二百二十日"};
  std::vector<std::wstring> terms;
  for (const SolarTermEntry& term : SolarTermTable) terms.push_back(term.name);
  auto in = [](const std::vector<std::wstring>& names, const wchar_t* name) {
    for (const auto& n : names) {
      if (n == name) return true;
    }
    return false;
  };
  // Off by default; without it no almanac note would be built and the last check of the test would
  // fail.
  Inputs.Sanrinbo = 1;
  const wchar_t* const kinds[4] = {SolarTermCategory, SeasonalDayCategory, AlmanacNoteCategory, FestivalCategory};
  int counts[4] = {};
  // Every seventh year from 1930 to 2105, 26 years in all.
  for (int year = 1930; year <= 2110; year += 7) {
    for (int month = 1; month <= 12; ++month) {
      ComputedEvents events;
      AddMonthEvents(year, month, Inputs, events);
      for (const ComputedEvent& e : events) {
        const std::wstring name = e.name;
        // The expected kind is worked out from the name alone, and a name found in none of the
        // lists must be a festival. A new seasonal day therefore has to be added to the list
        // above.
        const wchar_t* want = in(terms, e.name)      ? SolarTermCategory
                              : in(seasonal, e.name) ? SeasonalDayCategory
                              : name == L"三りんぼう" ? AlmanacNoteCategory
                                                      : FestivalCategory;
        EXPECT_STREQ(want, e.category) << year << "-" << month << " " << U8(name);
        for (int k = 0; k < 4; ++k) counts[k] += std::wstring(kinds[k]) == e.category ? 1 : 0;
      }
    }
  }
  for (const int count : counts) EXPECT_GT(count, 0);  // every kind was seen
}

}  // namespace
