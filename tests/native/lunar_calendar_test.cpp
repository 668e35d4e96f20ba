/*
 * Checks conversion between Gregorian and lunar dates in both directions, along with the month
 * table, month lengths, leap months and rokuyo index that go with it. Both conversions rewrite the
 * NamedDate they are given and return 0 on failure, so each case starts from a fresh record. A
 * leap month carries the negative of the number it repeats, so -6 follows 6. Fixed examples pin
 * single days, the given rows pin 31 years of the table, and two sweeps cover the supported years
 * from either side. BuildLunarMonthTable fills the shared LunarMonthTable, so the order of builds
 * matters in the test that reads it.
 */
#include "calendar/lunar_calendar.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "calendar/day_number.h"
#include "calendar/lunar_table.h"

namespace {

// "Y M D" of the converted record, or "fail Y M D" with the record as left.
std::string ToLunar(int y, int m, int d) {
  NamedDate date = MakeNamedDate(y, m, d);
  // The conversion writes into date itself, so the text printed after "fail" also proves that a
  // refused date was left as it came in.
  const int ok = GregorianToLunar(date);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s%d %d %d", ok ? "" : "fail ", date.year, date.month, date.day);
  return buf;
}

TEST(GregorianToLunar, TableExamples) {
  // The 2012 rows bracket a whole leap month: 21 April is day 1 of -3, 20 May is day 30, and 21
  // May opens month 4. The first days of January still belong to the previous lunar year, which is
  // why 1900-01-01 gives lunar year 1899.
  const struct {
    int y, m, d;
    const char* lunar;
  } cases[] = {
      {2010, 1, 1, "2009 11 17"},   {2010, 2, 13, "2009 12 30"},  {2010, 2, 14, "2010 1 1"},
      {2012, 4, 21, "2012 -3 1"},   {2012, 5, 20, "2012 -3 30"},  {2012, 5, 21, "2012 4 1"},
      {2011, 12, 24, "2011 11 30"}, {2011, 12, 31, "2011 12 7"},  {2024, 12, 31, "2024 12 1"},
      {2014, 12, 22, "2014 11 1"},  {2014, 12, 31, "2014 11 10"}, {2033, 12, 22, "2033 -11 1"},
      {2034, 1, 1, "2033 -11 11"},  {2034, 1, 20, "2033 12 1"},   {2040, 12, 31, "2040 11 28"},
      // The table's two ends: a month that starts on 1 January, and the last day.
      {1900, 1, 1, "1899 12 1"},    {1899, 12, 31, "fail 1899 12 31"},
      {2100, 12, 31, "2100 12 1"},  {2101, 1, 1, "fail 2101 1 1"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.lunar, ToLunar(c.y, c.m, c.d)) << c.y << "-" << c.m << "-" << c.d;
}

TEST(LunarToGregorian, TableExamples) {
  // A key is the year less 2000, then two digits each for month and day, so 110104 is 2011-01-04.
  // Lunar 2025 -6 starts at 250725, so its day 7 is 250731. The first month of 2010 starts at
  // 100214 and has 30 days, so day 30 is 100315 and day 31 gives 0. The last month of 2100 runs on
  // into 2101, hence 1010128.
  const struct {
    int y, m, d, key;
  } cases[] = {
      {2010, 12, 1, 110104}, {2011, 12, 1, 111225}, {2014, 12, 1, 150120}, {2033, -11, 1, 331222},
      {2033, 12, 1, 340120}, {2025, -6, 7, 250731}, {2010, 1, 30, 100315}, {2010, 1, 31, 0},
      {2010, -6, 1, 0},      {2010, 0, 1, 0},       {2010, 13, 1, 0},      {2010, -13, 1, 0},
      {2010, 1, 2000000000, 0},
      {1899, 1, 1, 0},       {2101, 1, 1, 0},       {2100, 12, 29, 1010128}, {2100, 12, 30, 0},
      {1900, -8, 1, DateKey(1900, 9, 24)},         {1984, -10, 1, DateKey(1984, 11, 23)},
  };
  for (const auto& c : cases) {
    NamedDate date = MakeNamedDate(c.y, c.m, c.d);
    EXPECT_EQ(c.key, LunarToGregorian(date)) << c.y << " " << c.m << " " << c.d;
    // A refused date must leave the caller's record alone, while a success must put in the record
    // the same Gregorian day that the returned key names.
    if (c.key == 0) {
      EXPECT_TRUE(date.year == c.y && date.month == c.m && date.day == c.d) << "record changed";
    } else {
      EXPECT_EQ(c.key, DateKey(date.year, date.month, date.day));
    }
  }
}

TEST(LunarMonthTable, BuildsOnlySupportedYears) {
  // 2014 needs 15 entries because of its leap ninth month. It is built first so that the shorter
  // 2010 build has an old entry to clear at index 14.
  ASSERT_EQ(1, BuildLunarMonthTable(2014));
  EXPECT_EQ(131203, LunarMonthTable[0].start);
  EXPECT_EQ(-9, LunarMonthTable[11].month);
  EXPECT_EQ(150120, LunarMonthTable[14].start);
  ASSERT_EQ(1, BuildLunarMonthTable(2010));
  EXPECT_EQ(0, LunarMonthTable[14].start);
  EXPECT_EQ(0, BuildLunarMonthTable(LunarLastYear + 1));
  EXPECT_EQ(0, BuildLunarMonthTable(LunarFirstYear - 1));
  EXPECT_EQ(91216, LunarMonthTable[0].start) << "a failed build leaves the table";
  EXPECT_EQ(1, BuildLunarMonthTable(2034));
  // A row opens with the last month that starts before 1 January, so the row for 2034 begins with
  // the leap eleventh month that started on 2033-12-22.
  EXPECT_EQ(-11, LunarMonthTable[0].month);
}

// The table as it was given for 2010..2040, "start:month" in table order;
// the generated rows of those years are these exactly.
const char* const GivenRows[] = {
      "91216:11 100115:12 100214:1 100316:2 100414:3 100514:4 100612:5 100712:6 100810:7 100908:8 101008:9 101106:10 101206:11 110104:12",
      "101206:11 110104:12 110203:1 110305:2 110403:3 110503:4 110602:5 110701:6 110731:7 110829:8 110927:9 111027:10 111125:11 111225:12",
      "111225:12 120123:1 120222:2 120322:3 120421:-3 120521:4 120620:5 120719:6 120818:7 120916:8 121015:9 121114:10 121213:11 130112:12",
      "121213:11 130112:12 130210:1 130312:2 130410:3 130510:4 130609:5 130708:6 130807:7 130905:8 131005:9 131103:10 131203:11 140101:12",
      "131203:11 140101:12 140131:1 140301:2 140331:3 140429:4 140529:5 140627:6 140727:7 140825:8 140924:9 141024:-9 141122:10 141222:11 150120:12",
      "141222:11 150120:12 150219:1 150320:2 150419:3 150518:4 150616:5 150716:6 150814:7 150913:8 151013:9 151112:10 151211:11 160110:12",
      "151211:11 160110:12 160208:1 160309:2 160407:3 160507:4 160605:5 160704:6 160803:7 160901:8 161001:9 161031:10 161129:11 161229:12",
      "161229:12 170128:1 170226:2 170328:3 170426:4 170526:5 170624:-5 170723:6 170822:7 170920:8 171020:9 171118:10 171218:11 180117:12",
      "171218:11 180117:12 180216:1 180317:2 180416:3 180515:4 180614:5 180713:6 180811:7 180910:8 181009:9 181108:10 181207:11 190106:12",
      "181207:11 190106:12 190205:1 190307:2 190405:3 190505:4 190603:5 190703:6 190801:7 190830:8 190929:9 191028:10 191127:11 191226:12",
      "191226:12 200125:1 200224:2 200324:3 200423:4 200523:-4 200621:5 200721:6 200819:7 200917:8 201017:9 201115:10 201215:11 210113:12",
      "201215:11 210113:12 210212:1 210313:2 210412:3 210512:4 210610:5 210710:6 210808:7 210907:8 211006:9 211105:10 211204:11 220103:12",
      "211204:11 220103:12 220201:1 220303:2 220401:3 220501:4 220530:5 220629:6 220729:7 220827:8 220926:9 221025:10 221124:11 221223:12",
      "221223:12 230122:1 230220:2 230322:-2 230420:3 230520:4 230618:5 230718:6 230816:7 230915:8 231015:9 231113:10 231213:11 240111:12",
      "231213:11 240111:12 240210:1 240310:2 240409:3 240508:4 240606:5 240706:6 240804:7 240903:8 241003:9 241101:10 241201:11 241231:12",
      "241231:12 250129:1 250228:2 250329:3 250428:4 250527:5 250625:6 250725:-6 250823:7 250922:8 251021:9 251120:10 251220:11 260119:12",
      "251220:11 260119:12 260217:1 260319:2 260417:3 260517:4 260615:5 260714:6 260813:7 260911:8 261011:9 261109:10 261209:11 270108:12",
      "261209:11 270108:12 270207:1 270308:2 270407:3 270506:4 270605:5 270704:6 270802:7 270901:8 270930:9 271029:10 271128:11 271228:12",
      "271228:12 280127:1 280225:2 280326:3 280425:4 280524:5 280623:-5 280722:6 280820:7 280919:8 281018:9 281116:10 281216:11 290115:12",
      "281216:11 290115:12 290213:1 290315:2 290414:3 290513:4 290612:5 290712:6 290810:7 290908:8 291008:9 291106:10 291205:11 300104:12",
      "291205:11 300104:12 300203:1 300304:2 300403:3 300502:4 300601:5 300701:6 300730:7 300829:8 300927:9 301027:10 301125:11 301225:12",
      "301225:12 310123:1 310222:2 310323:3 310422:-3 310521:4 310620:5 310719:6 310818:7 310917:8 311016:9 311115:10 311214:11 320113:12",
      "311214:11 320113:12 320211:1 320312:2 320410:3 320509:4 320608:5 320707:6 320806:7 320905:8 321004:9 321103:10 321203:11 330101:12",
      "321203:11 330101:12 330131:1 330301:2 330331:3 330429:4 330528:5 330627:6 330726:7 330825:8 330923:9 331023:10 331122:11 331222:-11 340120:12",
      "331222:-11 340120:12 340219:1 340320:2 340419:3 340518:4 340616:5 340716:6 340814:7 340913:8 341012:9 341111:10 341211:11 350110:12",
      "341211:11 350110:12 350208:1 350310:2 350408:3 350508:4 350606:5 350705:6 350804:7 350902:8 351001:9 351031:10 351130:11 351229:12",
      "351229:12 360128:1 360227:2 360328:3 360426:4 360526:5 360624:6 360723:-6 360822:7 360920:8 361019:9 361118:10 361218:11 370116:12",
      "361218:11 370116:12 370215:1 370317:2 370416:3 370515:4 370614:5 370713:6 370811:7 370910:8 371009:9 371107:10 371207:11 380105:12",
      "371207:11 380105:12 380204:1 380306:2 380405:3 380504:4 380603:5 380702:6 380801:7 380830:8 380929:9 381028:10 381126:11 381226:12",
      "381226:12 390124:1 390223:2 390325:3 390423:4 390523:5 390622:-5 390721:6 390820:7 390918:8 391018:9 391116:10 391216:11 400114:12",
      "391216:11 400114:12 400212:1 400313:2 400411:3 400511:4 400610:5 400709:6 400808:7 400907:8 401006:9 401105:10 401204:11 410103:12",
};

TEST(LunarMonthTable, GivenYearsExactly) {
  // The rows are indexed by y - 2010, so there must be exactly one for each year from 2010 to
  // 2040.
  ASSERT_EQ(31u, sizeof GivenRows / sizeof GivenRows[0]);
  for (int y = 2010; y <= 2040; ++y) {
    std::string row;
    LunarMonthEntry entries[LunarMonthTableSize];
    // LunarTableRow takes the distance from LunarFirstYear, not the year itself.
    LunarTableRow(y - LunarFirstYear, entries);
    for (const LunarMonthEntry& e : entries) {
      // A start of 0 marks the end of a row that has fewer months than the array has room for, as
      // in 2010 with its 14.
      if (e.start == 0) break;
      if (!row.empty()) row += ' ';
      row += std::to_string(e.start) + ":" + std::to_string(e.month);
    }
    EXPECT_EQ(GivenRows[y - 2010], row) << y;
  }
}

// Leap months as published almanacs give them (the year of the lunar year).
TEST(LunarMonthTable, KnownLeapMonths) {
  const struct {
    int year, leap;
  } known[] = {
      {1900, -8}, {1911, -6}, {1919, -7},  {1938, -7}, {1957, -8}, {1966, -3}, {1976, -8},
      {1984, -10}, {1987, -6}, {1995, -8}, {2001, -4}, {2006, -7}, {2009, -5}, {2012, -3},
      {2014, -9},  {2017, -5}, {2020, -4}, {2023, -2}, {2025, -6}, {2033, -11}, {2042, -2},
      {2044, -7},  {2052, -8},
  };
  for (const auto& k : known) {
    NamedDate date = MakeNamedDate(k.year, k.leap, 1);
    // Every existing month has a day 1, so converting that day tells whether the year has this
    // leap month at all.
    EXPECT_NE(0, LunarToGregorian(date)) << k.year << " " << k.leap;
    for (int m = 1; m <= 12; ++m) {
      // The leap numbers in the list are negative, so for 2033 with -11 the loop skips m = 11 and
      // expects the other eleven leap months to be refused.
      if (m == -k.leap) continue;
      NamedDate other = MakeNamedDate(k.year, -m, 1);
      EXPECT_EQ(0, LunarToGregorian(other)) << k.year << " has a second leap month " << -m;
    }
  }
}

// Every day of the table's years: the lunar day steps by one or starts a new
// month at 1 after a month of 29 or 30 days, months follow in order (a leap
// month right after the month it repeats, at most one a year, never the first
// month), lunar years have 12 or 13 months, and converting back gives the day.
TEST(LunarCalendar, WalkEveryDayAndBack) {
  // Year 0 marks that there is no day before the first one, which switches off the comparisons for
  // 1900-01-01.
  NamedDate previous = MakeNamedDate(0, 0, 0);
  int monthsInYear = 0;
  int leapsInYear = 0;
  for (int y = LunarFirstYear; y <= LunarLastYear; ++y) {
    for (int m = 1; m <= 12; ++m) {
      for (int d = 1; d <= DaysInMonth(y, m); ++d) {
        NamedDate date = MakeNamedDate(y, m, d);
        ASSERT_TRUE(GregorianToLunar(date)) << y << "-" << m << "-" << d;
        ASSERT_TRUE(date.day >= 1 && date.day <= 30) << y << "-" << m << "-" << d;
        if (previous.year != 0 && date.day != 1) {
          ASSERT_EQ(previous.day + 1, date.day) << y << "-" << m << "-" << d;
          ASSERT_EQ(previous.month, date.month) << y << "-" << m << "-" << d;
          ASSERT_EQ(previous.year, date.year) << y << "-" << m << "-" << d;
        } else if (previous.year != 0) {
          ASSERT_TRUE(previous.day == 29 || previous.day == 30) << y << "-" << m << "-" << d;
          // The leap case has to be tested first because its number is negative. Comparing with
          // the signed previous month also rules out two leap months in a row: after -6 the
          // previous month is -6, not 6.
          if (date.month < 0) {
            ASSERT_EQ(-date.month, previous.month) << "leap month not after its month: " << y << "-" << m;
            ASSERT_NE(-1, date.month) << y;
            ASSERT_EQ(previous.year, date.year);
            ++leapsInYear;
          } else if (date.month == 1) {
            ASSERT_EQ(12, std::abs(previous.month)) << y << "-" << m << "-" << d;
            ASSERT_EQ(previous.year + 1, date.year) << y << "-" << m << "-" << d;
            // The walk starts inside lunar year 1899, so the count at the turn into 1900 is
            // partial and is not checked. From the next turn on, a year has 12 months, or 13 with
            // a leap month.
            if (date.year > LunarFirstYear) {
              ASSERT_EQ(12 + leapsInYear, monthsInYear) << "lunar year " << previous.year;
              ASSERT_LE(leapsInYear, 1) << "lunar year " << previous.year;
            }
            monthsInYear = 0;
            leapsInYear = 0;
          } else {
            // The sign is dropped because a leap month may come before: both 6 and -6 are followed
            // by 7.
            ASSERT_EQ(std::abs(previous.month) + 1, date.month) << y << "-" << m << "-" << d;
            ASSERT_EQ(previous.year, date.year);
          }
          // Counts the month that starts today. It must come after the reset above, so that month
          // 1 is counted in the new year and not in the old one.
          ++monthsInYear;
        }
        previous = date;
        // The way back overwrites its record, so it works on a copy and previous keeps the lunar
        // date for the next day.
        NamedDate back = date;
        // The first days of 1900 fall in lunar 1899, which LunarToGregorian refuses, so they are
        // checked one way only.
        if (back.year >= LunarFirstYear) {
          ASSERT_EQ(DateKey(y, m, d), LunarToGregorian(back)) << y << "-" << m << "-" << d;
        }
      }
    }
  }
  // Shows that the walk reached its end: 2100-12-31 is the first day of the twelfth month of lunar
  // 2100.
  EXPECT_EQ(2100, previous.year);
  EXPECT_EQ(12, previous.month);
}

TEST(Rokuyo, FromUnsignedMonthAndDay) {
  // The expected values equal the month without its sign plus the day, modulo 6: 4 + 3 = 7 gives 1
  // for the leap month and the plain one alike, 1 + 1 gives 2, and 12 + 30 = 42 gives 0.
  EXPECT_EQ(1, RokuyoIndex(-4, 3));  // 赤口
  EXPECT_EQ(1, RokuyoIndex(4, 3));
  EXPECT_EQ(2, RokuyoIndex(1, 1));   // 先勝 on New Year
  EXPECT_EQ(0, RokuyoIndex(12, 30));
}

}  // namespace

// Only a day the month has converts: the 30th of a 29-day month, day 0 and a
// leap month the year lacks fail, and every success converts back.
TEST(LunarToGregorian, DaysPastTheMonthFail) {
  // The first month of 2027 runs from 270207 to the day before 270308, which makes 29 days.
  NamedDate short30 = MakeNamedDate(2027, 1, 30);
  EXPECT_EQ(0, LunarToGregorian(short30));
  EXPECT_EQ(29, LunarMonthLength(2027, 1));
  // The leap month is reported without its sign, and 0 means that the year has none.
  EXPECT_EQ(11, LunarLeapMonth(2033));
  EXPECT_EQ(0, LunarLeapMonth(2027));
  EXPECT_EQ(0, LunarMonthLength(2033, -10));
  for (int y = LunarFirstYear; y <= LunarLastYear; ++y) {
    for (int m = -12; m <= 12; ++m) {
      if (m == 0) continue;
      // A length of 0 stands for a month the year lacks, so the condition below then expects all
      // four days to fail.
      const int length = LunarMonthLength(y, m);
      ASSERT_TRUE(length == 0 || length == 29 || length == 30) << y << " " << m;
      for (const int d : {0, 29, 30, 31}) {
        NamedDate date = MakeNamedDate(y, m, d);
        const bool converted = LunarToGregorian(date) != 0;
        ASSERT_EQ(d >= 1 && d <= length, converted) << y << " " << m << " " << d;
        // The last month of lunar 2100 ends in January 2101, past what GregorianToLunar accepts,
        // so those days cannot be converted back.
        if (!converted || date.year > LunarLastYear) continue;
        // LunarToGregorian has left the Gregorian day in date, so converting the same record again
        // must restore the original year, month and day.
        ASSERT_TRUE(GregorianToLunar(date));
        ASSERT_EQ(y, date.year);
        ASSERT_EQ(m, date.month);
        ASSERT_EQ(d, date.day);
      }
    }
  }
}
