#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "calendar/lunar_table.h"
#include "events/ansi_text.h"
#include "events/event_file.h"
#include "events/event_file_parse.h"
#include "tests/native/test_support.h"

namespace {

using Entries = std::vector<std::pair<int, std::wstring>>;

Entries Parse(const std::string& bytes, int year, int kind) {
  EventMap map{kind != EventFileEveryYear, {}};
  ParseEventFile(bytes.data(), bytes.size(), year, kind, map);
  return Entries(map.entries.begin(), map.entries.end());
}

class EventFile : public testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset();
};

TEST_F(EventFile, HolidayFileWithSpacesAroundTheEqualsSign) {
  EXPECT_EQ((Entries{{100101, L"元日"}, {100111, L"成人の日"}, {100211, L"建国記念の日"}}),
            Parse("[01]\n1=\x8C\xB3\x93\xFA\n11 = \x90\xAC\x90\x6C\x82\xCC\x93\xFA\n[02]\n"
                  "11=\x8C\x9A\x8D\x91\x8B\x4C\x94\x4F\x82\xCC\x93\xFA\n",
                  2010, EventFileHoliday));
}

TEST_F(EventFile, LunarSectionsAndTrailingSpaces) {
  EXPECT_EQ((Entries{{100214, L"x"}, {100228, L"y  "}, {100712, L"z"}, {101231, L"w"}}),
            Parse("[-01]\n1=x\n15 =  y  \n[-06]\n1=z\n[12]\n31=w\n", 2010, EventFileUser));
}

TEST_F(EventFile, EveryYearTabFields) {
  const std::string file =
      "[05]\n5=Birthday\t1980\n6=Two\t\n7=Tab\tabc\t1990\n8=\t2000\n9=\t\t\n10=Old\t-2147483648\n";
  EXPECT_EQ((Entries{{100505, L"Birthday(30)"},
                     {100506, L"Two"},
                     {100507, L"Tab(2010)"},
                     {100508, L"2000"},
                     {100509, L""},
                     {100510, L"Old(2147485658)"}}),
            Parse(file, 2010, EventFileEveryYear));
  // Elsewhere a tab is part of the name.
  EXPECT_EQ((Entries{{100505, L"Birthday\t1980"}}), Parse("[05]\n5=Birthday\t1980\n", 2010, EventFileUser));
}

TEST_F(EventFile, ComposedNameIsCutAtTheValueLimit) {
  const std::string value = std::string(509, 'a') + "\t1";
  const Entries e = Parse("[05]\n5=" + value + "\n", 2010, EventFileEveryYear);
  ASSERT_EQ(1u, e.size());
  EXPECT_EQ(std::wstring(509, L'a') + L"(2", e[0].second);
}

TEST_F(EventFile, HeadersThatAreNotUsable) {
  // [1] and [13] make the section unusable; "[01] " and "[ 02]" are no headers.
  EXPECT_EQ((Entries{{100304, L"d"}, {100402, L"e"}, {100403, L"f"}}),
            Parse("[1]\n1=a\n[13]\n2=b\n[Holidays]\n3=c\n[03]\n4=d\n[04]\n2=e\n[01] \n3=f\n"
                  "[ 02]\n[-]\n5=g\n[]\n",
                  2010, EventFileHoliday));
}

TEST_F(EventFile, LinesThatAddNothing) {
  EXPECT_EQ((Entries{{100101, L"ok"}}),
            Parse("[01]\n 2=a\n6 x =y\n7\n=3\n\n1=ok\n8=last", 2010, EventFileHoliday));
  EXPECT_TRUE(Parse("[01]\n1=a", 2010, EventFileHoliday).empty());
}

TEST_F(EventFile, EntriesBeforeTheFirstHeaderAreDropped) {
  for (const int kind : {EventFileHoliday, EventFileUser, EventFileEveryYear}) {
    EXPECT_EQ((Entries{{100102, L"b"}}), Parse("1=a\n[01]\n2=b\n", 2010, kind)) << kind;
  }
}

