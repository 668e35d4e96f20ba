// Bad input through the whole item: every stored value written wrongly, and
// event files that are not what they should be. Each row must leave a sound
// settings block and an item whose work is bounded (counted in what it built
// and drew), under the sanitizers natively and against the real registry
// under Wine.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "events/event_file.h"
#include "item/fixed_measure.h"
#include "item/item_creation.h"
#include "item/item_state.h"
#include "item/paint_item.h"
#include "item/refresh_item.h"
#include "platform/read_file.h"
#include "platform/utf16.h"
#include "settings/registry_key.h"
#include "settings/setting_values.h"
#include "settings/settings.h"
#include "settings/settings_store.h"
#include "tests/native/paint_list_support.h"
#include "tests/native/test_support.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// One wrong state of the registry key. The data are the raw bytes to store, so their length and
// type can disagree with what the value should be.
struct StoreRow {
  std::string what;
  const wchar_t* name;  // nullptr: no value written
  DWORD type;
  std::string data;
  bool deleteKey;
};

std::vector<StoreRow> StoreRows() {
  std::vector<StoreRow> rows;
  const std::string longText = Sz(std::wstring(10000, L'字'));
  for (const SettingValue& v : SettingValues) {
    const std::string name = U8(v.name);
    // Coordinates are stored as text too, so they get the text variants here and their own list of
    // odd numbers below.
    const bool text = v.kind == SettingKind::Text || v.kind == SettingKind::Coordinate;
    const DWORD type = text ? RegistryTypeString : RegistryTypeDword;
    rows.push_back({name + " of the wrong type", v.name, text ? RegistryTypeDword : RegistryTypeString,
                    text ? Dword(5) : Sz(L"5"), false});
    rows.push_back({name + " of zero length", v.name, type, std::string(), false});
    // Two numbers in a row make eight bytes where a number takes four.
    rows.push_back({name + " larger than its field", v.name, type, text ? longText : Dword(7) + Dword(7), false});
    if (!text) {
      // Read as a signed int, these bits are -2147483648.
      rows.push_back({name + " INT_MIN", v.name, type, Dword(0x80000000u), false});
      rows.push_back({name + " INT_MAX", v.name, type, Dword(0x7FFFFFFFu), false});
      rows.push_back({name + " -1", v.name, type, Dword(0xFFFFFFFFu), false});
    }
  }
  for (const wchar_t* name : {L"Lat", L"Lng"}) {
    // Covers what a number parser may accept without giving a usable coordinate: not a number,
    // infinities, values too large for a double, finite ones far off the globe, a decimal comma
    // and blank text.
    for (const wchar_t* text : {L"nan", L"-nan", L"inf", L"-inf", L"1e999", L"", L"35,5", L"1e308", L"-1e308",
                                L"0x1p2000", L"  \t"}) {
      rows.push_back({U8(name) + "=\"" + U8(text) + "\"", name, RegistryTypeString, Sz(text), false});
    }
  }
  for (const int w : {-1, 2, 7, 1000}) {
    rows.push_back({"Watokei " + std::to_string(w), L"Watokei", RegistryTypeDword,
                    Dword(static_cast<std::uint32_t>(w)), false});
  }
  // A text of half a unit, and one without its terminator.
  rows.push_back({"Gengo of odd length", L"Gengo", RegistryTypeString, std::string("\x41\x00\x42", 3), false});
  rows.push_back({"FaceName without NUL", L"FaceName", RegistryTypeString, Utf16LeFromWide(L"Gothic"), false});
  // This row leaves no key at all, while the next one creates the key and stores nothing in it.
  rows.push_back({"the key missing", nullptr, 0, std::string(), true});
  rows.push_back({"a value missing", nullptr, 0, std::string(), false});
  return rows;
}

// Every stored field within its row's range: what the drawing may rely on.
void ExpectSound(const SettingsBlock& s, const std::string& what) {
  for (const SettingValue& v : SettingValues) {
    switch (v.kind) {
      case SettingKind::Integer:
      case SettingKind::YearStyle: {
        // A double holds every int exactly, so whole numbers and coordinates can be compared with
        // the same kind of bounds.
        const double n = *SettingInt(s, v);
        EXPECT_TRUE(n >= v.low && n <= v.high) << what << ": " << U8(v.name) << " " << n;
        break;
      }
      case SettingKind::Coordinate: {
        const double n = *SettingDouble(s, v);
        // Both comparisons are false for NaN, so a coordinate that is not a number fails here too.
        EXPECT_TRUE(n >= v.low && n <= v.high) << what << ": " << U8(v.name) << " " << n;
        break;
      }
      case SettingKind::Text: {
        const wchar_t* field = SettingText(s, v);
        // The search stops at the size of the field, so a text without its terminator is reported
        // and not read past its end.
        EXPECT_NE(nullptr, std::wmemchr(field, L'\0', static_cast<std::size_t>(v.textSize)))
            << what << ": " << U8(v.name);
        break;
      }
      // Colours have no range to check.
      case SettingKind::Colour:
        break;
    }
  }
}

