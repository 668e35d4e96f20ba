// The store's contract, run natively against the in-memory (.reg) registry
// and under Wine against the real one.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/utf16.h"
#include "settings/registry_key.h"
#include "settings/setting_values.h"
#include "settings/settings.h"
#include "settings/settings_store.h"
#include "tests/native/test_support.h"

namespace {

// The block the store reads into and writes from.
SettingsBlock Block = DefaultSettings();

// Every test starts from default fields and no key. The key is deleted before as well as after, so
// that values left by an interrupted run cannot pass for the test's own, and nothing stays behind
// in a real registry.
class SettingsStore : public testing::Test {
 protected:
  void SetUp() override {
    Block = DefaultSettings();
    RegistryDeleteKey(SettingsKeyPath);
  }
  void TearDown() override {
    RegistryDeleteKey(SettingsKeyPath);
  }
};

// Raw access to the key, as another program would see it.
struct RawValue {
  // Tells a missing value from one stored with no bytes, since data is empty for both.
  bool present = false;
  DWORD type = 0;
  std::string data;
};

// Asks for the type and size first, then reads into a buffer of that size. A missing key or value
// comes back with present false rather than as a test failure.
RawValue ReadRawValue(const wchar_t* name) {
  RawValue raw;
  RegistryKey key;
  if (!RegistryOpenKey(SettingsKeyPath, key)) return raw;
  DWORD size = 0;
  if (RegistryQueryValue(key, name, raw.type, size)) {
    raw.data.assign(size, '\0');
    DWORD got = 0;
    raw.present = RegistryReadValue(key, name, raw.type, raw.data.data(), size, got) != 0;
    // Trimmed to the bytes really delivered, so that comparisons of data also check the stored
    // length.
    raw.data.resize(got);
  }
  RegistryCloseKey(key);
  return raw;
}

// Stores the bytes exactly as given, so a test can leave out a terminator or give a wrong size.
// The key is made if needed. A failed ASSERT only leaves this helper; the calling test goes on.
void WriteRawValue(const wchar_t* name, DWORD type, const std::string& data) {
  RegistryKey key;
  ASSERT_TRUE(RegistryCreateKey(SettingsKeyPath, key));
  EXPECT_TRUE(RegistryWriteRaw(key, name, type, data.data(), static_cast<DWORD>(data.size())));
  RegistryCloseKey(key);
}

// Drops the last two bytes as the terminator without looking at them, so it suits only values
// stored with one. Fewer than two bytes give an empty text.
std::wstring TextOf(const RawValue& raw) {
  return WideFromUtf16Le(reinterpret_cast<const unsigned char*>(raw.data.data()),
                         raw.data.size() >= 2 ? raw.data.size() - 2 : 0);
}

// Table fields are compared as text, so coordinates count as equal when they agree to six
// decimals. The fields compared directly below are checked besides the table's.
bool SameBlock(const SettingsBlock& a, const SettingsBlock& b) {
  for (const SettingValue& v : SettingValues) {
    if (SettingToText(a, v) != SettingToText(b, v)) return false;
  }
  return a.ItemHeight == b.ItemHeight && a.ScreenScale == b.ScreenScale &&
         a.MarginLeft == b.MarginLeft && a.MarginRight == b.MarginRight &&
         a.HostHighlightColor == b.HostHighlightColor;
}

// Both 1 and 2 pass the check, so a number outside its range is quietly stored as the nearest end
// of it.
void Set(const char* name, const std::wstring& text) {
  const SettingValue* v = FindSettingValue(WideFromUtf8(name));
  ASSERT_NE(nullptr, v) << name;
  ASSERT_TRUE(SetSettingFromText(Block, *v, text)) << name;
}

TEST_F(SettingsStore, AKeyWithoutStoredSettingsIsAFirstRun) {
  Set("Gan", L"1926");
  Block.ItemHeight = 77;
  // Gan and ItemHeight were moved off their defaults first, so a load that reset the block instead
  // of leaving it alone would show.
  const SettingsBlock before = Block;
  RegistryKey key;
  ASSERT_FALSE(RegistryOpenKey(SettingsKeyPath, key));

  // Missing: nothing read, and no key made (a cancelled sheet must leave none).
  EXPECT_EQ(0, LoadSettings(Block));
  EXPECT_TRUE(SameBlock(before, Block));
  EXPECT_FALSE(RegistryOpenKey(SettingsKeyPath, key));

  // Only the window handle, as the item's creation leaves it: still none stored.
  ASSERT_EQ(1, PublishWindowHandle(0x1234));
  // Publishing the handle makes the key, so the key's existence alone cannot mean that settings
  // were stored.
  EXPECT_EQ(0, LoadSettings(Block));
  EXPECT_EQ(0, LoadLocation(Block));
  EXPECT_TRUE(SameBlock(before, Block));

  // One stored value, even of a type not taken, makes a stored run.
  WriteRawValue(L"Gengo", RegistryTypeDword, Dword(1));
  // The answer tells that a setting is present, not that a field changed: Gengo is a text, so the
  // number stored under its name is passed over.
  EXPECT_EQ(1, LoadSettings(Block));
  EXPECT_TRUE(SameBlock(before, Block));
  WriteRawValue(L"Gan", RegistryTypeDword, Dword(1868));
  EXPECT_EQ(1, LoadSettings(Block));
  EXPECT_EQ(1868, Block.Gan);
}

TEST_F(SettingsStore, SaveThenLoadGivesTheSameFields) {
  const char* changes[][2] = {
      {"DataFolder", "\\Storage Card\\暦\\"}, {"Gengo", "昭和"},     {"Gan", "1926"},
      {"Year", "-1"},       {"List", "0"},         {"Everyday", "1"},  {"KYear", "5"},
      {"Altitude", "-12"},  {"Watokei", "1"},      {"FaceName", "ＭＳ ゴシック"},
      {"KFaceName", "Tahoma"}, {"CharSet", "128"}, {"LDateW", "-3"},
      {"CrText", "0x123456"}, {"CrLine", "0xFFFFFF"}, {"LDrawToday", "0"},
      {"Lat", "-33.8688"},  {"Lng", "151.2093"},
  };
  for (const auto& c : changes) Set(c[0], WideFromUtf8(c[1]));
  Block.ItemHeight = 99;  // derived: not stored
  const SettingsBlock saved = Block;

  ASSERT_EQ(1, SaveSettings(Block));
  // Back to defaults, so that only the load can bring the changed values back.
  Block = DefaultSettings();
  ASSERT_EQ(1, LoadSettings(Block));
  // SameBlock compares ItemHeight too, and the load does not bring it back, so it is set by hand
  // to match the saved copy.
  Block.ItemHeight = 99;
  EXPECT_TRUE(SameBlock(saved, Block));
  EXPECT_DOUBLE_EQ(-33.8688, Block.Lat);
  EXPECT_EQ(L"昭和", std::wstring(Block.Gengo));

  // Coordinates keep six decimals.
  Set("Lat", L"35.6812345");
  ASSERT_EQ(1, SaveSettings(Block));
  Block.Lat = 0;
  ASSERT_EQ(1, LoadSettings(Block));
  EXPECT_DOUBLE_EQ(35.681235, Block.Lat);
}

TEST_F(SettingsStore, RegistryDataIsAsEncoded) {
  Set("Year", L"-1");
  Set("KYear", L"5");
  Set("Lat", L"35.68");
  Set("Lng", L"-0.5");
  Set("Gan", L"-7");
  ASSERT_EQ(1, SaveSettings(Block));

  for (const SettingValue& v : SettingValues) {
    const RawValue raw = ReadRawValue(v.name);
    ASSERT_TRUE(raw.present) << U8(v.name);
    // Coordinates are stored as decimal text, so they share the string type; integers, year styles
    // and colours take four bytes.
    const bool text = v.kind == SettingKind::Text || v.kind == SettingKind::Coordinate;
    EXPECT_EQ(text ? RegistryTypeString : RegistryTypeDword, raw.type) << U8(v.name);
    if (!text) {
      EXPECT_EQ(4u, raw.data.size()) << U8(v.name);
    }
  }
  EXPECT_EQ(Dword(0), ReadRawValue(L"Year").data);
  EXPECT_EQ(Dword(6), ReadRawValue(L"KYear").data);
  // Gan is stored without the year styles' shift: -7 becomes its 32-bit two's complement,
  // 0xFFFFFFF9.
  EXPECT_EQ(Dword(0xFFFFFFF9u), ReadRawValue(L"Gan").data);
  EXPECT_EQ(Dword(0x00FFD7C3u), ReadRawValue(L"CrKText").data);
  EXPECT_EQ(Sz(L"35.680000"), ReadRawValue(L"Lat").data);
  EXPECT_EQ(Sz(L"-0.500000"), ReadRawValue(L"Lng").data);
  EXPECT_EQ(Sz(DefaultSettings().Gengo), ReadRawValue(L"Gengo").data);  // (chars + 1) * 2 bytes
  // An empty text is still written, as a terminator alone, so a later load can tell it from a
  // missing value.
  EXPECT_EQ(Sz(L""), ReadRawValue(L"FaceName").data);
  EXPECT_EQ(Sz(L"\\My Documents\\"), ReadRawValue(L"DataFolder").data);
}

TEST_F(SettingsStore, YearStylesAreStoredPlusOne) {
  const struct {
    const wchar_t* name;
    std::uint32_t stored;
    int field;
  } cases[] = {{L"Year", 0, -1}, {L"Year", 3, 2}, {L"KYear", 6, 5}, {L"KYear", 0, -1},
               {L"KYear", 1, 0}};
  for (const auto& c : cases) {
    WriteRawValue(c.name, RegistryTypeDword, Dword(c.stored));
    ASSERT_EQ(1, LoadSettings(Block));
    EXPECT_EQ(c.field, *SettingInt(Block, *FindSettingValue(c.name))) << U8(c.name) << c.stored;
  }
  // An absurd stored value wraps instead of overflowing, then is held to the range.
  WriteRawValue(L"Year", RegistryTypeDword, Dword(0x80000000u));
  ASSERT_EQ(1, LoadSettings(Block));
  // 0x80000000 is the lowest 32-bit integer; taking one away wraps it to 2147483647, which is then
  // held to 2, the top of the range.
  EXPECT_EQ(2, Block.Year);
}

TEST_F(SettingsStore, MissingValuesKeepTheirFields) {
  WriteRawValue(L"Gan", RegistryTypeDword, Dword(1868));
  WriteRawValue(L"Lng", RegistryTypeString, Sz(L"135.000000"));
  WriteRawValue(L"Gengo", RegistryTypeString, Sz(L"明治"));
  ASSERT_EQ(1, LoadSettings(Block));
  // A load lays the stored values over what the block already holds, here the defaults from SetUp,
  // so only the three written fields differ.
  SettingsBlock expected = DefaultSettings();
  expected.Gan = 1868;
  expected.Lng = 135.0;
  std::wcscpy(expected.Gengo, L"明治");
  EXPECT_TRUE(SameBlock(expected, Block));
}

TEST_F(SettingsStore, LoadLocationReadsOnlyThePlace) {
  Block.Gan = 1;
  EXPECT_EQ(0, LoadLocation(Block));
  EXPECT_EQ(1, Block.Gan);
  WriteRawValue(L"Gan", RegistryTypeDword, Dword(1926));
  WriteRawValue(L"Lat", RegistryTypeString, Sz(L"43.064000"));
  WriteRawValue(L"Lng", RegistryTypeString, Sz(L"141.347000"));
  WriteRawValue(L"Altitude", RegistryTypeDword, Dword(25));
  WriteRawValue(L"List", RegistryTypeDword, Dword(9));
  ASSERT_EQ(1, LoadLocation(Block));
  EXPECT_EQ(1, Block.Gan);
  // The stored 9 is ignored and the default 5 stays.
  EXPECT_EQ(5, Block.List);
  EXPECT_DOUBLE_EQ(43.064, Block.Lat);
  EXPECT_DOUBLE_EQ(141.347, Block.Lng);
  EXPECT_EQ(25, Block.Altitude);
}

TEST_F(SettingsStore, DeleteRemovesTheKeyAndKeepsTheFields) {
  Set("Gan", L"1912");
  ASSERT_EQ(1, SaveSettings(Block));
  ASSERT_EQ(1, PublishWindowHandle(0x10abc));
  const SettingsBlock before = Block;

  // The published handle lives under the same key and goes with it. The fields in memory are left
  // alone, so a caller who wants defaults must set them.
  EXPECT_EQ(1, DeleteSettings());
  RegistryKey key;
  EXPECT_FALSE(RegistryOpenKey(SettingsKeyPath, key));
  EXPECT_TRUE(SameBlock(before, Block));
  Block = DefaultSettings();
  EXPECT_EQ(0, LoadSettings(Block));
  EXPECT_EQ(DefaultSettings().Gan, Block.Gan);
  EXPECT_EQ(0, DeleteSettings());  // nothing left to delete
}

TEST_F(SettingsStore, WindowHandleIsLowerCaseHexOfItsLow32Bits) {
  const struct {
    std::uint64_t handle;
    const wchar_t* text;
  } cases[] = {{0x1234ABCDu, L"1234abcd"}, {0xA0Fu, L"a0f"}, {0, L"0"},
               {0xFFFFFFFFu, L"ffffffff"}};
  for (const auto& c : cases) {
    ASSERT_EQ(1, PublishWindowHandle(static_cast<std::uintptr_t>(c.handle)));
    const RawValue raw = ReadRawValue(L"HWND");
    EXPECT_EQ(RegistryTypeString, raw.type);
    EXPECT_EQ(Sz(c.text), raw.data) << U8(c.text);
  }
  // With 64-bit pointers the upper half is set to show that it is dropped: the low 32 bits are
  // 0x0000BEEF, written without leading zeros. A 32-bit pointer cannot hold the wide value, so the
  // plain one is used.
  const std::uint64_t wide = sizeof(std::uintptr_t) == 8 ? 0xFFFF80000000BEEFull : 0xBEEFu;
  ASSERT_EQ(1, PublishWindowHandle(static_cast<std::uintptr_t>(wide)));
  EXPECT_EQ(L"beef", TextOf(ReadRawValue(L"HWND")));
  // Saving the settings leaves the handle where it is.
  ASSERT_EQ(1, SaveSettings(Block));
  EXPECT_EQ(L"beef", TextOf(ReadRawValue(L"HWND")));
}

TEST_F(SettingsStore, OversizeValuesAreCutToFitOrSkipped) {
  const std::wstring longFace(40, L'F');
  const std::wstring longFolder(300, L'd');
  WriteRawValue(L"FaceName", RegistryTypeString, Sz(longFace));
  WriteRawValue(L"DataFolder", RegistryTypeString, Sz(longFolder));
  // 30 letters and a character outside the BMP (a surrogate pair): the pair
  // would straddle the 31-unit limit, so it goes whole.
  std::string split = Utf16LeFromWide(std::wstring(30, L'k'));
  split += std::string("\x42\xD8\xB7\xDF", 4);
  split += Sz(L"z");
  WriteRawValue(L"KFaceName", RegistryTypeString, split);
  WriteRawValue(L"Gan", RegistryTypeDword, Dword(2000) + Dword(1));  // 8 bytes
  ASSERT_EQ(1, LoadSettings(Block));

  EXPECT_EQ(longFace.substr(0, 31), std::wstring(Block.FaceName));
  // The field holds 260 characters with the terminator, so 259 of the 300 letters remain.
  EXPECT_EQ(longFolder.substr(0, 259), std::wstring(Block.DataFolder));
  EXPECT_EQ(std::wstring(30, L'k'), std::wstring(Block.KFaceName));
  // A number of the wrong size is skipped whole, not cut as texts are: its first four bytes would
  // have given 2000.
  EXPECT_EQ(DefaultSettings().Gan, Block.Gan);
  // The field after DataFolder is untouched.
  EXPECT_EQ(std::wstring(DefaultSettings().Gengo), std::wstring(Block.Gengo));
}

TEST_F(SettingsStore, ValuesOfAnotherTypeAreSkipped) {
  WriteRawValue(L"Gan", RegistryTypeString, Sz(L"2000"));
  WriteRawValue(L"List", RegistryTypeDword, std::string("\x01\x00", 2));  // short DWORD
  // Four bytes that would make a valid colour, yet the type alone rules them out.
  WriteRawValue(L"CrText", RegistryTypeBinary, Dword(0x123456));
  WriteRawValue(L"DataFolder", RegistryTypeDword, Dword(7));
  WriteRawValue(L"Lat", RegistryTypeDword, Dword(12));
  WriteRawValue(L"Gengo", 2 /* REG_EXPAND_SZ */, Sz(L"%ERA%"));
  // Still 1, because values are present even though none of them could be used.
  ASSERT_EQ(1, LoadSettings(Block));
  EXPECT_TRUE(SameBlock(DefaultSettings(), Block));
}

// Stored coordinates are read more leniently than typed ones: SetSettingFromText refuses a leading
// blank or a comma, while a load takes the number up to the first character that does not fit, and
// 0 when there is none.
TEST_F(SettingsStore, CoordinateTextsReadAsFarAsTheyAreNumbers) {
  const struct {
    const wchar_t* stored;
    double lat;
  } cases[] = {{L"abc", 0.0}, {L"", 0.0},       {L"  12.5", 12.5},
               {L"35,68", 35.0}, {L"-1.25xyz", -1.25}, {L"1e1", 10.0}};
  for (const auto& c : cases) {
    // A start value that no case expects, so a 0 shows the field was written and not merely kept.
    Block.Lat = 99.0;
    WriteRawValue(L"Lat", RegistryTypeString, Sz(c.stored));
    ASSERT_EQ(1, LoadSettings(Block));
    EXPECT_DOUBLE_EQ(c.lat, Block.Lat) << U8(c.stored);
  }
}

TEST_F(SettingsStore, TextsWithoutTerminatorOrWithOddSizeAreTaken) {
  WriteRawValue(L"Gengo", RegistryTypeString, Utf16LeFromWide(L"大正"));  // no NUL
  // Five bytes: two whole characters and half of a third, which is dropped.
  WriteRawValue(L"FaceName", RegistryTypeString, Utf16LeFromWide(L"ab") + std::string("c", 1));
  // The text ends at its first terminator, though the stored size covers more.
  WriteRawValue(L"KFaceName", RegistryTypeString, Sz(L"x") + Sz(L"hidden"));
  ASSERT_EQ(1, LoadSettings(Block));
  EXPECT_EQ(L"大正", std::wstring(Block.Gengo));
  EXPECT_EQ(L"ab", std::wstring(Block.FaceName));
  EXPECT_EQ(L"x", std::wstring(Block.KFaceName));
}

}  // namespace
