/*
 * Checks how an event map becomes the bytes of an event file, all in memory. Each test builds a
 * map with MapOf and passes it to WriteEventFile. The result is compared with literal bytes, or
 * parsed again by ReadBack and compared with the map it came from. The last test covers refusals,
 * where the message has to name the offending entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calendar/day_number.h"
#include "events/event_file.h"
#include "events/event_file_parse.h"
#include "events/event_file_write.h"
#include "tests/native/test_support.h"

namespace {

using Entries = std::vector<std::pair<int, std::wstring>>;

// Entries may come in any order. With unique set, the first entry of a key stays and later ones
// are dropped, so a test that needs two names on one day passes false.
EventMap MapOf(bool unique, const Entries& entries) {
  EventMap map{unique, {}};
  for (const auto& e : entries) EventMapInsert(map, e.first, e.second);
  return map;
}

std::string Write(const EventMap& map, int year, EventFileEncoding encoding) {
  std::string bytes;
  std::wstring problem;
  // A refusal is reported with the writer's own message, but the helper still returns, so the
  // caller's comparison runs as well.
  EXPECT_EQ(1, WriteEventFile(map, year, encoding, bytes, problem)) << U8(problem);
  return bytes;
}

Entries ReadBack(const std::string& bytes, int year, int kind) {
  // Only the every-year kind gets a map that keeps several entries under one key, which the test
  // of repeated days relies on.
  EventMap map{kind != EventFileEveryYear, {}};
  ParseEventFile(bytes.data(), bytes.size(), year, kind, map);
  return Entries(map.entries.begin(), map.entries.end());
}

TEST(EventFileWrite, SectionsInOrderWithCrLf) {
  const EventMap map = MapOf(true, {{261123, L"勤労感謝の日"}, {260101, L"元日"}, {260111, L"a=b  "}});
  // Months without entries still get their header, so all twelve sections are expected.
  const std::string months = "[02]\r\n[03]\r\n[04]\r\n[05]\r\n[06]\r\n[07]\r\n[08]\r\n[09]\r\n[10]\r\n";
  EXPECT_EQ("[01]\r\n1=\x8C\xB3\x93\xFA\r\n11=a=b  \r\n" + months +
                "[11]\r\n23=\x8B\xCE\x98\x4A\x8A\xB4\x8E\xD3\x82\xCC\x93\xFA\r\n[12]\r\n",
            Write(map, 2026, EventFileEncoding::Cp932));
  EXPECT_EQ("\xEF\xBB\xBF[01]\r\n1=" + U8(L"元日") + "\r\n11=a=b  \r\n" + months + "[11]\r\n23=" +
                U8(L"勤労感謝の日") + "\r\n[12]\r\n",
            Write(map, 2026, EventFileEncoding::Utf8));
}

TEST(EventFileWrite, RoundTripsThroughTheReader) {
  // The user kind is read back because the every-year kind would take the tab in "tab\there" as a
  // field separator. 101231 stands before 101230 on purpose, so the comparison below uses the
  // map's order, not this list's.
  const Entries user = {{100101, L"元日"},       {100229 - 1, L"月末 ①Ⅱ"}, {100315, L"tab\there"},
                        {100704, L"ｶﾀｶﾅ ~\\"},  {101231, L""},              {101230, L"x 　y "}};
  for (const EventFileEncoding encoding : {EventFileEncoding::Cp932, EventFileEncoding::Utf8}) {
    const EventMap map = MapOf(true, user);
    EXPECT_EQ(Entries(map.entries.begin(), map.entries.end()),
              ReadBack(Write(map, 2010, encoding), 2010, EventFileUser));
  }
  // Several entries of one day keep their order.
  const EventMap several = MapOf(false, {{100505, L"first"}, {100505, L"second"}, {100101, L"a"}});
  EXPECT_EQ(Entries(several.entries.begin(), several.entries.end()),
            ReadBack(Write(several, 2010, EventFileEncoding::Utf8), 2010, EventFileEveryYear));
  // Years before 2000 have negative keys.
  const EventMap before = MapOf(true, {{DateKey(1999, 1, 1), L"元日"}, {DateKey(1999, 12, 31), L"end"}});
  EXPECT_EQ(Entries(before.entries.begin(), before.entries.end()),
            ReadBack(Write(before, 1999, EventFileEncoding::Cp932), 1999, EventFileHoliday));
  // Names beyond code page 932 are fine in UTF-8.
  const EventMap wide = MapOf(true, {{100101, L"한국 😀"}});
  EXPECT_EQ((Entries{{100101, L"한국 😀"}}),
            ReadBack(Write(wide, 2010, EventFileEncoding::Utf8), 2010, EventFileHoliday));
}

TEST(EventFileWrite, EntriesThatCannotBeWrittenAreErrorsNamingThem) {
  // The last case is 171 characters of three bytes, 513 in all, just over the limit.
  const struct {
    int key;
    std::wstring name;
    EventFileEncoding encoding;
    std::wstring problem;
  } cases[] = {
      {100101, L"한국", EventFileEncoding::Cp932, L"100101 \"한국\": a character code page 932 does not have"},
      {100102, L"🎍", EventFileEncoding::Cp932, L"100102 \"🎍\": a character code page 932 does not have"},
      {100103, L"a\nb", EventFileEncoding::Utf8, L"100103 \"a\nb\": a line break or NUL in the name"},
      {100104, L"a\r", EventFileEncoding::Cp932, L"100104 \"a\r\": a line break or NUL in the name"},
      {100105, L" lead", EventFileEncoding::Utf8, L"100105 \" lead\": the name begins with a space"},
      {110101, L"next year", EventFileEncoding::Utf8, L"110101 \"next year\": not a date of 2010"},
      {100230, L"no such day", EventFileEncoding::Utf8, L"100230 \"no such day\": not a date of 2010"},
      {0, L"no date", EventFileEncoding::Cp932, L"0 \"no date\": not a date of 2010"},
      // Half-width ﾊｸ is CA B8 in code page 932, and a whole file of valid UTF-8 reads as UTF-8.
      {100106, L"\uFF8A\uFF78", EventFileEncoding::Cp932,
       L"100106 \"\uFF8A\uFF78\": its code page 932 bytes read as UTF-8"},
      {101231, std::wstring(171, L'字'), EventFileEncoding::Utf8,
       L"101231 \"" + std::wstring(171, L'字') + L"\": longer than 511 bytes"},
  };
  for (const auto& c : cases) {
    // The valid neighbour moves to 100102 when the bad key is 100101; under the same key the
    // unique map would keep "fine" and lose the bad name. Being ASCII, it also leaves the CA B8
    // file valid UTF-8 throughout.
    const EventMap map = MapOf(true, {{100101 + (c.key == 100101 ? 1 : 0), L"fine"}, {c.key, c.name}});
    std::string bytes = "untouched";
    std::wstring problem;
    EXPECT_EQ(0, WriteEventFile(map, 2010, c.encoding, bytes, problem)) << c.key;
    // A refused map must leave the caller's buffer as it was, with no partial output.
    EXPECT_EQ("untouched", bytes);
    EXPECT_EQ(c.problem, problem);
  }
  // 511 bytes still fit: 170 three-byte characters and one byte.
  const EventMap longest = MapOf(true, {{101231, std::wstring(170, L'字') + L"x"}});
  // The reader drops values over its limit, so one entry read back shows that both sides agree on
  // 511.
  EXPECT_EQ(1u, ReadBack(Write(longest, 2010, EventFileEncoding::Utf8), 2010, EventFileUser).size());
}

}  // namespace