// Creation, a refresh and a paint, as the window does them; the work done
// is bounded by what the settings ask for, which the ranges bound.
void RunItem(const std::string& what) {
  const SYSTEMTIME now = MakeTime(2026, 12, 31, 23, 59);
  FinishItemCreation(1, now);
  int cyp = 0;
  RefreshItem(now, cyp);
  EXPECT_GE(Settings.ItemHeight, 0) << what;
  PaintList list;
  const PaintInput input{MakeRect(0, 0, 240, Settings.ItemHeight), 240, now, FontDesc{L"", 0, 14}, nullptr,
                         nullptr};
  PaintItem(input, FixedMeasurer(), list);
  const std::size_t rows = static_cast<std::size_t>(Settings.List) + 1;
  // With List at its maximum of 9999 this allows 8 * 10000 + 64 = 80064 records.
  EXPECT_LE(list.records.size(), 8 * rows + 64) << what;
  // A month adds a few dozen computed events at most.
  EXPECT_LE(ListMap.entries.size(), 64 * (static_cast<std::size_t>(Settings.ListMonth) + 2) + 4096) << what;
}

// The item's state and the registry key both outlive a test, so they are cleared before and after
// each one.
class BadInput : public testing::Test {
 protected:
  void SetUp() override {
    TheItem = ItemProcess{};
    RegistryDeleteKey(SettingsKeyPath);
  }
  void TearDown() override {
    RegistryDeleteKey(SettingsKeyPath);
    TheItem = ItemProcess{};
  }
};

TEST_F(BadInput, EveryStoredValueWrittenWrongly) {
  for (const StoreRow& row : StoreRows()) {
    SCOPED_TRACE(row.what);
    // Starts every row from nothing, so that a value stored by the row before can't hide what this
    // one does.
    TheItem = ItemProcess{};
    RegistryDeleteKey(SettingsKeyPath);
    if (!row.deleteKey) {
      RegistryKey key;
      ASSERT_TRUE(RegistryCreateKey(SettingsKeyPath, key));
      if (row.name != nullptr) {
        RegistryWriteRaw(key, row.name, row.type, row.data.data(), static_cast<DWORD>(row.data.size()));
      }
      RegistryCloseKey(key);
    }
    // A key with no stored value at all reads as a first run.
    EXPECT_EQ(row.name == nullptr ? 0 : 1, LoadSettings(Settings));
    ExpectSound(Settings, row.what);
    // What a later save writes reads back as the same sound block.
    const SettingsBlock loaded = Settings;
    ASSERT_EQ(1, SaveSettings(Settings));
    // Overwrites the block with the defaults, so the values compared below can only have come from
    // the store.
    Settings = DefaultSettings();
    ASSERT_EQ(1, LoadSettings(Settings));
    for (const SettingValue& v : SettingValues) {
      EXPECT_EQ(SettingToText(loaded, v), SettingToText(Settings, v)) << U8(v.name);
    }
    RunItem(row.what);
  }
}

// Numbers beyond a bound are brought to that bound: ListMonth becomes 999 and a longitude of minus
// infinity -180. NaN has no nearest bound and becomes 0, and the text "35,5" is read up to its
// comma.
TEST_F(BadInput, StoredExtremesAreHeldToTheirRanges) {
  const struct {
    const wchar_t* name;
    std::string data;
    const wchar_t* field;
  } cases[] = {
      {L"Lat", Sz(L"1e308"), L"90.000000"},  {L"Lat", Sz(L"nan"), L"0.000000"},
      {L"Lng", Sz(L"-inf"), L"-180.000000"}, {L"Lng", Sz(L"35,5"), L"35.000000"},
      {L"Watokei", Dword(7), L"7"},          {L"Watokei", Dword(1000), L"10"},
      {L"Watokei", Dword(0xFFFFFFFFu), L"0"}, {L"ListMonth", Dword(0x7FFFFFFFu), L"999"},
      {L"List", Dword(0x7FFFFFFFu), L"9999"}, {L"LDateW", Dword(0x7FFFFFFFu), L"4096"},
      {L"TextSize", Dword(0x80000000u), L"0"}, {L"Altitude", Dword(1000000), L"9999"},
      {L"Year", Dword(0), L"-1"},             {L"KYear", Dword(0), L"-1"},
      {L"KYear", Dword(100), L"5"},           {L"CrText", Dword(0xFFFFFFFFu), L"0xFFFFFFFF"},
  };
  // The key is not cleared between cases, so earlier values stay stored; each case looks only at
  // the value it has just written.
  for (const auto& c : cases) {
    RegistryKey key;
    ASSERT_TRUE(RegistryCreateKey(SettingsKeyPath, key));
    // Four bytes mean a number here. A text of one character with its terminator would also be
    // four bytes, so the texts in the table must be longer or empty.
    const DWORD type = c.data.size() == 4 ? RegistryTypeDword : RegistryTypeString;
    RegistryWriteRaw(key, c.name, type, c.data.data(), static_cast<DWORD>(c.data.size()));
    RegistryCloseKey(key);
    ASSERT_EQ(1, LoadSettings(Settings));
    EXPECT_EQ(std::wstring(c.field), SettingToText(Settings, *FindSettingValue(c.name))) << U8(c.name);
  }
}

