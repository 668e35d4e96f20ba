#include "calendar/kyusei.h"

#include "calendar/day_number.h"
#include "calendar/seasonal_points.h"

const wchar_t* const KyuseiNames[10] = {L"", L"一白", L"二黒", L"三碧", L"四緑", L"五黄",
                                        L"六白", L"七赤", L"八白", L"九紫"};

namespace {

// Day number of the JST date of 候 index of the year (夏至 33, 冬至 69).
int SolsticeDay(int year, int index) {
  int y = 0, m = 0, d = 0;
  SplitDateKey(KouDateKey(year, index), y, m, d);
  return DayNumberFromDate(y, m, d);
}

// The 甲子 nearest the day: on or before it when the day's 干支 is 0..29.
int NearestKasshi(int dayNumber) {
  const int k = FloorMod(static_cast<long long>(dayNumber) + 1721474, 60);
  return k <= 29 ? dayNumber - k : dayNumber + 60 - k;
}

}  // namespace

bool TonStart(int dayNumber, int& start, bool& yang) {
  int year = 0, month = 0, day = 0;
  DateFromDayNumber(dayNumber, year, month, day);
  if (year - 1 < SeasonalFirstYear || year + 1 > SeasonalLastYear) return false;
  // The switches from last year's 夏至 to next year's 冬至, in order; the
  // odd ones are the 冬至's.
  int switches[6];
  for (int i = 0; i < 3; ++i) {
    switches[2 * i] = NearestKasshi(SolsticeDay(year - 1 + i, 33));
    switches[2 * i + 1] = NearestKasshi(SolsticeDay(year - 1 + i, 69));
  }
  for (int i = 5; i >= 0; --i) {
    const int begins = i > 0 && switches[i] - switches[i - 1] == 240 ? switches[i] - 30 : switches[i];
    if (begins <= dayNumber) {
      start = switches[i];
      yang = i % 2 == 1;
      return true;
    }
  }
  return false;
}

int KyuseiOfDay(int year, int month, int day) {
  const int n = DayNumberFromDate(year, month, day);
  int start = 0;
  bool yang = false;
  if (n == 0 || !TonStart(n, start, yang)) return 0;
  // Days before the 甲子 (the 閏's 30) count back from it.
  const int step = FloorMod(static_cast<long long>(n) - start, 9);
  return yang ? step + 1 : 9 - step;
}