TEST_F(EventFile, KeyAndValueLimits) {
  const std::string v511(511, 'v');
  const Entries ok = Parse("[01]\n1=" + v511 + "\n2=" + v511 + "w\n", 2010, EventFileHoliday);
  ASSERT_EQ(1u, ok.size());
  EXPECT_EQ(100101, ok[0].first);
  EXPECT_EQ(511u, ok[0].second.size());
  // Leading spaces of a value do not count.
  EXPECT_EQ(1u, Parse("[01]\n3=    " + v511 + "\n", 2010, EventFileHoliday).size());
  const std::string k31(31, 'k');
  EXPECT_EQ((Entries{{100105, L"letters"}}),
            Parse("[01]\n" + std::string(30, '0') + "5=letters\n" + k31 + "5=long\n", 2010, EventFileHoliday));
}

TEST_F(EventFile, KeysReadAsAtoiDoes) {
  EXPECT_EQ((Entries{{100103, L"tab"}, {100105, L"plus"}, {100107, L"lead"}}),
            Parse("[01]\n\t3=tab\n+5=plus\n007x=lead\n", 2010, EventFileUser));
}

// A day its month does not have is left out, never moved onto another day;
// the lines are told.
TEST_F(EventFile, DaysTheMonthLacksAreSkipped) {
  struct Case {
    const char* file;
    int year;
    int kind;
    Entries kept;
    std::vector<int> skipped;
  };
  const Case cases[] = {
      {"[02]\n31=feb\n-1=neg\n0=zero\n28=ok\n", 2010, EventFileUser, {{100228, L"ok"}}, {2, 3, 4}},
      {"[01]\n32=a\n101=b\nabc=text\n", 2027, EventFileHoliday, {}, {2, 3, 4}},
      {"[02]\n29=leap\n", 2027, EventFileEveryYear, {}, {2}},
      {"[02]\n29=leap\n", 2028, EventFileEveryYear, {{280229, L"leap"}}, {}},
      // 旧暦1月 of 2027 has 29 days; a 45th is no day at all.
      {"[-01]\n29=a\n30=b\n45=c\n", 2027, EventFileUser, {{270307, L"a"}}, {3, 4}},
      {"[01]\n2147483547=edge\n-100=zero\n", 2000, EventFileUser, {}, {2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EventMap map{c.kind != EventFileEveryYear, {}};
    EventFileSkips skips;
    const std::string bytes = c.file;
    ParseEventFile(bytes.data(), bytes.size(), c.year, c.kind, map, &skips);
    EXPECT_EQ(c.kept, Entries(map.entries.begin(), map.entries.end()));
    EXPECT_EQ(c.skipped, skips.lines);
  }
}

TEST_F(EventFile, KeysThatOverflowAreDropped) {
  EXPECT_EQ((Entries{{100101, L"ok"}}),
            Parse("[01]\n2147483648=big\n99999999999999999999=huge\n-2147483649=small\n1=ok\n", 2010,
                  EventFileUser));
  // The day is real, the key of the date does not fit.
  EXPECT_TRUE(Parse("[01]\n1=y\n", 300000, EventFileUser).empty());
}

TEST_F(EventFile, FirstEntryOfAKeyStaysInUniqueMaps) {
  EXPECT_EQ((Entries{{100101, L"first"}}), Parse("[01]\n1=first\n1=second\n", 2010, EventFileHoliday));
  EXPECT_EQ((Entries{{100101, L"first"}, {100101, L"second"}}),
            Parse("[01]\n1=first\n1=second\n", 2010, EventFileEveryYear));
}

TEST_F(EventFile, FailedLunarConversionsGoUnderKeyZero) {
  EXPECT_EQ((Entries{{0, L"x"}}), Parse("[-01]\n1=x\n", LunarLastYear + 1, EventFileHoliday));
  EXPECT_EQ((Entries{{0, L"x"}}), Parse("[-01]\n1=x\n", LunarFirstYear - 1, EventFileHoliday));
}

TEST_F(EventFile, CrLfLineEndings) {
  EXPECT_EQ((Entries{{100101, L"a"}, {100102, L"b\r c"}}),
            Parse("[01]\r\n1=a\r\n2=b\r c\r\n", 2010, EventFileHoliday));
}

TEST_F(EventFile, CodePageAndUtf8Names) {
  // 元日 in code page 932.
  EXPECT_EQ((Entries{{100101, L"元日"}}), Parse("[01]\n1=\x8C\xB3\x93\xFA\n", 2010, EventFileHoliday));
  // A byte-order mark makes it UTF-8.
  EXPECT_EQ((Entries{{100101, L"元日"}}), Parse("\xEF\xBB\xBF[01]\n1=" + U8(L"元日") + "\n", 2010,
                                               EventFileHoliday));
  // Bytes the code page lacks, and a lead byte cut off by the end of the line.
  const Entries bad = Parse("[01]\n1=a\x80\xA0\xFD" "b\n2=c\x8C\n", 2010, EventFileHoliday);
  ASSERT_EQ(2u, bad.size());
  EXPECT_EQ(L'a', bad[0].second.front());
  EXPECT_EQ(L'b', bad[0].second.back());
  EXPECT_GT(bad[0].second.size(), 2u);
  EXPECT_EQ(L'c', bad[1].second.front());
  EXPECT_EQ(2u, bad[1].second.size());
  const Entries badUtf8 = Parse("\xEF\xBB\xBF[01]\n1=a\xC3(\n", 2010, EventFileHoliday);
  ASSERT_EQ(1u, badUtf8.size());
  EXPECT_EQ(L'a', badUtf8[0].second.front());
}

// A file's names are decoded in one pass: every name of one and two bytes
// (each lead byte cut off at a name's end among them, and the pass's chunks
// ending anywhere) comes out as it does decoded alone.
TEST_F(EventFile, CodePageNamesAtOnceAsOneByOne) {
  std::string names;
  std::wstring alone;
  for (int a = 1; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) {
      std::string name(1, static_cast<char>(a));
      if (b != 0) name.push_back(static_cast<char>(b));
      names += name;
      names.push_back('\0');
      alone += WideFromAnsi(name.data(), name.size());
      alone.push_back(L'\0');
    }
  }
  std::wstring once = L"before";
  AppendWideNamesFromAnsi(names.data(), names.size(), once);
  EXPECT_TRUE(once == L"before" + alone);
  // A last name the bytes do not end is ended all the same.
  once.clear();
  AppendWideNamesFromAnsi("a\0\x8C", 3, once);
  EXPECT_EQ(std::wstring(L"a\0", 2) + WideFromAnsi("\x8C", 1) + L'\0', once);
}

TEST_F(EventFile, Utf8WithoutAMarkAndFilesThatMix) {
  // Valid UTF-8 throughout: read as UTF-8 without a byte-order mark.
  EXPECT_EQ((Entries{{100101, L"元日"}, {100102, L"Ünïcode 🎍"}}),
            Parse("[01]\n1=" + U8(L"元日") + "\n2=" + U8(L"Ünïcode 🎍") + "\n", 2010, EventFileHoliday));
  // Code page 932 alone: read as code page 932.
  EXPECT_EQ((Entries{{100101, L"元日"}, {100102, L"abc"}}),
            Parse("[01]\n1=\x8C\xB3\x93\xFA\n2=abc\n", 2010, EventFileHoliday));
  // One code page 932 line makes the whole file code page 932: that line
  // reads right, the UTF-8 one does not come out as 元日.
  const Entries mixed =
      Parse("[01]\n1=" + U8(L"元日") + "\n2=\x8C\xB3\x93\xFA\n", 2010, EventFileHoliday);
  ASSERT_EQ(2u, mixed.size());
  EXPECT_NE(L"元日", mixed[0].second);
  EXPECT_EQ(L"元日", mixed[1].second);
  // Forms that are not UTF-8 (overlong, surrogate, past U+10FFFF, cut off)
  // leave the file to the code page.
  for (const std::string bad : {"\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE5\x85"}) {
    const Entries e = Parse("[01]\n1=" + bad + "\n2=\xA6\n", 2010, EventFileHoliday);
    ASSERT_EQ(2u, e.size());
    EXPECT_EQ(L"\xFF66", e[1].second) << "half-width ｦ in code page 932";
  }
}

std::string TempFolder() {
  std::string dir = testing::TempDir();
  while (!dir.empty() && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
  return dir;
}

#ifdef _WIN32
const char Sep = '\\';
#else
const char Sep = '/';
#endif

// The folder and the maps the loads below read and fill, as the item's are.
wchar_t Folder[260] = {};
EventMap Holidays{true, {}};
EventMap Users{true, {}};
EventMap EveryYear{false, {}};

void EventFile::Reset() {
  Folder[0] = L'\0';
  EventMapClear(Holidays);
  EventMapClear(Users);
  EventMapClear(EveryYear);
}

void SetDataFolder(const std::wstring& folder) {
  std::wcsncpy(Folder, folder.c_str(), 259);
  Folder[259] = L'\0';
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(nullptr, f) << path;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

TEST_F(EventFile, LoadsEachKindFromTheDataFolder) {
  const std::string dir = TempFolder();
  const std::string holiday = dir + Sep + "holiday2031.ini";
  const std::string user = dir + Sep + "user2031.ini";
  const std::string every = dir + Sep + "everyYear.ini";
  WriteFile(holiday, "[01]\n1=\x8C\xB3\x93\xFA\n");
  WriteFile(user, "[02]\n3=mine\n");
  WriteFile(every, "[03]\n4=Birthday\t2001\n");
  // With the trailing separator the folder is given as the options page writes it.
  SetDataFolder(WideFromUtf8(dir) + L"\\");
  EXPECT_EQ(1, LoadEventFile(Folder, 2031, EventFileHoliday, Holidays));
  EXPECT_EQ(1, LoadEventFile(Folder, 2031, EventFileUser, Users));
  EXPECT_EQ(1, LoadEventFile(Folder, 2031, EventFileEveryYear, EveryYear));
  EXPECT_EQ(1, LoadEventFile(Folder, 2032, EventFileEveryYear, EveryYear));
  EXPECT_EQ((Entries{{310101, L"元日"}}), Entries(Holidays.entries.begin(), Holidays.entries.end()));
  EXPECT_EQ((Entries{{310203, L"mine"}}), Entries(Users.entries.begin(), Users.entries.end()));
  EXPECT_EQ((Entries{{310304, L"Birthday(30)"}, {320304, L"Birthday(31)"}}),
            Entries(EveryYear.entries.begin(), EveryYear.entries.end()));
  // A year without its file: no user events, the holidays by law.
  EXPECT_EQ(0, LoadEventFile(Folder, 2033, EventFileUser, Users));
  EXPECT_EQ(1u, EventMapSize(Users));
  EXPECT_EQ(0, LoadEventFile(Folder, 2031, 3, Holidays));  // no such kind
  EXPECT_EQ(1u, EventMapSize(Holidays));
  EXPECT_EQ(0, LoadEventFile(Folder, 2033, EventFileHoliday, Holidays));
  const std::wstring* newYear = EventMapFind(Holidays, 330101);
  ASSERT_NE(nullptr, newYear);
  EXPECT_EQ(L"元日", *newYear);
  std::remove(holiday.c_str());
  std::remove(user.c_str());
  std::remove(every.c_str());
}

// File by file: the data folder's file, else the fallback folder's, else
// (holidays only) the law; a file present replaces the law for its year.
TEST_F(EventFile, EachFileFromTheFirstFolderThatHasIt) {
  const std::string own = TempFolder() + Sep + "chain_own";
  const std::string installed = TempFolder() + Sep + "chain_installed";
  std::filesystem::create_directories(own);
  std::filesystem::create_directories(installed);
  WriteFile(own + Sep + "holiday2061.ini", "[01]\n2=own\n");
  WriteFile(installed + Sep + "holiday2061.ini", "[01]\n4=hidden\n");
  WriteFile(installed + Sep + "holiday2062.ini", "[01]\n3=installed\n");
  WriteFile(own + Sep + "user2061.ini", "[02]\n3=mine\n");
  SetDataFolder(WideFromUtf8(own));
  wchar_t fallback[260] = {};
  std::wcsncpy(fallback, WideFromUtf8(installed).c_str(), 259);
  EXPECT_EQ(1, LoadEventFile(Folder, fallback, 2061, EventFileHoliday, Holidays));
  EXPECT_EQ(1, LoadEventFile(Folder, fallback, 2062, EventFileHoliday, Holidays));
  EXPECT_EQ(0, LoadEventFile(Folder, fallback, 2063, EventFileHoliday, Holidays));
  int fromLaw = 0;
  for (const auto& entry : Holidays.entries) fromLaw += entry.first / 10000 == 63 ? 1 : 0;
  EXPECT_GT(fromLaw, 10);
  EXPECT_EQ(L"元日", *EventMapFind(Holidays, 630101));
  EXPECT_EQ(L"own", *EventMapFind(Holidays, 610102));
  EXPECT_EQ(L"installed", *EventMapFind(Holidays, 620103));
  EXPECT_EQ(nullptr, EventMapFind(Holidays, 610101)) << "a file replaces the law";
  EXPECT_EQ(nullptr, EventMapFind(Holidays, 610104)) << "the first folder's file wins";
  EXPECT_EQ(nullptr, EventMapFind(Holidays, 620101));
  std::filesystem::remove_all(own);
  std::filesystem::remove_all(installed);
}

TEST_F(EventFile, DataFolderStaysAsSet) {
  const std::string dir = TempFolder();
  const std::string user = dir + Sep + "user2031.ini";
  WriteFile(user, "[02]\n3=mine\n");
  for (const std::wstring& folder : {WideFromUtf8(dir) + L"\\", std::wstring(L"\\a\\\\"), std::wstring(L"\\b")}) {
    SetDataFolder(folder);
    EventMap scratch{false, {}};
    for (int kind : {EventFileHoliday, EventFileUser, EventFileEveryYear}) {
      LoadEventFile(Folder, 2031, kind, scratch);
    }
    EXPECT_EQ(folder, std::wstring(Folder));
  }
  // Loaded twice from the folder with its backslash: the second load found the file too.
  SetDataFolder(WideFromUtf8(dir) + L"\\");
  EventMapClear(Users);
  EXPECT_EQ(1, LoadEventFile(Folder, 2031, EventFileUser, Users));
  EXPECT_EQ(1, LoadEventFile(Folder, 2031, EventFileUser, Users));
  EXPECT_EQ(1u, EventMapSize(Users));
  std::remove(user.c_str());
}

TEST_F(EventFile, TooLongAPathIsMissingAndSaidSo) {
  // 245 characters leave room for no file name; 259 none at all.
  for (const std::wstring& folder : {std::wstring(245, L'd'), std::wstring(259, L'e')}) {
    SetDataFolder(folder);
    RefusedEventFiles.clear();
    EXPECT_EQ(0, LoadEventFile(Folder, 2010, EventFileHoliday, Holidays));
    ASSERT_EQ(1u, RefusedEventFiles.size());
    EXPECT_NE(std::string::npos, RefusedEventFiles[0].find(": path longer than the 259 characters")) << RefusedEventFiles[0];
  }
  RefusedEventFiles.clear();
  // No terminator in the whole field.
  for (wchar_t& c : Folder) c = L'x';
  EXPECT_EQ(0, LoadEventFile(Folder, 2010, EventFileUser, Users));
  EXPECT_TRUE(EventMapEmpty(Users));
}

// A folder's name is opened as its characters: no code page between, so
// "tëst" is not "test" and "a¥..¥bestfit" is not "bestfit" (a best fit of
// ¥ would be a backslash).
void MakeFolder(const std::wstring& path) {
#ifdef _WIN32
  _wmkdir(path.c_str());
#else
  mkdir(Utf8FromWide(path).c_str(), 0755);
#endif
}

void WriteWide(const std::wstring& path, const std::string& bytes) {
#ifdef _WIN32
  std::FILE* f = _wfopen(path.c_str(), L"wb");
#else
  std::FILE* f = std::fopen(Utf8FromWide(path).c_str(), "wb");
#endif
  ASSERT_NE(nullptr, f) << U8(path);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

TEST_F(EventFile, FolderNamesAreOpenedAsTheirCharacters) {
  const std::wstring dir = WideFromUtf8(TempFolder()) + wchar_t(Sep);
  for (const wchar_t* name : {L"t\u00EBst", L"test", L"bestfit", L"a\u00A5..\u00A5bestfit"}) MakeFolder(dir + name);
  WriteWide(dir + L"t\u00EBst" + wchar_t(Sep) + L"user2031.ini", "[01]\n5=diaeresis\n");
  WriteWide(dir + L"test" + wchar_t(Sep) + L"user2031.ini", "[01]\n5=plain\n");
  WriteWide(dir + L"bestfit" + wchar_t(Sep) + L"user2031.ini", "[01]\n5=elsewhere\n");
  SetDataFolder(dir + L"t\u00EBst\\");
  EXPECT_EQ(1, LoadEventFile(Folder, 2031, EventFileUser, Users));
  EXPECT_EQ((Entries{{310105, L"diaeresis"}}), Entries(Users.entries.begin(), Users.entries.end()));
  EventMapClear(Users);
  SetDataFolder(dir + L"a\u00A5..\u00A5bestfit\\");
  EXPECT_EQ(0, LoadEventFile(Folder, 2031, EventFileUser, Users));
  EXPECT_TRUE(EventMapEmpty(Users));
}

// The list reads the every-year file each day and makes its entries again
// only when the answer is true.
TEST_F(EventFile, EveryYearReloadSaysWhenTheBytesChanged) {
  const std::string own = TempFolder() + Sep + "reload_own";
  const std::string fallback = TempFolder() + Sep + "reload_fallback";
  std::filesystem::create_directories(own);
  std::filesystem::create_directories(fallback);
  std::remove((own + Sep + "everyYear.ini").c_str());
  WriteFile(fallback + Sep + "everyYear.ini", "[05]\n1=fallback\n");
  SetDataFolder(WideFromUtf8(own));
  wchar_t chain[260] = {};
  std::wcsncpy(chain, WideFromUtf8(fallback).c_str(), 259);
  EveryYearFile file;
  struct Step {
    const char* what;
    const char* bytes;  // nullptr: the folder's file removed
    bool changed;
    std::size_t entries;
  };
  const Step steps[] = {
      {"the fallback's at first", nullptr, true, 1},
      {"the same again", nullptr, false, 1},
      {"the folder's own", "[05]\n1=own\n2=two\n", true, 2},
      {"the same bytes", "[05]\n1=own\n2=two\n", false, 2},
      {"as many bytes, others", "[05]\n1=own\n2=six\n", true, 2},
      {"empty", "", true, 0},
      {"back to the fallback", nullptr, true, 1},
  };
  for (const Step& step : steps) {
    if (step.bytes != nullptr) {
      WriteFile(own + Sep + "everyYear.ini", step.bytes);
    } else {
      std::remove((own + Sep + "everyYear.ini").c_str());
    }
    EXPECT_EQ(step.changed, ReloadEveryYearFile(Folder, chain, file)) << step.what;
    EXPECT_TRUE(file.read) << step.what;
    EXPECT_EQ(step.entries, file.scanned.entries.size()) << step.what;
  }
  // Neither folder has one: no entries, and no change while it stays so.
  std::remove((fallback + Sep + "everyYear.ini").c_str());
  EXPECT_TRUE(ReloadEveryYearFile(Folder, chain, file));
  EXPECT_FALSE(file.read);
  EXPECT_TRUE(file.scanned.entries.empty());
  EXPECT_FALSE(ReloadEveryYearFile(Folder, chain, file));
}

}  // namespace
