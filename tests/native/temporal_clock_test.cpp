#include "sun/temporal_clock.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "calendar/day_number.h"
#include "item/item_state.h"
#include "item/update_temporal_clock.h"
#include "settings/settings.h"
#include "sun/sun_times.h"
#include "sun/temporal_boundary.h"
#include "tests/native/test_support.h"
#include "calendar/local_time.h"

namespace {

class TemporalClock : public testing::Test {
 protected:
  void SetUp() override {
    TheItem = ItemProcess{};
    TemporalText[0] = L'\0';
    TemporalNight = -1;
    TemporalValidDate = -1;
    TemporalValidUntil = -1;
  }
  void TearDown() override { TheItem = ItemProcess{}; }

  static void Run(int y, int m, int d, int hour, int minute) {
    UpdateTemporalClock(MakeLocalTime(y, m, d, hour, minute));
  }
};

// 2013-06-21 in Tokyo (the default place): dawn 3:49, dusk 19:36.
TEST_F(TemporalClock, TextsThroughMidsummerDay) {
  const struct {
    int n, hour, minute;
    const wchar_t* text;
    int night, validDate, validUntil;
  } cases[] = {
      {1, 12, 0, L"昼九ツ 正午", 0, 130621, 12 * 60 + 21},
      {10, 12, 0, L"昼九ツ 正午戊", 0, 130621, 12 * 60 + 2},
      {1, 3, 48, L"暁七ツ半 卯二", 1, 130621, 3 * 60 + 49},
      {1, 3, 49, L"明六ツ 卯三", 0, 130621, 4 * 60 + 28},
      {1, 19, 36, L"暮六ツ 酉三", 1, 130621, 19 * 60 + 56},
      {1, 23, 50, L"夜九ツ 正子", 1, 130622, 3},
      {10, 3, 48, L"暁七ツ半 卯二癸", 1, 130621, 3 * 60 + 49},
      {10, 3, 49, L"明六ツ 卯三甲", 0, 130621, 3 * 60 + 52},
      // A boundary inside the present minute holds the text to the next.
      {10, 23, 50, L"夜九ツ 正子丁", 1, 130621, 23 * 60 + 51},
      // The afternoon hour written with katakana ha.
      {1, 14, 30, L"昼\u30cfツ 羊三", 0, 130621, 14 * 60 + 59},
  };
  for (const auto& c : cases) {
    Settings.Watokei = c.n;
    Run(2013, 6, 21, c.hour, c.minute);
    EXPECT_EQ(std::wstring(c.text), TemporalText) << c.n << " at " << c.hour << ":" << c.minute << " got "
                                                    << U8(TemporalText);
    EXPECT_EQ(c.night, TemporalNight) << c.hour << ":" << c.minute;
    EXPECT_EQ(c.validDate, TemporalValidDate) << c.hour << ":" << c.minute;
    EXPECT_EQ(c.validUntil, TemporalValidUntil) << c.hour << ":" << c.minute;
  }
  // The sun bar came up to date on the way.
  EXPECT_EQ(265, SunBarTimes[SunriseToday]);
  EXPECT_EQ(1140, SunBarTimes[SunsetToday]);
}

// The item's clock takes today's sunrise and sunset from the sun bar's times
// instead of solving them again: the same reading as the solve, every day of
// 2010..2040 at six places from Naha to past the polar circle.
TEST_F(TemporalClock, TheSunBarsTimesGiveTheBoundaryTheSolveGives) {
  const struct {
    double lng, lat;
    int altitude;
  } places[] = {{139.75, 35.68, 0},    {141.35, 43.06, 120}, {127.68, 26.21, 0},
                {151.21, -33.87, 40}, {-0.13, 51.51, 0},    {15.63, 78.22, 10}};
  int compared = 0;
  const int last = DayNumberFromDate(2040, 12, 31);
  for (int n = DayNumberFromDate(2010, 1, 1), i = 0; n <= last; ++n, ++i) {
    int y = 0, m = 0, d = 0;
    DateFromDayNumber(n, y, m, d);
    for (const auto& p : places) {
      const int minute = (i * 37 + static_cast<int>(p.lat)) % 1440;
      const int divisions = i % 2 == 0 ? 10 : 1;
      const SYSTEMTIME now = MakeLocalTime(y, m, d, minute / 60, minute % 60);
      const ::TemporalClock solved = TemporalClockAt(now, p.lng, p.lat, p.altitude, divisions);
      Settings.Lng = p.lng;
      Settings.Lat = p.lat;
      Settings.Altitude = p.altitude;
      Settings.Watokei = divisions;
      UpdateTemporalClock(now);
      const ::TemporalClock& item = TheItem.Temporal;
      ASSERT_EQ(std::wstring(solved.text), std::wstring(item.text)) << y << "-" << m << "-" << d << " at " << p.lat;
      ASSERT_EQ(solved.night, item.night);
      ASSERT_EQ(solved.validDate, item.validDate);
      ASSERT_EQ(solved.validUntil, item.validUntil);
      ++compared;
    }
  }
  EXPECT_GT(compared, 67000);
}

TEST_F(TemporalClock, EveryQuarterOfTheDayInOrder) {
  // Minute by minute through a day the text runs through all 48 quarter
  // names, each once, night exactly while a night half is shown.
  Settings.Watokei = 1;
  std::wstring last;
  int changes = 0;
  for (int minute = 0; minute < 1440; ++minute) {
    Run(2013, 3, 20, minute / 60, minute % 60);
    const std::wstring text = TemporalText;
    ASSERT_FALSE(text.empty());
    const bool night = text.rfind(L"暮", 0) == 0 || text.rfind(L"宵", 0) == 0 || text.rfind(L"夜", 0) == 0 ||
                       text.rfind(L"暁", 0) == 0;
    ASSERT_EQ(night ? 1 : 0, TemporalNight) << U8(text);
    if (text != last) ++changes;
    last = text;
  }
  // 48 quarters a day, plus the one in progress at midnight counted again.
  EXPECT_EQ(49, changes);
}

TEST_F(TemporalClock, OtherDivisionsHaveNoTenthLetter) {
  for (int n : {2, 3, 11, 1000}) {
    Settings.Watokei = n;
    Run(2013, 6, 21, 12, 0);
    EXPECT_EQ(std::wstring(L"昼九ツ 正午"), TemporalText) << n;
  }
}

TEST_F(TemporalClock, OffOrNoPlaceGivesNoTextForTheRestOfTheDay) {
  for (int n : {0, -1, -10}) {
    Settings.Watokei = n;
    Run(2013, 6, 21, 12, 0);
    EXPECT_STREQ(L"", TemporalText) << n;
    EXPECT_EQ(0, TemporalNight);
    EXPECT_EQ(130621, TemporalValidDate);
    EXPECT_EQ(1440, TemporalValidUntil);
    EXPECT_EQ(1140, SunBarTimes[SunsetToday]);
  }
  Settings.Watokei = 1;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (double lat : {nan, 95.0, -std::numeric_limits<double>::infinity()}) {
    Settings.Lat = lat;
    Run(2013, 6, 21, 12, 0);
    EXPECT_STREQ(L"", TemporalText);
    EXPECT_EQ(130621, TemporalValidDate);
    EXPECT_EQ(1440, TemporalValidUntil);
    for (int t : SunBarTimes) EXPECT_EQ(0, t);
  }
}

TEST_F(TemporalClock, PolarDayIsAllDayHoursAndPolarNightAShortTwilightDay) {
  Settings.Lng = 25.8;
  Settings.Lat = 71.2;
  Settings.Watokei = 1;
  // Midsummer: never night; noon-ish text around the middle of the JST day.
  for (int minute = 0; minute < 1440; minute += 7) {
    Run(2013, 6, 21, minute / 60, minute % 60);
    ASSERT_EQ(0, TemporalNight) << minute;
    ASSERT_NE(0, TemporalText[0]);
  }
  Run(2013, 6, 21, 12, 0);
  EXPECT_EQ(std::wstring(L"昼九ツ 正午"), TemporalText);
  EXPECT_EQ(0, SunBarTimes[SunriseToday]);
  EXPECT_EQ(1439, SunBarTimes[SunsetToday]);
  // Midwinter: the day hours pass within the 72 minutes around the sun's
  // highest point; the rest is night.
  int dayMinutes = 0;
  for (int minute = 0; minute < 1440; ++minute) {
    Run(2013, 12, 21, minute / 60, minute % 60);
    ASSERT_NE(0, TemporalText[0]);
    if (TemporalNight == 0) ++dayMinutes;
  }
  EXPECT_EQ(72, dayMinutes);
  EXPECT_EQ(SunBarTimes[SunriseToday], SunBarTimes[SunsetToday]);
}

TEST_F(TemporalClock, TextFitsItsBuffer) {
  Settings.Watokei = 10;
  for (int minute = 0; minute < 1440; minute += 13) {
    Run(2013, 9, 1, minute / 60, minute % 60);
    const std::wstring text = TemporalText;
    EXPECT_LE(text.size(), 9u);
    EXPECT_EQ(1u, static_cast<unsigned>(std::count(text.begin(), text.end(), L' ')));
  }
}

}  // namespace
