#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "calendar/day_number.h"
#include "calendar/public_holidays.h"
#include "calendar/solar_terms.h"
#include "events/event_file.h"
#include "events/event_file_parse.h"
#include "events/event_file_write.h"
#include "platform/read_file.h"
#include "platform/utf8.h"
#include "tests/native/test_support.h"

namespace {

using Entries = std::vector<std::pair<int, std::wstring>>;

Entries HolidaysOf(int year) {
  EventMap map{true, {}};
  AddPublicHolidays(year, map);
  return Entries(map.entries.begin(), map.entries.end());
}

// Whole years as the Cabinet Office published them.
TEST(PublicHolidays, YearsOfThePublicRecord) {
  const std::map<int, Entries> record = {
      {2019,
       {{190101, L"元日"}, {190114, L"成人の日"}, {190211, L"建国記念の日"}, {190321, L"春分の日"},
        {190429, L"昭和の日"}, {190430, L"休日"}, {190501, L"天皇の即位の日"}, {190502, L"休日"},
        {190503, L"憲法記念日"}, {190504, L"みどりの日"}, {190505, L"こどもの日"}, {190506, L"振替休日"},
        {190715, L"海の日"}, {190811, L"山の日"}, {190812, L"振替休日"}, {190916, L"敬老の日"},
        {190923, L"秋分の日"}, {191014, L"体育の日"}, {191022, L"即位礼正殿の儀の行われる日"},
        {191103, L"文化の日"}, {191104, L"振替休日"}, {191123, L"勤労感謝の日"}}},
      {2020,
       {{200101, L"元日"}, {200113, L"成人の日"}, {200211, L"建国記念の日"}, {200223, L"天皇誕生日"},
        {200224, L"振替休日"}, {200320, L"春分の日"}, {200429, L"昭和の日"}, {200503, L"憲法記念日"},
        {200504, L"みどりの日"}, {200505, L"こどもの日"}, {200506, L"振替休日"}, {200723, L"海の日"},
        {200724, L"スポーツの日"}, {200810, L"山の日"}, {200921, L"敬老の日"}, {200922, L"秋分の日"},
        {201103, L"文化の日"}, {201123, L"勤労感謝の日"}}},
      {2021,
       {{210101, L"元日"}, {210111, L"成人の日"}, {210211, L"建国記念の日"}, {210223, L"天皇誕生日"},
        {210320, L"春分の日"}, {210429, L"昭和の日"}, {210503, L"憲法記念日"}, {210504, L"みどりの日"},
        {210505, L"こどもの日"}, {210722, L"海の日"}, {210723, L"スポーツの日"}, {210808, L"山の日"},
        {210809, L"振替休日"}, {210920, L"敬老の日"}, {210923, L"秋分の日"}, {211103, L"文化の日"},
        {211123, L"勤労感謝の日"}}},
      // 元日 on a Sunday.
      {2023,
       {{230101, L"元日"}, {230102, L"振替休日"}, {230109, L"成人の日"}, {230211, L"建国記念の日"},
        {230223, L"天皇誕生日"}, {230321, L"春分の日"}, {230429, L"昭和の日"}, {230503, L"憲法記念日"},
        {230504, L"みどりの日"}, {230505, L"こどもの日"}, {230717, L"海の日"}, {230811, L"山の日"},
        {230918, L"敬老の日"}, {230923, L"秋分の日"}, {231009, L"スポーツの日"}, {231103, L"文化の日"},
        {231123, L"勤労感謝の日"}}},
      // 憲法記念日 on a Sunday moves past two holidays; a day between two holidays.
      {2026,
       {{260101, L"元日"}, {260112, L"成人の日"}, {260211, L"建国記念の日"}, {260223, L"天皇誕生日"},
        {260320, L"春分の日"}, {260429, L"昭和の日"}, {260503, L"憲法記念日"}, {260504, L"みどりの日"},
        {260505, L"こどもの日"}, {260506, L"振替休日"}, {260720, L"海の日"}, {260811, L"山の日"},
        {260921, L"敬老の日"}, {260922, L"国民の休日"}, {260923, L"秋分の日"}, {261012, L"スポーツの日"},
        {261103, L"文化の日"}, {261123, L"勤労感謝の日"}}},
  };
  for (const auto& [year, expected] : record) EXPECT_EQ(expected, HolidaysOf(year)) << year;
}

// Reference: year -> its entries, from the data file built from the law's text.
std::map<int, Entries> ReadReference() {
  std::string bytes;
  const std::string path = SORVEL_SOURCE_DIR "/tests/native/data/public_holidays_2010_2040.tsv";
  EXPECT_EQ(ReadFileResult::Ok, ReadWholeFile(path.c_str(), bytes)) << path;
  std::map<int, Entries> years;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find('\n', pos);
    if (end == std::string::npos) end = bytes.size();
    const std::string line = bytes.substr(pos, end - pos);
    pos = end + 1;
    if (line.empty() || line[0] == '#') continue;
    const int y = std::stoi(line.substr(0, 4));
    const int key = DateKey(y, std::stoi(line.substr(5, 2)), std::stoi(line.substr(8, 2)));
    years[y].emplace_back(key, WideFromUtf8(line.substr(11)));
  }
  return years;
}

