/*
 * Works out the almanac notes of one day from its day number, the branch of its seasonal month and
 * its lunar date. RekichuOfDay gathers these in turn and hands them to SenjitsuOf, which tests
 * each rule separately and returns a bit set; JoinSenjitsu turns such a set into text. The day
 * tables hold two-character names, which Kanshi turns into numbers 0..59 at each comparison.
 * Outside the seasonal or lunar years a part keeps its marker value and the day still succeeds.
 */
#include "calendar/rekichu.h"

#include <cwchar>

#include "calendar/day_number.h"
#include "calendar/kyusei.h"
#include "calendar/lunar_calendar.h"
#include "calendar/lunar_table.h"
#include "calendar/seasonal_points.h"
#include "platform/format_text.h"

// The position is the bit number; JoinSenjitsu and the nameIndex values in AddRekichuEvents rely
// on it.
const wchar_t* const SenjitsuNames[SenjitsuCount] = {
    L"天赦日", L"一粒万倍日", L"大明日",   L"母倉日",   L"天恩日",   L"不成就日", L"八専",
    L"十方暮", L"天一天上",   L"寅の日",   L"巳の日",   L"己巳の日", L"甲子の日", L"庚申の日",
};
const wchar_t* const ChokuNames[12] = {L"建", L"除", L"満", L"平", L"定", L"執",
                                       L"破", L"危", L"成", L"納", L"開", L"閉"};
const wchar_t* const ShukuNames[28] = {L"角", L"亢", L"氐", L"房", L"心", L"尾", L"箕", L"斗", L"牛", L"女",
                                       L"虚", L"危", L"室", L"壁", L"奎", L"婁", L"胃", L"昴", L"畢", L"觜",
                                       L"参", L"井", L"鬼", L"柳", L"星", L"張", L"翼", L"軫"};

namespace {

constexpr wchar_t Stems[] = L"甲乙丙丁戊己庚辛壬癸";
constexpr wchar_t Branches[] = L"子丑寅卯辰巳午未申酉戌亥";

// The number of a 干支 written as its two characters.
int Kanshi(const wchar_t* name) {
  const int stem = static_cast<int>(std::wcschr(Stems, name[0]) - Stems);
  const int branch = static_cast<int>(std::wcschr(Branches, name[1]) - Branches);
  // Gives the number that is stem mod 10 and branch mod 12: 庚申 is 6 and 8, so 36 - 40 = -4, which
  // wraps to 56. Both characters must occur in the lists above.
  return FloorMod(6LL * stem - 5LL * branch, 60);
}

bool InList(int k, const wchar_t* const* names, int count) {
  for (int i = 0; i < count; ++i)
    if (Kanshi(names[i]) == k) return true;
  return false;
}

bool InRun(int k, const wchar_t* first, const wchar_t* last) {
  // Counts from first with both ends included, so a run may also pass 59 and go on at 0.
  return FloorMod(k - Kanshi(first), 60) <= FloorMod(Kanshi(last) - Kanshi(first), 60);
}

bool HasBranch(int branch, const wchar_t* branches) {
  for (; *branches; ++branches)
    if (Branches[branch] == *branches) return true;
  return false;
}

const wchar_t* const DaimyoDays[] = {L"己巳", L"庚午", L"辛未", L"壬申", L"癸酉", L"丁丑", L"己卯",
                                     L"壬午", L"甲申", L"丁亥", L"壬辰", L"乙未", L"壬寅", L"甲辰",
                                     L"乙巳", L"丙午", L"丁未", L"己酉", L"庚戌", L"辛亥", L"丙辰",
                                     L"戊午", L"己未", L"庚申", L"辛酉"};
// A list and not a run, because four days between 壬子 (48) and 癸亥 (59) are left out, such as 癸丑
// (49).
const wchar_t* const HassenDays[] = {L"壬子", L"甲寅", L"乙卯", L"丁巳", L"己未", L"庚申", L"辛酉", L"癸亥"};

// By the 節月's branch, 子 first: the day branches of 一粒万倍日 and 母倉日.
const wchar_t* const IchiryuBranches[12] = {L"亥子", L"卯子", L"丑午", L"酉寅", L"子卯", L"卯辰",
                                            L"巳午", L"酉午", L"子未", L"卯申", L"午酉", L"酉戌"};
const wchar_t* const BosouBranches[12] = {L"申酉", L"巳午",     L"亥子", L"亥子", L"巳午",     L"寅卯",
                                          L"寅卯", L"巳午",     L"辰戌丑未", L"辰戌丑未", L"巳午", L"申酉"};
// 天赦日 by season (spring 寅卯辰, summer 巳午未, autumn 申酉戌, winter 亥子丑).
const wchar_t* const TenshaDays[4] = {L"戊寅", L"甲午", L"戊申", L"甲子"};
// 不成就日 by lunar month: the first such day; every 8th after it.
constexpr int FujojuFirst[6] = {3, 2, 1, 4, 5, 6};

unsigned SenjitsuOf(int k, int setsuBranch, int lunarMonth, int lunarDay) {
  const int branch = k % 12;
  unsigned bits = 0;
  // Shifting by 2 puts 寅 first, three branches to a season: 子 (0) becomes 10, and 10 / 3 = 3 is
  // winter.
  if (k == Kanshi(TenshaDays[FloorMod(setsuBranch - 2, 12) / 3])) bits |= Tensha;
  if (HasBranch(branch, IchiryuBranches[setsuBranch])) bits |= Ichiryumanbai;
  if (InList(k, DaimyoDays, 25)) bits |= Daimyo;
  if (HasBranch(branch, BosouBranches[setsuBranch])) bits |= Bosou;
  if (InRun(k, L"甲子", L"戊辰") || InRun(k, L"己卯", L"癸未") || InRun(k, L"己酉", L"癸丑")) bits |= Tenon;
  // Months 7..12 repeat 1..6: months 1 and 7 both have days 3, 11, 19 and 27. A negative leap
  // month would index before the array, so the caller passes its absolute value.
  const int row = (lunarMonth - 1) % 6;
  if (lunarDay % 8 == FujojuFirst[row] % 8 && lunarDay >= FujojuFirst[row]) bits |= Fujoju;
  if (InList(k, HassenDays, 8)) bits |= Hassen;
  if (InRun(k, L"甲申", L"癸巳")) bits |= Jippoku;
  if (InRun(k, L"癸巳", L"戊申")) bits |= Tenichitenjo;
  if (branch == 2) bits |= ToraNoHi;
  // 己巳 is a 巳 day too but gets its own bit alone, so the two bits are never set together.
  if (k == Kanshi(L"己巳")) bits |= TsuchinotoMiNoHi;
  else if (branch == 5) bits |= MiNoHi;
  if (k == 0) bits |= KinoeneNoHi;
  if (k == Kanshi(L"庚申")) bits |= KoshinNoHi;
  return bits;
}

}  // namespace

