// sorvel find: the days of a range that pass every test given.
#include <algorithm>
#include <string>
#include <vector>

#include "calendar/almanac_names.h"
#include "calendar/date_text.h"
#include "calendar/day_number.h"
#include "calendar/kyusei.h"
#include "calendar/lunar_calendar.h"
#include "calendar/rekichu.h"
#include "moon/phase_table.h"
#include "tools/cli/commands.h"
#include "tools/cli/date_span.h"
#include "tools/cli/day_events.h"
#include "tools/cli/day_record.h"
#include "tools/cli/output_format.h"
#include "tools/cli/rekichu_fields.h"
#include "platform/utf8.h"

namespace {

// Both lists run in step with WeekdayLetter from Sunday at 0, since ParseTests compares all three
// under one index and makes that index the bit.
const char* const EnglishWeekdays[7] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
const char* const EnglishWeekdayNames[7] = {"sunday",   "monday", "tuesday", "wednesday",
                                            "thursday", "friday", "saturday"};

// Keeps empty parts: "a,,b" gives three, and a comma at the end adds an empty last one. The
// callers look each part up as a name, so a stray comma becomes a usage error and is not skipped.
std::vector<std::string> SplitCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t pos = 0;
  while (true) {
    const std::size_t comma = text.find(',', pos);
    parts.push_back(text.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos));
    if (comma == std::string::npos) return parts;
    pos = comma + 1;
  }
}

// Changes only A to Z, so the bytes of Japanese names in UTF-8 pass through as they are.
std::string Lower(std::string text) {
  for (char& ch : text) {
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  }
  return text;
}

// What find's options ask for, in a form that is quick to test for each day. The defaults let
// every day pass. Names within one option are alternatives, gathered as bits of a mask, while the
// options themselves must all hold. The longest list, the 28 names of shuku, still fits a 32-bit
// mask.
struct FindTests {
  unsigned rokuyo = 0;   // bit i: 六曜 i passes; 0: any
  unsigned weekday = 0;  // bit i: weekday i passes; 0: any
  int stem = -1;         // 干支 day: stem and/or branch, -1 any
  int branch = -1;
  bool holiday = false;
  std::wstring event;
  unsigned choku = 0;     // bit i: ChokuNames[i] passes; 0: any
  unsigned shuku = 0;     // bit i: ShukuNames[i]
  unsigned kyusei = 0;    // bit i: KyuseiNames[i], 1..9
  unsigned senjitsu = 0;  // Senjitsu bits, any of them passes
  bool phase = false;
  unsigned phases = 0;    // bit i: PhaseNames[i]; 0: any
  // Tells whether the day's notes are needed at all, so RunFind can leave out working them out. A
  // new test on those notes has to be added here too.
  bool rekichu() const { return choku || shuku || kyusei || senjitsu; }
};

// The order must match the index that TabledPhaseOfDay returns, as RunFind tests that index
// against these bits.
const wchar_t* const PhaseNames[4] = {L"新月", L"上弦", L"満月", L"下弦"};

// NAME[,NAME] of the names[first..count): the bits of those given, or a usage error.
int ParseNames(const char* option, const std::string& text, const wchar_t* const* names, int first, int count,
               unsigned& bits) {
  std::string expected;
  for (int i = first; i < count; ++i) expected += (i > first ? " " : "") + Utf8FromWide(names[i]);
  for (const std::string& part : SplitCommas(text)) {
    const std::wstring name = WideFromUtf8(part);
    int found = -1;
    for (int i = first; i < count && found < 0; ++i) {
      if (name == names[i]) found = i;
    }
    if (found < 0) return UsageError(std::string(option) + " " + part + ": expected one of " + expected);
    // The bit is the index in the full array, not the distance from first. For --kyusei, which
    // starts at 1, the first name sets bit 1. Naming the same one twice changes nothing.
    bits |= 1u << found;
  }
  return 0;
}