TEST(PublicHolidays, EveryYear2010To2040MatchesTheReferenceAndReadsBack) {
  const std::map<int, Entries> reference = ReadReference();
  ASSERT_EQ(31u, reference.size());
  for (const auto& [year, expected] : reference) {
    EventMap map{true, {}};
    AddPublicHolidays(year, map);
    EXPECT_EQ(expected, Entries(map.entries.begin(), map.entries.end())) << year;
    for (const EventFileEncoding encoding : {EventFileEncoding::Cp932, EventFileEncoding::Utf8}) {
      std::string file;
      std::wstring problem;
      ASSERT_EQ(1, WriteEventFile(map, year, encoding, file, problem)) << year << " " << U8(problem);
      EventMap back{true, {}};
      ParseEventFile(file.data(), file.size(), year, EventFileHoliday, back);
      EXPECT_EQ(expected, Entries(back.entries.begin(), back.entries.end())) << year;
    }
  }
}

// The law as it stood: when each rule began and how it read then.
TEST(PublicHolidays, EarlierForms) {
  const struct {
    int year, month, day;
    const wchar_t* name;  // nullptr: no holiday
  } cases[] = {
      {1948, 1, 1, nullptr},  // the law began on 20 July 1948
      {1948, 9, 23, L"秋分の日"},
      {1959, 4, 10, L"皇太子明仁親王の結婚の儀"},
      {1973, 2, 12, nullptr},  // 2-11 a Sunday, before the substitute holiday
      {1973, 4, 30, L"振替休日"},
      {1988, 4, 29, L"天皇誕生日"},
      {1988, 5, 4, L"国民の休日"},  // the first day between two holidays
      {1989, 2, 24, L"昭和天皇の大喪の礼"},
      {1989, 4, 29, L"みどりの日"},
      {1989, 12, 23, L"天皇誕生日"},
      {1990, 11, 12, L"即位礼正殿の儀"},
      {1993, 6, 9, L"皇太子徳仁親王の結婚の儀"},
      {1996, 7, 20, L"海の日"},
      {1997, 5, 4, nullptr},  // a Sunday between two holidays, until 2006
      {1998, 5, 4, L"振替休日"},  // 5-3 a Sunday: the next day, as the rule then read
      {1999, 1, 15, L"成人の日"},
      {1999, 9, 15, L"敬老の日"},
      {1999, 10, 10, L"体育の日"},
      {2000, 1, 10, L"成人の日"},  // from 2000 the second Monday
      {2000, 10, 9, L"体育の日"},
      {2002, 7, 20, L"海の日"},  // a Saturday
      {2003, 7, 21, L"海の日"},  // from 2003 the third Monday
      {2003, 9, 15, L"敬老の日"},
      {2006, 5, 4, L"国民の休日"},
      {2007, 4, 29, L"昭和の日"},
      {2008, 5, 6, L"振替休日"},  // 5-4 a Sunday: past 5-5 from 2007
      {2009, 9, 22, L"国民の休日"},
      {2018, 12, 24, L"振替休日"},
  };
  for (const auto& c : cases) {
    EventMap map{true, {}};
    AddPublicHolidays(c.year, map);
    const std::wstring* found = EventMapFind(map, DateKey(c.year, c.month, c.day));
    if (c.name == nullptr) {
      EXPECT_EQ(nullptr, found) << c.year << "-" << c.month << "-" << c.day;
    } else {
      ASSERT_NE(nullptr, found) << c.year << "-" << c.month << "-" << c.day;
      EXPECT_EQ(std::wstring(c.name), *found) << c.year << "-" << c.month << "-" << c.day;
    }
  }
  EXPECT_TRUE(HolidaysOf(1947).empty());
  EXPECT_EQ(3u, HolidaysOf(1948).size());
}

