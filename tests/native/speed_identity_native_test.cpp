// Work done for speed must leave every result as it was. These tests dump
// every lunar conversion of the table's years, every sun day of 2010..2040 at six
// places, the paint records of a walk over a few hundred dates under
// several settings mixes and the iCalendar file of the table's years, and
// compare a digest of each dump with tests/native/speed_identity.txt,
// recorded from the main branch's code. On a mismatch the dump is left in the
// test's scratch folder.
//
// A change that is meant to change results regenerates the file from the
// main branch (never from the optimised code), stating why in its commit:
//   SORVEL_WRITE_IDENTITY=1 build/native/bin/native_tests --gtest_filter='SpeedIdentity.*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include <sys/stat.h>

#include "calendar/day_number.h"
#include "calendar/local_time.h"
#include "calendar/lunar_calendar.h"
#include "calendar/lunar_table.h"
#include "calendar/rekichu_events.h"
#include "item/fixed_measure.h"
#include "item/header_lines.h"
#include "item/item_creation.h"
#include "item/item_state.h"
#include "item/location_reload.h"
#include "item/paint_item.h"
#include "item/rebuild_list.h"
#include "item/refresh_item.h"
#include "item/tap_item.h"
#include "settings/settings.h"
#include "sun/sun_times.h"
#include "sun/temporal_boundary.h"
#include "tests/native/cli_support.h"
#include "tests/native/paint_list_support.h"