int ParseTests(const CliOptions& options, FindTests& tests) {
  // The parser accepts a bare --rokuyo because ics uses it as a switch; here it would say nothing
  // about which days to find.
  if (options.rokuyo && options.rokuyoNames.empty()) {
    return UsageError("find --rokuyo needs NAME (大安, 赤口, 先勝, 友引, 先負 or 仏滅)");
  }
  if (!options.rokuyoNames.empty()) {
    for (const std::string& part : SplitCommas(options.rokuyoNames)) {
      const std::wstring name = WideFromUtf8(part);
      int found = -1;
      for (int i = 0; i < RokuyoCount; ++i) {
        // The single letter of a 六曜 is accepted as well as its full name.
        if (name == RokuyoName(i) || (name.size() == 1 && name[0] == RokuyoLetter(i))) {
          found = i;
        }
      }
      if (found < 0) return UsageError("--rokuyo " + part + ": expected 大安, 赤口, 先勝, 友引, 先負 or 仏滅");
      tests.rokuyo |= 1u << found;
    }
  }
  if (!options.weekday.empty()) {
    for (const std::string& part : SplitCommas(options.weekday)) {
      const std::wstring name = WideFromUtf8(part);
      int found = -1;
      for (int i = 0; i < 7; ++i) {
        const std::wstring letter(1, WeekdayLetter(i));
        // For Saturday this accepts 土, 土曜, 土曜日, sat and saturday, the English forms in upper or
        // lower case.
        if (name == letter || name == letter + L"曜" || name == letter + L"曜日" ||
            Lower(part) == EnglishWeekdays[i] || Lower(part) == EnglishWeekdayNames[i]) {
          found = i;
        }
      }
      if (found < 0 || part.empty()) return UsageError("--weekday " + part + ": expected 日..土 or sun..sat");
      tests.weekday |= 1u << found;
    }
  }
  if (!options.kanshi.empty()) {
    const std::wstring name = WideFromUtf8(options.kanshi);
    bool ok = name.size() == 1 || name.size() == 2;
    if (ok && name.size() == 2) {
      // Two letters fix one day of the sixty. 甲子 joins the first stem to the first branch and is
      // accepted; 甲丑 joins the first to the second, so the parities differ and it is refused.
      const int stem = StemOfLetter(name[0]);
      const int branch = BranchOfLetter(name[1]);
      // Only every other stem meets each branch in the cycle of sixty.
      ok = stem >= 0 && branch >= 0 && stem % 2 == branch % 2;
      if (ok) {
        tests.stem = stem;
        tests.branch = branch;
      }
    } else if (ok) {
      // One letter sets only its own half and leaves the other at -1, so a branch alone matches
      // with every stem that meets it.
      if (StemOfLetter(name[0]) >= 0) {
        tests.stem = StemOfLetter(name[0]);
      } else if (BranchOfLetter(name[0]) >= 0) {
        tests.branch = BranchOfLetter(name[0]);
      } else {
        ok = false;
      }
    }
    if (!ok) return UsageError("--kanshi " + options.kanshi + ": expected a day of the sixty (甲子..癸亥), a stem or a branch");
  }
  tests.holiday = options.holiday;
  tests.event = WideFromUtf8(options.event);
  if (!options.choku.empty()) {
    if (const int status = ParseNames("--choku", options.choku, ChokuNames, 0, 12, tests.choku)) return status;
  }
  if (!options.shuku.empty()) {
    if (const int status = ParseNames("--shuku", options.shuku, ShukuNames, 0, 28, tests.shuku)) return status;
  }
  if (!options.kyusei.empty()) {
    // The 10 is the end index, not the number of names: entries 1 to 9 are searched.
    if (const int status = ParseNames("--kyusei", options.kyusei, KyuseiNames, 1, 10, tests.kyusei)) return status;
  }
  if (!options.senjitsu.empty()) {
    if (const int status = ParseNames("--senjitsu", options.senjitsu, SenjitsuNames, 0, SenjitsuCount,
                                      tests.senjitsu)) {
      return status;
    }
  }
  // The option alone leaves the mask at 0, which accepts any of the four phases; names narrow it.
  tests.phase = options.phase;
  if (!options.phaseNames.empty()) {
    if (const int status = ParseNames("--phase", options.phaseNames, PhaseNames, 0, 4, tests.phases)) return status;
  }
  return 0;
}

}  // namespace

