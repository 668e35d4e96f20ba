/*
 * Checks that the settings listing, the exported registry file and the reading of such a file
 * agree with each other. The expected default listing is built from DefaultSettings and
 * SettingValues, the program's own table, and exported files are parsed with ReadRegFile so that
 * their stored bytes can be compared. A value therefore appears in two forms: as text in the
 * listing and in --set, and as encoded bytes in the file.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/read_file.h"
#include "platform/utf16.h"
#include "platform/utf8.h"
#include "settings/reg_file.h"
#include "settings/setting_values.h"
#include "settings/settings.h"
#include "tests/native/cli_support.h"

namespace {

// The path does not carry the test's name, so each test must use file names of its own.
std::string TempPath(const std::string& name) { return testing::TempDir() + "cli_settings_" + name; }

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string ReadFile(const std::string& path) {
  std::string bytes;
  ReadWholeFile(path.c_str(), bytes);
  return bytes;
}

// The VALUE of the listing's line NAME<TAB>VALUE.
std::string ValueIn(const std::string& listing, const std::string& name) {
  std::istringstream lines(listing);
  std::string line;
  while (std::getline(lines, line)) {
    // The tab is part of the prefix, so Lat cannot match a longer name that begins with it.
    if (line.rfind(name + "\t", 0) == 0) return line.substr(name.size() + 1);
  }
  // A visible marker instead of empty text, so that a test can tell an absent name from an empty
  // value.
  return "<missing>";
}

TEST(CliSettings, ListsTheDefaultsInSaveOrder) {
  const CliRun r = RunSorvel("settings");
  ASSERT_EQ(0, r.status) << r.err;
  std::istringstream lines(r.out);
  std::string line;
  int i = 0;
  const SettingsBlock defaults = DefaultSettings();
  while (std::getline(lines, line)) {
    // The listing and the table are walked together, which checks order, names and values at once.
    // The limit is asserted before SettingValues is indexed, since an extra line would read past
    // its end; the count after the loop catches missing lines.
    ASSERT_LT(i, SettingValueCount) << line;
    const SettingValue& v = SettingValues[i++];
    EXPECT_EQ(Utf8FromWide(v.name) + "\t" + Utf8FromWide(SettingToText(defaults, v)), line);
  }
  EXPECT_EQ(SettingValueCount, i);
  // Two values are also spelt out, because the loop takes its expectation from the program's own
  // formatting.
  EXPECT_EQ("\\My Documents\\", ValueIn(r.out, "DataFolder"));
  EXPECT_EQ("35.680000", ValueIn(r.out, "Lat"));
}

TEST(CliSettings, ExportThenReadBackKeepsEverySetting) {
  const std::string file = TempPath("roundtrip.reg");
  // The values are of kinds easily spoilt on the way: negative numbers, a fraction, Japanese text,
  // backslashes and quotes. Single quotes keep the shell from changing DataFolder.
  const std::string sets =
      "--set Gan=1926 --set Gengo=昭和 --set Year=-1 --set KYear=5 --set Lat=-33.8688 "
      "--set 'DataFolder=\\Storage Card\\\"q\"\\' --set CrText=0x123456 --set LDateW=-4";
  const CliRun exported = RunSorvel("settings " + sets + " --export " + file);
  ASSERT_EQ(0, exported.status) << exported.err;
  EXPECT_EQ("", exported.out);

  // The file is the store's key, in UTF-16 with its mark, encoded as the registry holds it.
  const std::string bytes = ReadFile(file);
  ASSERT_EQ("\xFF\xFE", bytes.substr(0, 2));
  RegFile reg;
  std::string error;
  ASSERT_EQ(1, ReadRegFile(bytes, reg, error)) << error;
  ASSERT_EQ(1u, reg.keys.size());
  RegFileKey& key = reg.keys[0];
  EXPECT_EQ(L"HKEY_CURRENT_USER\\Software\\quarle\\sorvel", key.path);
  // The export holds every setting, not only those changed with --set.
  EXPECT_EQ(static_cast<std::size_t>(SettingValueCount), key.values.size());
  ASSERT_NE(nullptr, FindRegFileValue(key, L"Year"));
  // Year and KYear are stored one higher than they are listed: -1 becomes 0 and 5 becomes 6, as
  // four bytes with the lowest first.
  EXPECT_EQ(std::string(4, '\0'), FindRegFileValue(key, L"Year")->data);
  EXPECT_EQ(std::string("\x06\0\0\0", 4), FindRegFileValue(key, L"KYear")->data);
  // Lat is stored as text with six decimals, in UTF-16 with a two-byte terminator.
  EXPECT_EQ(Utf16LeFromWide(L"-33.868800") + std::string(2, '\0'),
            FindRegFileValue(key, L"Lat")->data);

  const CliRun direct = RunSorvel("settings " + sets);
  const CliRun back = RunSorvel("settings --settings " + file);
  ASSERT_EQ(0, back.status) << back.err;
  // Comparing whole listings covers the settings that are not named below too.
  EXPECT_EQ(direct.out, back.out);
  EXPECT_EQ("1926", ValueIn(back.out, "Gan"));
  EXPECT_EQ("昭和", ValueIn(back.out, "Gengo"));
  EXPECT_EQ("\\Storage Card\\\"q\"\\", ValueIn(back.out, "DataFolder"));
  EXPECT_EQ("-1", ValueIn(back.out, "Year"));
  EXPECT_EQ("5", ValueIn(back.out, "KYear"));
  std::remove(file.c_str());
}

TEST(CliSettings, HandWrittenFileThenSetLeftToRight) {
  const std::string file = TempPath("hand.reg");
  // A dword is hexadecimal: 74c is 7 * 256 + 76 = 1868. HWND is not one of the listed settings,
  // and Gengo has a type other than plain text.
  WriteFile(file,
            "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\quarle\\sorvel]\n"
            "\"Gan\"=dword:0000074c\n\"List\"=dword:00000009\n\"Lng\"=\"135,5\"\n"
            "\"Gengo\"=hex(2):41,00,00,00\n\"HWND\"=\"1a2b\"\n");
  // The --set after the file replaces the file's List of 9 with 3, and --data sets DataFolder.
  const CliRun r = RunSorvel("settings --settings " + file + " --set List=3 --data /tmp/ev");
  ASSERT_EQ(0, r.status) << r.err;
  EXPECT_EQ("1868", ValueIn(r.out, "Gan"));
  EXPECT_EQ("3", ValueIn(r.out, "List"));
  EXPECT_EQ("135.000000", ValueIn(r.out, "Lng"));  // stops at the comma
  EXPECT_EQ(Utf8FromWide(DefaultSettings().Gengo), ValueIn(r.out, "Gengo"));  // wrong type
  EXPECT_EQ("/tmp/ev", ValueIn(r.out, "DataFolder"));
  EXPECT_EQ("<missing>", ValueIn(r.out, "HWND"));

  // The export keeps what else the key held, as the registry would.
  const std::string out = TempPath("hand_out.reg");
  ASSERT_EQ(0, RunSorvel("settings --settings " + file + " --export " + out).status);
  RegFile reg;
  std::string error;
  ASSERT_EQ(1, ReadRegFile(ReadFile(out), reg, error)) << error;
  ASSERT_EQ(1u, reg.keys.size());
  ASSERT_NE(nullptr, FindRegFileValue(reg.keys[0], L"HWND"));
  EXPECT_EQ(std::string("\x4c\x07\0\0", 4), FindRegFileValue(reg.keys[0], L"Gan")->data);
  EXPECT_EQ(1u, FindRegFileValue(reg.keys[0], L"Gengo")->type);  // rewritten as REG_SZ
  std::remove(file.c_str());
  std::remove(out.c_str());
}

TEST(CliSettings, BadFilesAndArgumentsAreReported) {
  // This file has the right key but lacks the header line; the next has the header but a different
  // key.
  const std::string notReg = TempPath("not.reg");
  WriteFile(notReg, "[HKEY_CURRENT_USER\\Software\\quarle\\sorvel]\n\"Gan\"=dword:1\n");
  const std::string otherKey = TempPath("other.reg");
  WriteFile(otherKey, "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Other]\n\"Gan\"=dword:1\n");
  const struct {
    std::string args;
    int status;
    std::string message;
  } cases[] = {
      {"settings --settings " + TempPath("missing.reg"), 2, "missing.reg"},
      {"settings --settings " + notReg, 2, "not a registry export"},
      {"settings --settings " + otherKey, 2, "no key"},
      {"settings extra", 2, "extra"},
      {"settings --export /nonexistent-dir/x.reg", 1, "/nonexistent-dir/x.reg"},
  };
  // A file that cannot be used as input gives status 2, like a bad argument, while an export that
  // cannot be written gives 1.
  for (const auto& c : cases) {
    const CliRun r = RunSorvel(c.args);
    EXPECT_EQ(c.status, r.status) << c.args;
    EXPECT_NE(std::string::npos, r.err.find(c.message)) << c.args << ": " << r.err;
    EXPECT_EQ("", r.out) << c.args;
  }
  std::remove(notReg.c_str());
  std::remove(otherKey.c_str());
}

}  // namespace