namespace {

const std::string ReferencePath = std::string(SORVEL_SOURCE_DIR) + "/tests/native/speed_identity.txt";

std::uint64_t Fnv1a(const std::string& bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

std::string Hex(std::uint64_t v) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
  return text;
}

std::map<std::string, std::string> ReadReference() {
  std::map<std::string, std::string> digests;
  std::ifstream in(ReferencePath);
  std::string name;
  std::string digest;
  while (in >> name >> digest) digests[name] = digest;
  return digests;
}

// Compares the digest of dump with the reference under name (or, asked to,
// records it there).
void ExpectDigestOfReference(const std::string& name, const std::string& dump) {
  const std::string digest = Hex(Fnv1a(dump));
  if (std::getenv("SORVEL_WRITE_IDENTITY") != nullptr) {
    std::map<std::string, std::string> digests = ReadReference();
    digests[name] = digest;
    std::ofstream out(ReferencePath, std::ios::trunc);
    for (const auto& d : digests) out << d.first << ' ' << d.second << '\n';
    return;
  }
  const std::map<std::string, std::string> digests = ReadReference();
  const auto found = digests.find(name);
  ASSERT_NE(digests.end(), found) << "no reference digest for " << name << " in " << ReferencePath;
  if (found->second != digest) {
    const std::string path = testing::TempDir() + "speed-identity-" + name + ".txt";
    std::ofstream(path, std::ios::trunc) << dump;
    ADD_FAILURE() << name << " changed: digest " << digest << ", before " << found->second
                  << "; this dump is in " << path;
  }
}

void EveryDay(int firstYear, int lastYear, void (*visit)(int, int, int, void*), void* context) {
  const int last = DayNumberFromDate(lastYear, 12, 31);
  for (int n = DayNumberFromDate(firstYear, 1, 1); n <= last; ++n) {
    int y = 0, m = 0, d = 0;
    DateFromDayNumber(n, y, m, d);
    visit(y, m, d, context);
  }
}

TEST(SpeedIdentity, GregorianToLunarEveryDay) {
  std::ostringstream dump;
  EveryDay(LunarFirstYear, LunarLastYear, [](int y, int m, int d, void* c) {
    NamedDate date = MakeNamedDate(y, m, d);
    const int ok = GregorianToLunar(date);
    *static_cast<std::ostringstream*>(c) << y << '-' << m << '-' << d << ' ' << ok << ' ' << date.year
                                         << ' ' << date.month << ' ' << date.day << ' '
                                         << (date.name[0] == L'\0') << '\n';
  }, &dump);
  // Beside the month range nothing converts; days past their month's ends
  // run on (or not) as they always did.
  const int outside[][3] = {{2010, 0, 5},     {2010, 13, 1},      {2025, -1, 1},   {1899, 12, 31},
                            {2101, 1, 1},     {2025, 7, 0},       {2025, 7, 32},   {2025, 7, 99},
                            {2025, 2, 30},    {2025, 7, -40},     {2025, 7, 2147483647},
                            {1900, 1, -3},    {2100, 12, 45},     {2000, 1, -2147483647 - 1}};
  for (const auto& p : outside) {
    NamedDate date = MakeNamedDate(p[0], p[1], p[2]);
    dump << GregorianToLunar(date) << ' ' << date.year << ' ' << date.month << ' ' << date.day << '\n';
  }
  ExpectDigestOfReference("gregorian-to-lunar", dump.str());
}

TEST(SpeedIdentity, LunarToGregorianEveryMonthAndDay) {
  std::ostringstream dump;
  for (int y = LunarFirstYear; y <= LunarLastYear; ++y) {
    for (int m = -13; m <= 13; ++m) {
      for (int d = -1; d <= 31; ++d) {
        NamedDate date = MakeNamedDate(y, m, d);
        const int key = LunarToGregorian(date);
        dump << y << ' ' << m << ' ' << d << ' ' << key << ' ' << date.year << ' ' << date.month << ' '
             << date.day << '\n';
      }
    }
  }
  ExpectDigestOfReference("lunar-to-gregorian", dump.str());
}

// The header texts of every day of the lunar table's years and a year
// beyond each end, in every year style under two eras' settings (half the
// styles on a day, the other half the next); the clock text of every minute
// and a few outside the day; the kanji numbers and a few outside them.
TEST(SpeedIdentity, HeaderTextsEveryDayInEveryStyle) {
  std::ostringstream dump;
  const struct {
    const wchar_t* gengo;
    int gan;
  } eras[] = {{L"", 0}, {L"新元", 2031}};
  for (const auto& era : eras) {
    TheItem = ItemProcess{};
    std::wcscpy(Settings.Gengo, era.gengo);
    Settings.Gan = era.gan;
    EveryDay(LunarFirstYear - 1, LunarLastYear + 1, [](int y, int m, int d, void* c) {
      std::ostringstream& out = *static_cast<std::ostringstream*>(c);
      const int n = DayNumberFromDate(y, m, d);
      for (int year = -1 + n % 2; year <= 2; year += 2) {
        Settings.Year = year;
        const DateLineText line = ComposeDateLine(y, m, d, WeekdayOfDayNumber(n));
        out << U8(line.full) << '|' << U8(line.prefix) << '\n';
      }
      for (int kyear = -1 + n % 2; kyear <= 6; kyear += 2) {
        Settings.KYear = kyear;
        Settings.Shougatsu = n / 2 % 2;
        const LunarLineFields f = ComposeLunarLineFields(y, m, d);
        out << U8(f.date) << '|' << U8(f.sexagenary) << '|' << U8(f.rokuyo) << '|' << U8(JoinLunarLine(f, 1))
            << '|' << U8(JoinLunarLine(f, 2)) << '|' << U8(JoinLunarLine(f, 3)) << '\n';
      }
    }, &dump);
  }
  for (int minute = -61; minute <= 24 * 60 + 61; ++minute) dump << U8(HourMinuteText(minute)) << '\n';
  for (int n = -3; n <= 103; ++n) {
    wchar_t text[4] = {L'x', L'x', L'x', L'x'};
    dump << FormatKanjiNumber(text, n) << U8(std::wstring(text, std::find(text, text + 4, L'\0'))) << '\n';
  }
  TheItem = ItemProcess{};
  ExpectDigestOfReference("header-texts", dump.str());
}

struct Place {
  double lng, lat;
  int altitude;
};
// Tokyo, Sapporo on a hill, Naha, Sydney, London and Longyearbyen (polar day and night).
const Place Places[6] = {{139.75, 35.68, 0},    {141.35, 43.06, 120}, {127.68, 26.21, 0},
                         {151.21, -33.87, 40}, {-0.13, 51.51, 0},    {15.63, 78.22, 10}};

TEST(SpeedIdentity, SunTimesEveryDayAtSixPlaces) {
  std::ostringstream dump;
  for (const Place& p : Places) {
    struct Context {
      std::ostringstream* dump;
      const Place* place;
    } context{&dump, &p};
    EveryDay(2010, 2040, [](int y, int m, int d, void* c) {
      const Context& cx = *static_cast<Context*>(c);
      SYSTEMTIME rise{};
      SYSTEMTIME set{};
      SunTimesReport report{};
      const int ok = ComputeSunTimes(y, m, d, cx.place->lng, cx.place->lat, cx.place->altitude, rise, set,
                                     &report);
      // The minutes and how the solver got there; the day fractions' last
      // bits may move (the series' sines are the library's to an ulp).
      *cx.dump << y << '-' << m << '-' << d << ' ' << ok << ' ' << rise.wHour << ':' << rise.wMinute << ' '
               << set.wHour << ':' << set.wMinute << ' ' << report.rise.outcome << ' ' << report.rise.steps
               << ' ' << report.set.outcome << ' ' << report.set.steps << '\n';
    }, &context);
  }
  ExpectDigestOfReference("sun-times", dump.str());
}

// Where the solver meets its limits: the polar circles and beyond (days
// turning polar, the clamped cosine), places far from the JST meridian
// (events before 0:00 or past 24:00), great heights, the table's first and
// last years. Every third day, a different third at each place.
TEST(SpeedIdentity, SunTimesAtTheEdges) {
  const Place edges[] = {{18.96, 69.65, 100},   {25.0, 66.56, 0},      {0.0, 89.9, 0},     {166.67, -77.85, 50},
                         {-21.94, 64.15, 30},   {-157.86, 21.31, 0},   {-179.99, 0.0, 0},  {179.99, -45.0, 0},
                         {86.92, 27.99, 8848},  {-68.3, -54.8, 2000},  {33.08, 68.97, 60}, {139.75, -66.0, 0}};
  std::ostringstream dump;
  const int first = DayNumberFromDate(1900, 1, 1);
  const int last = DayNumberFromDate(2100, 12, 31);
  int k = 0;
  for (const Place& p : edges) {
    for (int n = first + k++ % 3; n <= last; n += 3) {
      int y = 0, m = 0, d = 0;
      DateFromDayNumber(n, y, m, d);
      SYSTEMTIME rise{};
      SYSTEMTIME set{};
      SunTimesReport report{};
      const int ok = ComputeSunTimes(y, m, d, p.lng, p.lat, p.altitude, rise, set, &report);
      dump << n << ' ' << ok << ' ' << rise.wHour * 60 + rise.wMinute << ' ' << set.wHour * 60 + set.wMinute << ' '
           << report.rise.outcome << report.rise.steps << ' ' << report.set.outcome << report.set.steps << '\n';
    }
  }
  ExpectDigestOfReference("sun-times-edges", dump.str());
}

// The sun bar and the temporal boundaries day by day, the place changing
// now and then, as the item meets them.
TEST(SpeedIdentity, SunBarAndTemporalBoundariesDayByDay) {
  std::ostringstream dump;
  int i = 0;
  const int last = DayNumberFromDate(2040, 12, 31);
  for (int n = DayNumberFromDate(2010, 1, 1); n <= last; ++n, ++i) {
    int y = 0, m = 0, d = 0;
    DateFromDayNumber(n, y, m, d);
    const Place& p = Places[(i / 97) % 6];
    const SYSTEMTIME now = MakeLocalTime(y, m, d, (i * 7) % 24, (i * 13) % 60);
    UpdateSunBarTimes(TheItem.SunBar, now, p.lng, p.lat, p.altitude);
    for (int t : SunBarTimes) dump << t << ' ';
    SYSTEMTIME b = now;
    const int segment = NextTemporalBoundary(b, p.lng, p.lat, p.altitude, i % 3 == 0 ? 1 : 10);
    dump << segment << ' ' << b.wYear << '-' << b.wMonth << '-' << b.wDay << ' ' << b.wHour << ':'
         << b.wMinute << '\n';
  }
  // No place: the bar falls back to zeros.
  UpdateSunBarTimes(TheItem.SunBar, MakeLocalTime(2025, 7, 15), 200.0, 0.0, 0);
  for (int t : SunBarTimes) dump << t << ' ';
  ExpectDigestOfReference("sun-bar-and-boundaries", dump.str());
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(nullptr, f) << path;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// Event files for every year of the walk, in a folder of the test's own
// (the tests run side by side).
std::string WriteEventFiles() {
  std::string dir = testing::TempDir() + "speed-identity-data-" +
                    testing::UnitTest::GetInstance()->current_test_info()->name();
  std::remove((dir + "/everyYear.ini").c_str());
  ::mkdir(dir.c_str(), 0755);
  for (int year = 2010; year <= 2041; ++year) {
    WriteFile(dir + "/holiday" + std::to_string(year) + ".ini",
              "\xEF\xBB\xBF[01]\n1=元日\n13=成人の日\n[02]\n11=建国記念の日\n[05]\n3=憲法記念日\n4=みどりの日\n"
              "5=こどもの日\n[11]\n3=文化の日\n23=勤労感謝の日\n");
    if (year % 3 != 0) {
      WriteFile(dir + "/user" + std::to_string(year) + ".ini",
                "[" + std::to_string(year % 12 + 1) + "]\n" + std::to_string(year % 28 + 1) +
                    "=meeting\n[12]\n31=year end\n");
    }
  }
  WriteFile(dir + "/everyYear.ini", "\xEF\xBB\xBF[03]\n5=every\n[07]\n7=birthday\t1970\n[-08]\n15=moon\n");
  return dir;
}

std::string Utf8(const std::wstring& text) { return U8(text); }

void DumpRecords(std::ostringstream& dump, const PaintList& list) {
  for (const PaintRecord& r : list.records) {
    dump << static_cast<int>(r.op);
    switch (r.op) {
      case PaintOp::Font:
        dump << ' ' << Utf8(r.font.face) << ' ' << r.font.charSet << ' ' << r.font.height;
        break;
      case PaintOp::Fill:
        dump << ' ' << r.rect.left << ',' << r.rect.top << ',' << r.rect.right << ',' << r.rect.bottom << ' '
             << r.colour;
        break;
      case PaintOp::Text:
        dump << ' ' << r.rect.left << ',' << r.rect.top << ',' << r.rect.right << ',' << r.rect.bottom << ' '
             << r.colour << ' ' << static_cast<int>(r.align) << ' ' << Utf8(r.text);
        break;
    }
    dump << '\n';
  }
}

struct Mix {
  const char* name;
  void (*apply)(SettingsBlock&);
  int scale;
};

const Mix Mixes[] = {
    {"defaults", [](SettingsBlock&) {}, 1},
    {"gregorian-kyear1-roku", [](SettingsBlock& s) { s.Year = -1; s.KYear = 1; s.LRoku = 1; }, 1},
    {"fiscal-kyear2-everyday", [](SettingsBlock& s) { s.Year = 2; s.KYear = 2; s.Everyday = 1; s.List = 9; }, 1},
    {"monthday-kyear5-watokei1", [](SettingsBlock& s) { s.Year = 0; s.KYear = 5; s.Watokei = 1; s.Shougatsu = 1; }, 1},
    {"no-sunbar-no-clock-kyear3", [](SettingsBlock& s) { s.SunBar = 0; s.Clock = 0; s.KYear = 3; s.SunBarBk = 1; }, 1},
    {"vga-kyear4-list12", [](SettingsBlock& s) { s.KYear = 4; s.List = 12; s.LRoku = 1; s.LDrawToday = 1; }, 2},
    {"no-lunar-gan1926", [](SettingsBlock& s) { s.Kyureki = 0; s.Gan = 1926; s.Everyday = 1; }, 1},
};

// Each mix walks 2010..2039 in steps of days and a few hours, refreshing and
// painting as the host would; the refresh and the paint are dumped. width
// (0: 240 a scale) gives the client's width at step i, startHeight the start
// font's height.
std::string PaintWalk(const std::string& data, int stepDays, int (*width)(int i, int scale),
                      int (*startHeight)(int i)) {
  std::ostringstream dump;
  for (const Mix& mix : Mixes) {
    TheItem = ItemProcess{};
    Settings = DefaultSettings();
    const std::wstring folder = WideFromUtf8(data) + L"\\";
    std::wcsncpy(Settings.DataFolder, folder.c_str(), 259);
    Settings.DataFolder[259] = L'\0';
    mix.apply(Settings);
    dump << "mix " << mix.name << '\n';
    const int first = DayNumberFromDate(2010, 1, 1);
    const int last = DayNumberFromDate(2039, 12, 31);
    int cyp = 0;
    bool created = false;
    for (int n = first, i = 0; n <= last; n += stepDays, ++i) {
      int y = 0, m = 0, d = 0;
      DateFromDayNumber(n, y, m, d);
      // Some steps repeat the day a few minutes on, some move the place.
      for (int again = 0; again < (i % 4 == 0 ? 3 : 1); ++again) {
        const int minute = (i * 173 + again * 7) % 1440;
        const SYSTEMTIME now = MakeLocalTime(y, m, d, minute / 60, minute % 60);
        if (!created) {
          FinishItemCreation(mix.scale, now);
          created = true;
        }
        if (i % 50 == 25 && again == 0) {
          Settings.Lat = i % 100 == 25 ? 43.06 : 35.68;
          Settings.Lng = i % 100 == 25 ? 141.35 : 139.75;
          ResetAfterLocationReload();
        }
        ItemSelected = i % 9 == 4 ? 1 : 0;
        const RefreshResult r = RefreshItem(now, cyp);
        PaintList list;
        const int w = width(i + again, mix.scale);
        PaintItem(PaintInput{RECT{0, 0, w, Settings.ItemHeight}, w, now, FontDesc{L"", 128, startHeight(i)},
                             nullptr, nullptr},
                  FixedMeasurer(), list);
        dump << y << '-' << m << '-' << d << ' ' << minute << ' ' << r.invalidate << r.heightChanged << ' '
             << cyp << '\n';
        DumpRecords(dump, list);
      }
    }
  }
  TheItem = ItemProcess{};
  return dump.str();
}

TEST(SpeedIdentity, PaintRecordsOverDatesAndSettings) {
  const std::string dump = PaintWalk(
      WriteEventFiles(), 37, [](int, int scale) { return 240 * scale; }, [](int) { return 18; });
  ExpectDigestOfReference("paint-records", dump);
}

// The same on clients from too narrow for a column to wide, changing from
// paint to paint, and in two start fonts: the texts cut, the columns
// widened, the lunar line's fields dropped, each measured again or not.
TEST(SpeedIdentity, PaintRecordsOnNarrowAndWideClients) {
  const std::string dump = PaintWalk(
      WriteEventFiles(), 91, [](int i, int scale) { return (i % 3 == 0 ? 96 : i % 3 == 1 ? 150 : 480) * scale; },
      [](int i) { return i % 7 < 4 ? 18 : 10; });
  ExpectDigestOfReference("paint-records-narrow-wide", dump);
}

// Refreshes every two seconds over the last day of a year and the first of
// the next, under mixes of what is shown, as the host makes them: the clock
// put back, the place reloaded, the item tapped and made anew on the way.
// Each refresh that repaints or tells a height is dumped, with the stamps it
// leaves, and each that changes them.
TEST(SpeedIdentity, RefreshEveryTwoSecondsOverANewYear) {
  const std::string data = WriteEventFiles();
  const struct {
    const char* name;
    void (*apply)(SettingsBlock&);
  } mixes[] = {
      {"defaults", [](SettingsBlock&) {}},
      {"tenths-only", [](SettingsBlock& s) { s.Clock = 0; s.SunBar = 0; s.List = 0; s.Watokei = 10; }},
      {"everything-off", [](SettingsBlock& s) { s.Clock = 0; s.SunBar = 0; s.List = 0; s.Watokei = 0; }},
      {"clock-only", [](SettingsBlock& s) { s.SunBar = 0; s.List = 0; s.Kyureki = 0; }},
      {"sunbar-list-tap", [](SettingsBlock& s) { s.Clock = 0; s.Watokei = 0; s.Tap = 1; s.List = 3; }},
      {"list-only", [](SettingsBlock& s) { s.Clock = 0; s.SunBar = 0; s.Kyureki = 0; s.Everyday = 1; }},
  };
  std::ostringstream dump;
  for (const auto& mix : mixes) {
    TheItem = ItemProcess{};
    const std::wstring folder = WideFromUtf8(data) + L"\\";
    std::wcsncpy(Settings.DataFolder, folder.c_str(), 259);
    Settings.DataFolder[259] = L'\0';
    mix.apply(Settings);
    dump << "mix " << mix.name << '\n';
    FinishItemCreation(1, MakeLocalTime(2030, 12, 31, 0, 0));
    int cyp = 0;
    std::string last;
    const int first = DayNumberFromDate(2030, 12, 31);
    for (int step = 0; step < 2 * 24 * 1800; ++step) {
      int second = step * 2;
      // Put back by seven minutes for a while, and by a day once.
      if (step >= 20000 && step < 20300) second -= 7 * 60;
      if (step >= 50000 && step < 50100) second -= 24 * 3600;
      int y = 0, m = 0, d = 0;
      DateFromDayNumber(first + second / 86400, y, m, d);
      const int inDay = second % 86400;
      SYSTEMTIME now = MakeLocalTime(y, m, d, inDay / 3600, inDay / 60 % 60);
      now.wSecond = static_cast<WORD>(inDay % 60);
      if (step == 12345) {
        Settings.Lat = 43.06;
        Settings.Lng = 141.35;
        ResetAfterLocationReload();
      }
      if (step == 30001 || step == 30050) TapItem();
      if (step == 61000) FinishItemCreation(1, now);
      const RefreshResult r = RefreshItem(now, cyp);
      std::ostringstream state;
      state << r.invalidate << r.heightChanged << ' ' << cyp << ' ' << ShownDay << ' ' << MinuteStamp << ' '
            << TemporalValidDate << ' ' << TemporalValidUntil << ' ' << TemporalNight << ' '
            << Utf8(TemporalText) << ' ' << LoadedYear << ' ' << ListBuiltDay << ' ' << ListMapSize(ListMap);
      if (r.invalidate || r.heightChanged || state.str() != last) {
        dump << step << ' ' << state.str() << '\n';
        last = state.str();
      }
    }
  }
  TheItem = ItemProcess{};
  ExpectDigestOfReference("refresh-new-year", dump.str());
}

// The list's entries, their order and their categories, rebuilt day by day
// over month and year ends, with the every-year file rewritten, emptied,
// removed and read as UTF-16 and as code page 932 between rebuilds, the
// holiday map changed by hand and the computed events' settings changed on
// the way.
void DumpListMap(std::ostringstream& dump) {
  for (const ListEntry& e : ListMap.entries) {
    dump << e.key << ' ' << Utf8(e.name) << ' ' << (e.category != nullptr ? Utf8(e.category) : "-") << '\n';
  }
}

TEST(SpeedIdentity, ListMapDayByDay) {
  const std::string dir = testing::TempDir() + "speed-identity-list";
  ::mkdir(dir.c_str(), 0755);
  for (int year = 2025; year <= 2027; ++year) {
    WriteFile(dir + "/holiday" + std::to_string(year) + ".ini",
              "\xEF\xBB\xBF[01]\n1=元日\n[03]\n1=march\n[07]\n21=海の日\n[12]\n22=冬至\n");
  }
  WriteFile(dir + "/user2025.ini", "[07]\n21=mine\n[12]\n31=year end\n");
  const std::string every =
      "\xEF\xBB\xBF[01]\n15=jan\n[03]\n1=march 1st\n[07]\n21=birthday\t1970\n21=second\n[12]\n21=冬至\n"
      "22=冬至\n31=eve\t-5\n[-12]\n1=twelfth\n29=lunar eve\n[-01]\n1=lunar new year\t1900\n[02]\n29=leap\n";
  const std::string everyPath = dir + "/everyYear.ini";
  WriteFile(everyPath, every);
  std::ostringstream dump;
  TheItem = ItemProcess{};
  Settings = DefaultSettings();
  std::wcsncpy(Settings.DataFolder, WideFromUtf8(dir).c_str(), 259);
  int cyp = 0;
  const int first = DayNumberFromDate(2025, 7, 14);
  const int last = DayNumberFromDate(2027, 3, 3);
  for (int n = first, i = 0; n <= last; ++n, ++i) {
    int y = 0, m = 0, d = 0;
    DateFromDayNumber(n, y, m, d);
    const SYSTEMTIME now = MakeLocalTime(y, m, d, 0, 5);
    if (i == 0) FinishItemCreation(1, now);
    switch (i) {
      case 20: {
        std::string same = every;  // the same size, another name
        same[same.find("birthday")] = 'B';
        WriteFile(everyPath, same);
        break;
      }
      case 40: std::remove(everyPath.c_str()); break;
      case 60: WriteFile(everyPath, ""); break;
      case 80: {
        std::string utf16 = "\xFF\xFE";
        for (char c : std::string("[08]\n1=wide\n[-07]\n15=wide moon\n")) utf16 += std::string{c, '\0'};
        WriteFile(everyPath, utf16);
        break;
      }
      case 100: WriteFile(everyPath, every); break;
      case 110:
        // Code page 932: aged, bytes it lacks, a lead byte cut off, a lunar date.
        WriteFile(everyPath,
                  "[07]\n25=\x95\x83\x82\xCC\x92\x61\x90\xB6\x93\xFA\t1958\n26=a\x80\xA0\xFD" "b\n"
                  "27=c\x8C\n27=\x8C\xB3\x93\xFA\n[-08]\n15=\x8C\xB3\x93\xFA\x8C\t2000\n");
        break;
      case 125: WriteFile(everyPath, every); break;
      case 130: Settings.Rekichu = RekichuAllFlags; Settings.Zassetsu = 1; Settings.Sanrinbo = 1; break;
      case 200: Settings.ListMonth = 1; break;
      case 230: Settings.ListMonth = 0; break;
      case 260: Settings.ListMonth = 25; Settings.Rekichu = RekichuTensha | RekichuMoonPhases; break;
      default: break;
    }
    RefreshItem(now, cyp);
    dump << y << '-' << m << '-' << d << '\n';
    DumpListMap(dump);
    if (i % 45 == 7) {
      // The same day again, after the holidays changed by hand.
      EventMapInsert(HolidayMap, DateKey(y, m, d), L"by hand");
      RebuildListMap();
      dump << "again\n";
      DumpListMap(dump);
    }
  }
  TheItem = ItemProcess{};
  ExpectDigestOfReference("list-map", dump.str());
}

// The iCalendar file of every month of the computed events' years, written
// as it goes: the same as when the whole calendar was built first (the stamp
// of the moment it was written aside).
TEST(SpeedIdentity, IcsOfTheTablesYears) {
  const std::string dir = testing::TempDir() + "speed-identity-ics";
  ::mkdir(dir.c_str(), 0755);
  const std::string file = dir + "/all.ics";
  const CliRun r = RunSorvel("ics --from 1900-01 --months 2400 --rokuyo --data '" + dir + "' --output '" + file + "'");
  ASSERT_EQ(0, r.status) << r.err;
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string kept;
  kept.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find("\r\n", at);
    end = end == std::string::npos ? text.size() : end + 2;
    if (text.compare(at, 8, "DTSTAMP:") != 0) kept.append(text, at, end - at);
    at = end;
  }
  std::remove(file.c_str());
  ExpectDigestOfReference("ics-1900-2099", kept);
}

// The month grids and lists of 1895..2105 at three widths (their marks and
// the phases under a month), the moon's days and phases of some years, the
// days of a phase found, and the phases in an iCalendar file: the tool's
// answers of the moon stay as the series gave them.
// The grid marks today with '>': the dump is the same on any day.
std::string WithoutToday(std::string grid) {
  std::replace(grid.begin(), grid.end(), '>', ' ');
  return grid;
}

TEST(SpeedIdentity, MonthsAndMoonOf1895to2105) {
  std::string dump;
  const char* const spans[] = {"1895-01..1994-12", "1995-01..2094-12", "2095-01..2105-12"};
  for (const char* columns : {"80", "40", "30"}) {
    for (const char* span : spans) {
      const CliRun r = RunSorvelWith(std::string("COLUMNS=") + columns, std::string("month ") + span);
      ASSERT_EQ(0, r.status) << r.err;
      dump += WithoutToday(r.out);
    }
  }
  // One month's list, each month of a few years either side of the table's ends and inside.
  for (int year : {1894, 1895, 1900, 1999, 2027, 2105, 2106}) {
    for (int month = 1; month <= 12; ++month) {
      char text[32];
      std::snprintf(text, sizeof text, "month %04d-%02d --rekichu", year, month);
      const CliRun r = RunSorvelWith("COLUMNS=80", text);
      ASSERT_EQ(0, r.status) << r.err;
      dump += WithoutToday(r.out);
    }
  }
  for (const char* args : {"moon 1894-12-01..1895-02-28", "moon 2025-01-01..2026-12-31",
                           "moon 2105-11-01..2106-01-31", "find 1895-01-01..2105-12-31 --phase",
                           "find 1890-01-01..1899-12-31 --phase 満月,新月"}) {
    const CliRun r = RunSorvel(args);
    ASSERT_EQ(0, r.status) << args << ": " << r.err;
    dump += r.out;
  }
  const std::string dir = testing::TempDir() + "speed-identity-moon-ics";
  ::mkdir(dir.c_str(), 0755);
  const std::string file = dir + "/moon.ics";
  const CliRun r = RunSorvel("ics --from 1900-01 --months 2400 --rekichu --data '" + dir + "' --output '" + file + "'");
  ASSERT_EQ(0, r.status) << r.err;
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find("\r\n", at);
    end = end == std::string::npos ? text.size() : end + 2;
    if (text.compare(at, 8, "DTSTAMP:") != 0) dump.append(text, at, end - at);
    at = end;
  }
  std::remove(file.c_str());
  ExpectDigestOfReference("months-and-moon-1895-2105", dump);
}

}  // namespace