// Prints a record for each day that passes all the tests. The options and the range are checked
// before the first day is looked at, so a usage error comes with no records before it.
int RunFind(const CliOptions& options, const std::vector<std::string>& args) {
  if (args.size() > 1) return UsageError("find takes one RANGE (none: a year from today)");
  FindTests tests;
  if (const int status = ParseTests(options, tests)) return status;
  DateSpan span{};
  if (args.empty()) {
    span = TodaySpan();
    // Both ends are included, so this covers 366 days.
    span.last = span.first + 365;
  } else if (!ParseDateSpan(args[0], span)) {
    return UsageError("find: bad range " + args[0] + " (YYYY-MM-DD, YYYY-MM, YYYY or FIRST..LAST, the first not after the last)");
  }
  // The limit on years is checked only when event names decide the result.
  if (!tests.event.empty()) {
    int firstYear = 0, lastYear = 0, m = 0, d = 0;
    DateFromDayNumber(span.first, firstYear, m, d);
    DateFromDayNumber(span.last, lastYear, m, d);
    if (const int status = CheckComputedYears("find --event", firstYear, lastYear)) return status;
  }
  int found = 0;
  // A year at a time, so that a long range never holds all its events at once.
  for (int chunk = span.first; chunk <= span.last;) {
    int y = 0, m = 0, d = 0;
    DateFromDayNumber(chunk, y, m, d);
    // Each chunk ends with its year or with the range: 2023-11-20..2025-02-03 is done in three, up
    // to 2023-12-31, 2024-12-31 and 2025-02-03.
    const int chunkLast = std::min(span.last, DayNumberFromDate(y, 12, 31));
    const std::vector<DayEvent> events = CollectDayEvents(chunk, chunkLast);
    // Index of the first event not before the current day. It only moves forward, which relies on
    // the events being in day order.
    std::size_t next = 0;
    for (int n = chunk; n <= chunkLast; ++n) {
      bool eventMatches = tests.event.empty();
      while (next < events.size() && events[next].dayNumber < n) ++next;
      std::size_t count = 0;
      // Runs on after a match, because count must cover all the day's events for the record
      // printed below.
      for (std::size_t i = next; i < events.size() && events[i].dayNumber == n; ++i, ++count) {
        if (!tests.event.empty() && events[i].name.find(tests.event) != std::wstring::npos) eventMatches = true;
      }
      DateFromDayNumber(n, y, m, d);
      const int weekday = WeekdayOfDayNumber(n);
      // The two parts are packed in one number, the branch in the low four bits: 0x13 is stem 1
      // and branch 3.
      const int code = SexagenaryIndex(y, m, d);
      const int stem = code / 16;
      const int branch = code % 16;
      // A copy is converted, since y, m and d must stay Gregorian for the calls further down.
      NamedDate lunar = MakeNamedDate(y, m, d);
      const bool inTable = GregorianToLunar(lunar) != 0;
      const int rokuyo = inTable ? RokuyoIndex(lunar.month, lunar.day) : -1;
      // From here on, the first test that fails drops the day. Skipping is harmless to next, which
      // catches up at the top of the loop.
      if (!eventMatches || (tests.holiday && !IsHoliday(n))) continue;
      if (tests.weekday != 0 && (tests.weekday & (1u << weekday)) == 0) continue;
      // A day outside the lunar table has -1 and fails once a 六曜 is asked for; the sign is tested
      // first because a shift by -1 is undefined.
      if (tests.rokuyo != 0 && (rokuyo < 0 || (tests.rokuyo & (1u << rokuyo)) == 0)) continue;
      if (tests.stem >= 0 && tests.stem != stem) continue;
      if (tests.branch >= 0 && tests.branch != branch) continue;
      Rekichu notes{};
      // The notes are worked out only if a test needs them, and a day for which there are none
      // cannot pass.
      if (tests.rekichu() && !RekichuOfDay(y, m, d, notes)) continue;
      if (tests.choku && (notes.choku < 0 || !(tests.choku & (1u << notes.choku)))) continue;
      if (tests.shuku && !(tests.shuku & (1u << notes.shuku))) continue;
      if (tests.kyusei && !(tests.kyusei & (1u << notes.kyusei))) continue;
      // Unlike the three above, this note is itself a mask, as a day can have several 選日; one bit
      // in common is enough.
      if (tests.senjitsu && !(tests.senjitsu & notes.senjitsu)) continue;
      int phaseMinute = 0;
      const int phase = tests.phase ? TabledPhaseOfDay(y, m, d, phaseMinute) : -1;
      // A negative phase means that no principal phase falls on the day.
      if (tests.phase && (phase < 0 || (tests.phases && !(tests.phases & (1u << phase))))) continue;
      ++found;
      // Hands over the day's own slice of events, all of them and not just those that matched
      // --event.
      PrintRecord(DayRecord(n, events.data() + next, count));
    }
    // Either 1 January of the next year or the day after the range, which ends the loop.
    chunk = chunkLast + 1;
  }
  return found > 0 ? ExitOk : ExitNotFound;
}
