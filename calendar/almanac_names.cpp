/*
 * Turns cycle numbers into letters or names, and stem and branch letters back into numbers.
 * FloorMod brings each number into its table's range before the lookup, negative ones included.
 * The reverse lookups scan the same tables, so the order of the letters is the numbering for both
 * directions.
 */
#include "calendar/almanac_names.h"

#include <cstddef>

#include "calendar/day_number.h"
#include "resources/resource_ids.h"
#include "resources/string_table.h"

namespace {

const wchar_t WeekdayLetters[] = L"日月火水木金土";
const wchar_t Stems[] = L"甲乙丙丁戊己庚辛壬癸";
const wchar_t Branches[] = L"子丑寅卯辰巳午未申酉戌亥";
const wchar_t RokuyoLetters[] = L"安赤勝友負仏";

template <std::size_t Count>
int IndexOf(const wchar_t (&letters)[Count], wchar_t letter) {
  // Stops before the terminating null, so L'\0' is not found.
  for (std::size_t i = 0; i + 1 < Count; ++i) {
    if (letters[i] == letter) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

wchar_t WeekdayLetter(int weekday) { return WeekdayLetters[FloorMod(weekday, 7)]; }
wchar_t StemLetter(int stem) { return Stems[FloorMod(stem, 10)]; }
wchar_t BranchLetter(int branch) { return Branches[FloorMod(branch, 12)]; }
// Test for -1 before passing the result on: StemLetter(-1) is 癸, not an error.
int StemOfLetter(wchar_t letter) { return IndexOf(Stems, letter); }
int BranchOfLetter(wchar_t letter) { return IndexOf(Branches, letter); }

const wchar_t* RokuyoName(int rokuyo) { return StringResource(IDS_ROKUYO_FIRST + FloorMod(rokuyo, RokuyoCount)); }
wchar_t RokuyoLetter(int rokuyo) { return RokuyoLetters[FloorMod(rokuyo, RokuyoCount)]; }
