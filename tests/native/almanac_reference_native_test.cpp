// sorvel rekichu, sekki, kou and moon against a second reference written from
// the almanac's rules alone and a modern ephemeris (tools/reference,
// scripts/reference.sh), over every day and year it covers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/native/cli_support.h"

namespace {

// Moments are kept in seconds and dates as day numbers from 1970-01-01. UTC seconds plus Jst can
// be compared directly with day * Day plus the seconds of a printed clock.
constexpr long long Day = 86400;
constexpr long long Jst = 9 * 3600;
constexpr long long Minute = 60;

// A final line end adds no empty line, so the number of lines can be compared with the number of
// days or terms expected.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// An empty last column yields no field, so a row that lost its last value fails the callers' check
// of the field count.
std::vector<std::string> Fields(const std::string& line, char sep = '\t') {
  std::vector<std::string> fields;
  std::istringstream in(line);
  std::string field;
  while (std::getline(in, field, sep)) fields.push_back(field);
  return fields;
}

// A file that cannot be opened gives an empty text rather than an error. The year counts asserted
// on days.txt and sun.txt catch that before their data is indexed.
std::string Data(const std::string& name) {
  std::ifstream in(std::string(SORVEL_SOURCE_DIR) + "/tests/native/data/reference/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Days from 1970-01-01 of a civil date.
long long DayNumber(int y, int m, int d) {
  // Count years from March, so that a leap day comes last. January and February then belong to the
  // year before.
  y -= m <= 2;
  // Division truncates towards zero, so negative years are shifted first to round down to their
  // 400-year era.
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  // Days since 1 March: 1 March gives 0 and 1 January gives (153 * 10 + 2) / 5 = 306.
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01 the era is 4 and doe is 135080; 4 * 146097 + 135080 = 719468, so the result is
  // 0.
  return era * 146097 + doe - 719468;
}

// Far before 1900, whose days lie near -25567. A plain -1 would not do, being the genuine day
// 1969-12-31.
constexpr long long NoDate = -1000000;

// "YYYY-MM-DD" to its day number; NoDate when it is not one.
long long ParseDate(const std::string& text) {
  int y = 0;
  int m = 0;
  int d = 0;
  // sscanf ignores whatever follows the last number, so the length check is what refuses a date
  // with a time or other text behind it.
  if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d", &y, &m, &d) != 3) return NoDate;
  return DayNumber(y, m, d);
}

// "H:MM" or "HH:MM" to minutes after midnight; -1 when it is not one.
int ParseClock(const std::string& text) {
  int h = 0;
  int m = 0;
  char tail = 0;
  // tail is filled only when something follows the minutes, so exactly two conversions mean a
  // clean end: "5:07" gives 2 and "5:07x" gives 3.
  if (std::sscanf(text.c_str(), "%d:%2d%c", &h, &m, &tail) != 2 || h > 23 || m > 59) return -1;
  return h * 60 + m;
}

// Seconds by which the exact moment lies outside the printed (truncated)
// minute, whose start is printed seconds.
long long MinuteError(long long exact, long long printed) {
  // With printed at 600, exact moments from 600 to 659 give 0, while 598 gives 2 and 660 gives 1.
  // Callers accept up to Minute, which lets the printed minute be one off.
  if (exact < printed) return printed - exact;
  if (exact >= printed + Minute) return exact - (printed + Minute - 1);
  return 0;
}

// The JST moments of the reference's phases: quarter, UTC seconds.
std::vector<std::pair<int, long long>> Phases() {
  std::vector<std::pair<int, long long>> phases;
  for (const std::string& line : Lines(Data("phases.txt"))) {
    int q = 0;
    long long s = 0;
    // Lines that do not start with two numbers are passed over. Callers index PhaseNames with the
    // quarter, and the search for the moon's age relies on the file being in order of time.
    if (std::sscanf(line.c_str(), "%d %lld", &q, &s) == 2) phases.emplace_back(q, s);
  }
  return phases;
}

// The 72 moments from 小寒 of each year, UTC seconds.
std::map<int, std::vector<long long>> SunMoments() {
  // A year enters the map with its first moment, so a blank line adds none and the size is the
  // number of years with data.
  std::map<int, std::vector<long long>> years;
  for (const std::string& line : Lines(Data("sun.txt"))) {
    std::istringstream in(line);
    int year = 0;
    in >> year;
    long long s = 0;
    while (in >> s) years[year].push_back(s);
  }
  return years;
}

// Rounds down to the JST day. The remainder is made positive first, because % keeps the sign
// before 1970: at -1 s JST it becomes 86399, and (-1 - 86399) / Day is -1, the day before the
// epoch.
long long JstDay(long long utc) {
  const long long jst = utc + Jst;
  return (jst - ((jst % Day + Day) % Day)) / Day;
}

// True in the first or last minute of a JST day. There a difference of seconds between the two
// calculations can put the same moment on different dates, so the tests loosen or skip the
// comparison.
bool NearMidnight(long long utc) {
  const long long inDay = ((utc + Jst) % Day + Day) % Day;
  return inDay < Minute || inDay >= Day - Minute;
}

// The letters of days.txt index this table and the next, and its digits index Kyusei, so the order
// of the names is part of the file's format.
const char* const Choku[] = {"建", "除", "満", "平", "定", "執", "破", "危", "成", "納", "開", "閉"};
const char* const Shuku[] = {"角", "亢", "氐", "房", "心", "尾", "箕", "斗", "牛", "女", "虚", "危", "室", "壁",
                             "奎", "婁", "胃", "昴", "畢", "觜", "参", "井", "鬼", "柳", "星", "張", "翼", "軫"};
const char* const Kyusei[] = {"一白", "二黒", "三碧", "四緑", "五黄", "六白", "七赤", "八白", "九紫"};
// A name's position is its bit number in the four hex digits of days.txt.
const char* const Senjitsu[] = {"天赦日", "一粒万倍日", "大明日", "母倉日", "天恩日", "不成就日", "八専",
                                "十方暮", "天一天上", "寅の日", "巳の日", "己巳の日", "甲子の日", "庚申の日"};
// Begins with the first term of the civil year. Each term spans three 候, so term i falls at moment
// i * 3 of the year.
const char* const Sekki[] = {"小寒", "大寒", "立春", "雨水", "啓蟄", "春分", "清明", "穀雨",
                             "立夏", "小満", "芒種", "夏至", "小暑", "大暑", "立秋", "処暑",
                             "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};
// From 285 degrees, 5 apart.
const char* const Kou[] = {
    "芹乃栄", "水泉動", "雉始雊", "款冬華", "水沢腹堅", "鶏始乳", "東風解凍", "黄鶯睍睆", "魚上氷",
    "土脉潤起", "霞始靆", "草木萌動", "蟄虫啓戸", "桃始笑", "菜虫化蝶", "雀始巣", "桜始開", "雷乃発声",
    "玄鳥至", "鴻雁北", "虹始見", "葭始生", "霜止出苗", "牡丹華", "蛙始鳴", "蚯蚓出", "竹笋生",
    "蚕起食桑", "紅花栄", "麦秋至", "蟷螂生", "腐草為蛍", "梅子黄", "乃東枯", "菖蒲華", "半夏生",
    "温風至", "蓮始開", "鷹乃学習", "桐始結花", "土潤溽暑", "大雨時行", "涼風至", "寒蝉鳴", "蒙霧升降",
    "綿柎開", "天地始粛", "禾乃登", "草露白", "鶺鴒鳴", "玄鳥去", "雷乃収声", "蟄虫坏戸", "水始涸",
    "鴻雁来", "菊花開", "蟋蟀在戸", "霜始降", "霎時施", "楓蔦黄", "山茶始開", "地始凍", "金盞香",
    "虹蔵不見", "朔風払葉", "橘始黄", "閉塞成冬", "熊蟄穴", "鱖魚群", "乃東生", "麋角解", "雪下出麦"};
// Indexed by the quarter in phases.txt; 0, the new moon, is where the moon's age starts.
const char* const PhaseNames[] = {"新月", "上弦", "満月", "下弦"};

// Builds the expected row for each day from days.txt, which has one line a year and seven
// characters a day: a letter for Choku, a letter for Shuku, a digit for Kyusei and four hex digits
// of Senjitsu bits. For example "aB30005" means 建, 亢, 三碧 and, from bits 0 and 2, 天赦日・大明日.
TEST(AlmanacReference, RekichuOfEveryDay1900To2100) {
  const std::vector<std::string> years = Lines(Data("days.txt"));
  ASSERT_EQ(years.size(), 201u);
  const auto phases = Phases();
  const CliRun r = RunSorvel("rekichu 1900-01-01..2100-12-31");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> rows = Lines(r.out);
  // One row a day, both ends included: 201 * 365 plus 49 leap days is 73414.
  ASSERT_EQ(rows.size(), static_cast<size_t>(DayNumber(2101, 1, 1) - DayNumber(1900, 1, 1)));
  // Kept from row to row and only moved forward, which works because the rows come in order of
  // date.
  size_t phase = 0;
  int unsure = 0;
  double worstAge = 0;
  int failures = 0;
  for (const std::string& row : rows) {
    const std::vector<std::string> f = Fields(row);
    ASSERT_EQ(f.size(), 6u) << row;
    const long long n = ParseDate(f[0]);
    ASSERT_NE(n, NoDate) << row;
    const int year = std::stoi(f[0].substr(0, 4));
    const std::string& code = years[static_cast<size_t>(year - 1900)];
    const size_t at = static_cast<size_t>(n - DayNumber(year, 1, 1)) * 7;
    ASSERT_LE(at + 7, code.size()) << row;
    // A small letter marks a day whose values are certain, a capital one that hangs on a moment
    // near midnight. Small letters sort after capitals in ASCII, so one comparison tells them
    // apart.
    const bool sure = code[at] >= 'a';
    std::string senjitsu;
    const int bits = std::stoi(code.substr(at + 3, 4), nullptr, 16);
    for (int i = 0; i < 14; ++i) {
      if (bits & (1 << i)) senjitsu += (senjitsu.empty() ? "" : "・") + std::string(Senjitsu[i]);
    }
    if (senjitsu.empty()) senjitsu = "-";
    std::string want = f[0];
    want += '\t';
    want += Choku[code[at] - (sure ? 'a' : 'A')];
    want += '\t';
    want += Shuku[code[at + 1] - 'A'];
    want += '\t';
    want += Kyusei[code[at + 2] - '1'];
    want += '\t';
    want += senjitsu;
    if (sure) {
      // The last column, the age, is cut off here and checked below with a tolerance. Every
      // mismatch is counted, but only the first 20 are printed.
      if (row.substr(0, row.rfind('\t')) != want && ++failures <= 20) ADD_FAILURE() << row << "\nwanted\n" << want;
    } else {
      ++unsure;
      // The 28 Shuku are still compared on an unsure day, as they do not depend on the moment in
      // question.
      EXPECT_EQ(f[2], Shuku[code[at + 1] - 'A']) << row;
    }
    // The age at 12:00 JST from the reference's last new moon.
    const long long noon = n * Day + 3 * 3600;
    while (phase + 1 < phases.size() && phases[phase + 1].second <= noon) ++phase;
    // Step back from the latest phase to the new moon before it, in a copy, so that phase keeps
    // its place for the next row.
    size_t nm = phase;
    while (nm > 0 && phases[nm].first != 0) --nm;
    // The walk also stops at the first entry, so this fails if the reference does not begin with a
    // new moon.
    ASSERT_EQ(phases[nm].first, 0);
    ASSERT_LE(phases[nm].second, noon) << row;
    const double age = static_cast<double>(noon - phases[nm].second) / Day;
    const double error = std::fabs(std::stod(f[5]) - age);
    worstAge = std::max(worstAge, error);
    // 0.06 of a day is about 86 minutes.
    if (error > 0.06 && ++failures <= 20) ADD_FAILURE() << row << ": age " << age;
  }
  EXPECT_EQ(failures, 0);
  std::printf("rekichu: %zu days, %d hang on a moment within a minute of midnight; worst age %.3f\n", rows.size(),
              unsure, worstAge);
}

// The lunar month and day of every day, as find prints them, against the
// reference's months: the one holding 冬至 is the 11th, and of 13 months
// between two 11ths the first without a 中気 is the leap one.
TEST(AlmanacReference, LunarDateOfEveryDay1900To2100) {
  struct Month {
    long long first;
    int number;  // negative: leap
    bool sure;
  };
  std::vector<Month> months;
  for (const std::string& line : Lines(Data("months.txt"))) {
    int key = 0;
    int number = 0;
    char mark = 0;
    // A third field marks a month whose new moon is too near midnight to be sure of. "20230322 -2"
    // has none: a leap second month that surely begins on 2023-03-22.
    const int got = std::sscanf(line.c_str(), "%d %d %c", &key, &number, &mark);
    ASSERT_GE(got, 2) << line;
    months.push_back({DayNumber(key / 10000, key / 100 % 100, key % 100), number, got == 2});
  }
  const CliRun r = RunSorvel("find 1900-01-01..2100-12-31");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> rows = Lines(r.out);
  ASSERT_EQ(rows.size(), static_cast<size_t>(DayNumber(2101, 1, 1) - DayNumber(1900, 1, 1)));
  size_t m = 0;
  int failures = 0;
  int unsure = 0;
  for (const std::string& row : rows) {
    const std::vector<std::string> f = Fields(row);
    ASSERT_GE(f.size(), 4u) << row;
    const long long n = ParseDate(f[0]);
    ASSERT_NE(n, NoDate) << row;
    while (m + 1 < months.size() && months[m + 1].first <= n) ++m;
    // A new moon at midnight moves a month's first day, and its eve.
    if (!months[m].sure || (m + 1 < months.size() && !months[m + 1].sure && months[m + 1].first == n + 1)) {
      ++unsure;
      continue;
    }
    // The first day of a month is day 1, and a leap month keeps its minus sign: with the month
    // above, 2023-03-23 must print as -2 and 2.
    const std::string want = std::to_string(months[m].number) + "\t" + std::to_string(n - months[m].first + 1);
    if (f[2] + "\t" + f[3] != want && ++failures <= 20) ADD_FAILURE() << row << "\nwanted " << want;
  }
  EXPECT_EQ(failures, 0);
  std::printf("lunar dates: %zu days, %d in a month whose new moon is within a minute of midnight\n", rows.size(),
              unsure);
}

// Compares each year's 24 terms to the minute and its 72 候 by date, as kou prints no time.
TEST(AlmanacReference, SekkiAndKouOfEveryYear1900To2100) {
  const auto sun = SunMoments();
  ASSERT_EQ(sun.size(), 201u);
  long long worst = 0;
  int nearMidnight = 0;
  for (const auto& [year, moments] : sun) {
    ASSERT_EQ(moments.size(), 72u) << year;
    const CliRun sekki = RunSorvel("sekki " + std::to_string(year));
    ASSERT_EQ(sekki.status, 0) << sekki.err;
    const std::vector<std::string> terms = Lines(sekki.out);
    ASSERT_EQ(terms.size(), 24u) << year;
    for (size_t i = 0; i < 24; ++i) {
      const std::vector<std::string> f = Fields(terms[i]);
      ASSERT_EQ(f.size(), 2u) << terms[i];
      EXPECT_EQ(f[1], Sekki[i]) << terms[i];
      const long long day = ParseDate(f[0].substr(0, 10));
      // Only "YYYY-MM-DD HH:MM" is taken; any other shape becomes -1 and fails the assertion
      // below.
      const int clock = f[0].size() == 16 && f[0][10] == ' ' ? ParseClock(f[0].substr(11)) : -1;
      ASSERT_TRUE(day != NoDate && clock >= 0) << terms[i];
      // Date and time are compared as one moment, so 23:59 against 0:00 of the next day is a
      // minute's difference and midnight needs no special case.
      const long long error = MinuteError(moments[i * 3] + Jst, day * Day + clock * Minute);
      worst = std::max(worst, error);
      EXPECT_LE(error, Minute) << terms[i];
    }
    const CliRun kou = RunSorvel("kou " + std::to_string(year));
    ASSERT_EQ(kou.status, 0) << kou.err;
    const std::vector<std::string> rows = Lines(kou.out);
    ASSERT_EQ(rows.size(), 72u) << year;
    for (size_t i = 0; i < 72; ++i) {
      const std::vector<std::string> f = Fields(rows[i]);
      ASSERT_EQ(f.size(), 2u) << rows[i];
      EXPECT_EQ(f[1], Kou[i]) << rows[i];
      const long long wantDay = JstDay(moments[i]);
      const long long got = ParseDate(f[0]);
      if (NearMidnight(moments[i])) {
        ++nearMidnight;
        // The date may fall on either side of midnight. A moment 30 s into a day lies Day + 30 s
        // after the start of the day before, hence the extra minute in the limit.
        EXPECT_LE(std::llabs(got * Day - (moments[i] + Jst)), Day + Minute) << rows[i];
      } else {
        EXPECT_EQ(got, wantDay) << rows[i];
      }
    }
  }
  // 4824 is 201 years of 24 terms, and 14472 is 201 years of 72.
  std::printf("sekki: 4824 moments, worst %lld s outside the printed minute; kou: 14472 dates, %d within a minute "
              "of midnight\n",
              worst, nearMidnight);
}

// The item's 暦注 entries with every Rekichu flag on: the list's 選日, the
// phases with their minute and the first day of each 候.
TEST(AlmanacReference, ItemEntriesOfEveryDay1900To2100) {
  // Expected names are gathered by day from three reference files, printed ones from the events
  // command, and the two are then compared day by day.
  const std::vector<std::string> years = Lines(Data("days.txt"));
  ASSERT_EQ(years.size(), 201u);
  const auto sun = SunMoments();
  // The mask also holds kinds that the item's list does not show; those are left out of the
  // expected names.
  const int listed[] = {0, 1, 5, 9, 10, 11};  // of Senjitsu
  // day -> names; phases as "NAME" with their JST seconds beside
  std::map<long long, std::vector<std::string>> want;
  std::map<long long, std::vector<std::string>> got;
  std::map<long long, long long> wantPhase;
  std::map<long long, long long> gotPhase;
  std::map<long long, bool> skip;  // a moment within a minute of midnight: this day and the next
  for (int year = 1900; year <= 2100; ++year) {
    const std::string& code = years[static_cast<size_t>(year - 1900)];
    const long long first = DayNumber(year, 1, 1);
    for (size_t at = 0; at + 7 <= code.size(); at += 7) {
      const long long n = first + static_cast<long long>(at / 7);
      const int bits = std::stoi(code.substr(at + 3, 4), nullptr, 16);
      if (code[at] < 'a') skip[n] = true;
      for (int i : listed) {
        if (bits & (1 << i)) want[n].push_back(Senjitsu[i]);
      }
    }
  }
  for (const auto& [year, moments] : sun) {
    for (size_t i = 0; i < moments.size(); ++i) {
      const long long n = JstDay(moments[i]);
      want[n].push_back(Kou[i]);
      // Either calculation may put the entry on a neighbouring day, so the days on both sides are
      // left out too.
      if (NearMidnight(moments[i])) skip[n] = skip[n + 1] = skip[n - 1] = true;
    }
  }
  for (const auto& [quarter, utc] : Phases()) {
    const long long n = JstDay(utc);
    want[n].push_back(PhaseNames[quarter]);
    wantPhase[n] = utc + Jst;
    if (NearMidnight(utc)) skip[n] = skip[n + 1] = skip[n - 1] = true;
  }
  std::string out;
  // Each span is a first month and a number of months: 1200 from 1900-01 ends with 1999-12, and
  // the last 12 complete 2100.
  for (const char* span : {"1900-01 1200", "2000-01 1200", "2100-01 12"}) {
    const CliRun r = RunSorvel(std::string("events ") + span + " --set Rekichu=127 --format json");
    ASSERT_EQ(r.status, 0) << r.err;
    out += r.out;
  }
  // {"date":"YYYY-MM-DD","name":"NAME","category":"CATEGORY"}
  const auto member = [](const std::string& row, const std::string& key) {
    // A plain search for the key, with no unescaping, which is enough for names without quotes. A
    // missing key gives an empty text, which ParseDate turns into NoDate.
    const std::string open = "\"" + key + "\":\"";
    const size_t at = row.find(open);
    if (at == std::string::npos) return std::string();
    const size_t from = at + open.size();
    return row.substr(from, row.find('"', from) - from);
  };
  for (const std::string& row : Lines(out)) {
    const std::string category = member(row, "category");
    const std::string name = member(row, "name");
    const long long n = ParseDate(member(row, "date"));
    ASSERT_NE(n, NoDate) << row;
    if (category == "月相") {
      const size_t space = name.find(' ');
      const int clock = space == std::string::npos ? -1 : ParseClock(name.substr(space + 1));
      ASSERT_GE(clock, 0) << row;
      // The name is stored without its time, so the comparison of names is exact while the minute
      // gets its own tolerance.
      got[n].push_back(name.substr(0, space));
      gotPhase[n] = n * Day + clock * Minute;
    } else if (category == "選日" || category == "七十二候") {
      got[n].push_back(name);
    }
  }
  long long worst = 0;
  int failures = 0;
  int skipped = 0;
  // Before 1900's 小寒 the reference holds no 候.
  for (long long n = DayNumber(1900, 1, 6); n < DayNumber(2101, 1, 1); ++n) {
    if (skip.count(n)) {
      ++skipped;
      continue;
    }
    // A day without entries gives an empty list on both sides. Sorting leaves the order of a day's
    // entries out of the test, but a name printed twice still counts as a difference.
    std::vector<std::string> a = want[n];
    std::vector<std::string> b = got[n];
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    if (a != b && ++failures <= 20) {
      std::string text;
      for (const auto& name : b) text += name + " ";
      text += "| wanted ";
      for (const auto& name : a) text += name + " ";
      ADD_FAILURE() << "day " << n << ": " << text;
    }
    // A phase on one side only has already failed the comparison of names.
    if (wantPhase.count(n) && gotPhase.count(n)) {
      const long long error = MinuteError(wantPhase[n], gotPhase[n]);
      worst = std::max(worst, error);
      EXPECT_LE(error, Minute) << "day " << n;
    }
  }
  EXPECT_EQ(failures, 0);
  std::printf("item entries: %lld days compared, %d near a moment at midnight left out; worst phase %lld s\n",
              DayNumber(2101, 1, 1) - DayNumber(1900, 1, 6) - skipped, skipped, worst);
}

// Every principal phase of the span, against the day and minute sorvel moon
// prints for it.
void ComparePhases(int firstYear, int lastYear) {
  // Collects the phases printed for the span, then looks up each reference phase among them by
  // day.
  const CliRun r = RunSorvel("moon " + std::to_string(firstYear) + "-01-01.." + std::to_string(lastYear) + "-12-31");
  ASSERT_EQ(r.status, 0) << r.err;
  std::map<long long, std::pair<int, long long>> printed;  // day -> quarter, JST seconds
  for (const std::string& row : Lines(r.out)) {
    const std::vector<std::string> f = Fields(row);
    ASSERT_EQ(f.size(), 4u) << row;
    if (f[3] == "-") continue;
    const long long day = ParseDate(f[0]);
    int quarter = -1;
    for (int q = 0; q < 4; ++q) {
      if (f[3].rfind(PhaseNames[q], 0) == 0) quarter = q;
    }
    // Without a space, find returns npos and adding 1 wraps to 0, so the whole text is parsed as a
    // clock and refused.
    const int clock = ParseClock(f[3].substr(f[3].find(' ') + 1));
    ASSERT_TRUE(day != NoDate && quarter >= 0 && clock >= 0) << row;
    printed[day] = {quarter, day * Day + clock * Minute};
  }
  const long long first = DayNumber(firstYear, 1, 1);
  const long long last = DayNumber(lastYear + 1, 1, 1);
  long long worst = 0;
  size_t matched = 0;
  for (const auto& [quarter, utc] : Phases()) {
    const long long jst = utc + Jst;
    const long long day = JstDay(utc);
    // The reference covers the whole test range, so phases outside this call's years are passed
    // over.
    if (day < first || day >= last) continue;
    auto found = printed.find(day);
    if (found == printed.end() && NearMidnight(utc)) {
      // Just after midnight the phase may be printed on the day before, just before midnight on
      // the day after. Which half of the day holds the moment tells which neighbour to try.
      found = printed.find(jst - day * Day < Day / 2 ? day - 1 : day + 1);
      if (found == printed.end()) continue;  // moved out of the span
    }
    ASSERT_NE(found, printed.end()) << PhaseNames[quarter] << " " << utc;
    EXPECT_EQ(found->second.first, quarter) << utc;
    const long long error = MinuteError(jst, found->second.second);
    worst = std::max(worst, error);
    EXPECT_LE(error, Minute) << PhaseNames[quarter] << " " << utc;
    ++matched;
  }
  // Catches the opposite error, a phase that is printed but has no match in the reference.
  EXPECT_EQ(matched, printed.size());
  std::printf("phases %d-%d: %zu, worst %lld s outside the printed minute\n", firstYear, lastYear, matched, worst);
}

// The four spans join without a gap from 1900 to 2100; the last has 51 years.
TEST(AlmanacReference, Phases1900To1949) { ComparePhases(1900, 1949); }
TEST(AlmanacReference, Phases1950To1999) { ComparePhases(1950, 1999); }
TEST(AlmanacReference, Phases2000To2049) { ComparePhases(2000, 2049); }
TEST(AlmanacReference, Phases2050To2100) { ComparePhases(2050, 2100); }

TEST(AlmanacReference, MoonRiseAndSetAtFivePlaces) {
  // Latitude and longitude, as text for --set. The position in this list is the place number in
  // riseset.txt.
  const char* const places[][2] = {{"35.6895", "139.6917"}, {"43.0621", "141.3544"}, {"26.2124", "127.6809"},
                                   {"60", "25"},             {"-45", "170"}};
  // place, "YYYYMMDD" -> rise, set (seconds after JST midnight, -1 none)
  std::map<std::pair<int, std::string>, std::pair<long long, long long>> ref;
  std::vector<std::pair<int, int>> runs;
  for (const std::string& line : Lines(Data("riseset.txt"))) {
    int place = 0;
    // Eight digits and the terminating zero, matching the %8s below.
    char key[9] = {};
    long long rise = 0;
    long long set = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "%d %8s %lld %lld", &place, key, &rise, &set), 4) << line;
    ref[{place, key}] = {rise, set};
    const std::pair<int, int> run{place, std::stoi(std::string(key).substr(0, 4))};
    // Keep each pair of place and year once, since a single moon run prints the whole year for a
    // place.
    if (std::find(runs.begin(), runs.end(), run) == runs.end()) runs.push_back(run);
  }
  ASSERT_FALSE(runs.empty());
  long long worst = 0;
  int events = 0;
  for (const auto& [place, year] : runs) {
    const CliRun r = RunSorvel("moon " + std::to_string(year) + " --set Lat=" + places[place][0] +
                               " --set Lng=" + places[place][1] + " --set Altitude=0");
    ASSERT_EQ(r.status, 0) << r.err;
    for (const std::string& row : Lines(r.out)) {
      const std::vector<std::string> f = Fields(row);
      ASSERT_EQ(f.size(), 4u) << row;
      // Drops the hyphens to match the reference's key: 2026-01-05 becomes 20260105.
      const std::string key = f[0].substr(0, 4) + f[0].substr(5, 2) + f[0].substr(8, 2);
      const auto found = ref.find({place, key});
      ASSERT_NE(found, ref.end()) << row;
      const long long want[] = {found->second.first, found->second.second};
      for (int i = 0; i < 2; ++i) {
        const std::string& got = f[static_cast<size_t>(1 + i)];
        // If either side has no event, both must have none; there is no time left to compare.
        if (want[i] < 0 || got == "-") {
          EXPECT_TRUE(want[i] < 0 && got == "-") << "place " << place << ": " << row << " wanted " << want[i];
          continue;
        }
        const int clock = ParseClock(got);
        ASSERT_GE(clock, 0) << row;
        // Both are counted from midnight JST, also for the places in other time zones.
        const long long error = MinuteError(want[i], clock * Minute);
        worst = std::max(worst, error);
        EXPECT_LE(error, Minute) << "place " << place << ": " << row << " wanted " << want[i];
        ++events;
      }
    }
  }
  std::printf("moonrise and moonset: %d, worst %lld s outside the printed minute\n", events, worst);
}

}  // namespace
