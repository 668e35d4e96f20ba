/*
 * Lists one month's almanac notes, moon phases and 候 as computed events. AddRekichuEvents looks up
 * the 候 dates first, then walks the days once and appends what the flags ask for, so its entries
 * come in date order. Names come from static tables except the phase texts, which PhaseName stores
 * for as long as the process runs.
 */
#include "calendar/rekichu_events.h"

#include <cwchar>
#include <set>
#include <string>

#include "calendar/day_number.h"
#include "calendar/rekichu.h"
#include "calendar/seasonal_points.h"
#include "moon/moon_phase.h"
#include "platform/format_text.h"

namespace {

// A phase's name with its minute, kept for the process: at most 4 * 1440
// texts, and an entry's name must outlive the month cache.
const wchar_t* PhaseName(int quarter, int minute) {
  static const wchar_t* const Names[4] = {L"新月", L"上弦", L"満月", L"下弦"};
  static std::set<std::wstring> Kept;
  wchar_t text[16];
  FormatInto(text, 16, L"%ls %02d:%02d", Names[quarter], minute / 60, minute % 60);
  // Set elements do not move, so the pointer survives later inserts, and a repeated text yields
  // the one already stored. Quarter 2 at minute 1212 reads 満月 20:12.
  return Kept.insert(text).first->c_str();
}

}  // namespace

bool IsRekichuCategory(const wchar_t* category) {
  return category != nullptr && (std::wcscmp(category, SenjitsuCategory) == 0 ||
                                 std::wcscmp(category, MoonPhaseCategory) == 0 ||
                                 std::wcscmp(category, KouCategory) == 0);
}

void AddRekichuEvents(int year, int month, int flags, ComputedEvents& out) {
  if ((flags & RekichuAllFlags) == 0 || month < 1 || month > 12) return;
  if (year < SeasonalFirstYear || year > SeasonalLastYear) return;
  struct Marked {
    int flag;
    unsigned bits;
    int nameIndex;
  };
  // Two rows share RekichuMiNoHi because a 己巳 day carries TsuchinotoMiNoHi without MiNoHi.
  // nameIndex is the bit's place in SenjitsuNames.
  static const Marked Marks[] = {
      {RekichuTensha, Tensha, 0},        {RekichuIchiryumanbai, Ichiryumanbai, 1},
      {RekichuFujoju, Fujoju, 5},        {RekichuToraNoHi, ToraNoHi, 9},
      {RekichuMiNoHi, MiNoHi, 10},       {RekichuMiNoHi, TsuchinotoMiNoHi, 11},
  };
  // The 候 of the month: they open on the dates of the year's 72.
  int kou[72];
  for (int i = 0; i < 72; ++i) kou[i] = flags & RekichuKou ? KouDateKey(year, i) : 0;
  // 0 when the year before is outside the seasonal years, which equals no real day's key.
  const int lastYearsLast = flags & RekichuKou ? KouDateKey(year - 1, 71) : 0;
  for (int day = 1; day <= DaysInMonth(year, month); ++day) {
    const int key = DateKey(year, month, day);
    Rekichu r{};
    if (RekichuOfDay(year, month, day, r)) {
      for (const Marked& m : Marks) {
        // Where the lunar date is unknown senjitsu stays 0, so hasSenjitsu needs no test here.
        if ((flags & m.flag) && (r.senjitsu & m.bits)) AddComputedEvent(out, key, SenjitsuNames[m.nameIndex], SenjitsuCategory);
      }
    }
    int minute = 0;
    const int quarter = flags & RekichuMoonPhases ? PrincipalPhaseOfDay(year, month, day, minute) : -1;
    if (quarter >= 0) AddComputedEvent(out, key, PhaseName(quarter, minute), MoonPhaseCategory);
    if (flags & RekichuKou) {
      // 雪下出麦 of last year's 冬至 can fall on 1 or 2 January.
      if (key == lastYearsLast) AddComputedEvent(out, key, KouNames[71], KouCategory);
      for (int i = 0; i < 72; ++i) {
        if (kou[i] == key) AddComputedEvent(out, key, KouNames[i], KouCategory);
      }
    }
  }
}