// Later years follow the law as it stands: its sixteen holidays every year,
// two on one day bearing both names.
TEST(PublicHolidays, YearsAfterTheLastAmendment) {
  bool shared = false;
  for (int year = 2041; year <= 2400; ++year) {
    std::map<std::wstring, int> count;
    for (const auto& e : HolidaysOf(year)) {
      if (e.second == L"振替休日" || e.second == L"国民の休日") continue;
      std::size_t from = 0;
      for (std::size_t dot = e.second.find(L'・'); from != std::wstring::npos;
           from = dot == std::wstring::npos ? dot : dot + 1, dot = e.second.find(L'・', from)) {
        ++count[e.second.substr(from, dot == std::wstring::npos ? dot : dot - from)];
        shared = shared || dot != std::wstring::npos;
      }
    }
    EXPECT_EQ(16u, count.size()) << year;
    for (const auto& [name, n] : count) EXPECT_EQ(1, n) << year << U8(name);
  }
  EXPECT_TRUE(shared);
  const std::wstring* y2144 = nullptr;
  EventMap map{true, {}};
  AddPublicHolidays(2144, map);
  for (const auto& e : map.entries) {
    if (e.second.find(L"秋分の日") != std::wstring::npos) y2144 = &e.second;
  }
  ASSERT_NE(nullptr, y2144);
  EXPECT_EQ(L"敬老の日・秋分の日", *y2144);
  EXPECT_TRUE(HolidaysOf(1000000).empty());  // past the keys' range
}

// The equinox days of the sky (JST, by astronomy-engine 2.1.19), and where the
// item's formula leaves them: the holiday files are written no later.
TEST(PublicHolidays, TheEquinoxDaysHoldToTheLastYear) {
  const struct {
    int year, march, september;
  } sky[] = {{2041, 20, 23}, {2062, 20, 23}, {2085, 20, 22}, {2096, 19, 22}, {2099, 20, 23}};
  for (const auto& d : sky) {
    EventMap map{true, {}};
    AddPublicHolidays(d.year, map);
    const std::wstring* march = EventMapFind(map, DateKey(d.year, 3, d.march));
    const std::wstring* september = EventMapFind(map, DateKey(d.year, 9, d.september));
    ASSERT_NE(nullptr, march) << d.year;
    ASSERT_NE(nullptr, september) << d.year;
    EXPECT_EQ(L"春分の日", *march) << d.year;
    EXPECT_NE(std::wstring::npos, september->find(L"秋分の日")) << d.year;
  }
  EXPECT_EQ(2099, PublicHolidaysLastYear);
  // 2100 is no leap year, but the formula counts it one: its equinoxes are the
  // 19th and 22nd, the sky's the 20th and 23rd.
  EXPECT_EQ(19, SolarTermDay(PublicHolidaysLastYear + 1, 5));
  EXPECT_EQ(22, SolarTermDay(PublicHolidaysLastYear + 1, 17));
}

}  // namespace