int DayKanshi(int dayNumber) { return FloorMod(static_cast<long long>(dayNumber) + 1721474, 60); }

bool RekichuOfDay(int year, int month, int day, Rekichu& out) {
  const int n = DayNumberFromDate(year, month, day);
  if (n == 0) return false;
  const int k = DayKanshi(n);
  Rekichu r{-1, FloorMod(static_cast<long long>(n) + 1721436, 28), 0, false, 0, -1};
  r.setsuMonth = SetsuMonthBranch(year, month, day);
  if (r.setsuMonth >= 0) {
    // 0 when day and month share a branch; a 巳 day (5) in the 寅 month (2) gives 3, 平.
    r.choku = FloorMod(k % 12 - r.setsuMonth, 12);
    r.kyusei = KyuseiOfDay(year, month, day);
  }
  NamedDate lunar = MakeNamedDate(year, month, day);
  // Rewrites the copy in place. hasSenjitsu then tells a day with no bits set from one that could
  // not be worked out.
  if (r.setsuMonth >= 0 && GregorianToLunar(lunar)) {
    r.hasSenjitsu = true;
    r.senjitsu = SenjitsuOf(k, r.setsuMonth, lunar.month < 0 ? -lunar.month : lunar.month, lunar.day);
  }
  out = r;
  return true;
}

void JoinSenjitsu(unsigned bits, wchar_t* out, int size) {
  if (size <= 0) return;
  out[0] = L'\0';
  int used = 0;
  for (int i = 0; i < SenjitsuCount; ++i) {
    if (!(bits & (1u << i))) continue;
    const int w = FormatInto(out + used, static_cast<size_t>(size - used), used ? L"・%ls" : L"%ls",
                             SenjitsuNames[i]);
    // A name that does not fit is dropped whole with its separator, and the list ends there.
    if (w < 0) {
      out[used] = L'\0';
      return;
    }
    used += w;
  }
}