#ifdef _WIN32
const char Sep = '\\';
#else
const char Sep = '/';
#endif

struct FileRow {
  const char* what;
  std::string bytes;
  int loaded;  // what LoadEventFile returns
};

TEST_F(BadInput, EventFilesThatAreNotWhatTheyShouldBe) {
  // The folder may come with a separator at its end; it is stripped so that exactly one is added
  // below.
  std::string dir = testing::TempDir();
  while (!dir.empty() && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
  dir += Sep;
  dir += "bad_event_files";
#ifdef _WIN32
  std::system(("mkdir \"" + dir + "\" 2>nul").c_str());
#else
  std::system(("mkdir -p '" + dir + "'").c_str());
#endif
  // The name that the load below looks for, made of the kind of file and the year.
  const std::string path = dir + Sep + "holiday2026.ini";
  std::string binary;
  // The bytes come from a formula and not from a random source, so a failure repeats. For i = 1,
  // 7919 >> 3 is 989, whose low byte is 221.
  for (int i = 0; i < 65536; ++i) binary.push_back(static_cast<char>((i * 7919) >> 3));
  // Senseless content does not make a load fail: every row returns 1 except the one that is a
  // single byte over the size limit.
  const FileRow rows[] = {
      {"empty", "", 1},
      {"binary", binary, 1},
      {"NUL bytes", std::string("[12]\n\0\0=x\n25=\0y\n31=z", 18), 1},
      {"cut CP932", "[12]\n25=\x83\x4E\x83", 1},  // a lead byte with nothing after it
      {"CR-only lines", "[12]\r25=a\r26=b\r", 1},
      {"a section of 100,000 lines", "[12]\n" + std::string(100000, '\n') + "25=x\n", 1},
      {"over the size limit", std::string(FileSizeLimit + 1, '['), 0},
  };
  for (const FileRow& row : rows) {
    SCOPED_TRACE(row.what);
    TheItem = ItemProcess{};
    std::wcsncpy(Settings.DataFolder, WideFromUtf8(dir).c_str(), 259);
    // Binary mode, because text mode on Windows would turn each line feed into two bytes and
    // change the rows.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, f);
    std::fwrite(row.bytes.data(), 1, row.bytes.size(), f);
    std::fclose(f);
    EXPECT_EQ(row.loaded, LoadEventFile(Settings.DataFolder, 2026, EventFileHoliday, HolidayMap));
    // At most two entries for each day of a leap year, whatever the file holds.
    EXPECT_LE(HolidayMap.entries.size(), 366u * 2);
    RunItem(row.what);
    // The path must be free again: the directory, FIFO and link made further down can't be created
    // over an existing file.
    std::remove(path.c_str());
  }
#ifndef _WIN32
  // What is not a regular file is refused at once, never waited on.
  const struct {
    const char* what;
    // The shell command that puts the object at the path of the event file.
    std::string make;
  } special[] = {
      {"a directory", "mkdir '" + path + "'"},
      {"a FIFO without a writer", "mkfifo '" + path + "'"},
      {"the zero device", "ln -s /dev/zero '" + path + "'"},
      {"a file that cannot be read", "ln -s /proc/self/mem '" + path + "'"},
      {"100 MB", "truncate -s 100M '" + path + "'"},
  };
  for (const auto& s : special) {
    SCOPED_TRACE(s.what);
    TheItem = ItemProcess{};
    std::wcsncpy(Settings.DataFolder, WideFromUtf8(dir).c_str(), 259);
    // If the object could not be made, the load would return 0 merely because nothing was there,
    // and the row would prove nothing.
    ASSERT_EQ(0, std::system(s.make.c_str()));
    // Opening a FIFO to read normally waits for a writer, and the zero device never ends, so a
    // plain read would hang here. The 100 MB file is a regular one but must be refused as well.
    EXPECT_EQ(0, LoadEventFile(Settings.DataFolder, 2026, EventFileHoliday, HolidayMap));
    EXPECT_EQ(0u, HolidayMap.entries.size());
    RunItem(s.what);
    // Works for each kind of object, and for a link it removes the link and not its target.
    std::system(("rm -rf '" + path + "'").c_str());
  }
  // The record of refused files must stay short, however often a load is refused.
  EXPECT_LE(RefusedEventFiles.size(), 16u);
#endif
}

}  // namespace
