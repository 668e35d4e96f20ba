#pragma once
#include <cstring>
#include <type_traits>

// The settings the computed events of a month depend on besides its year and
// month, named as the settings are. A field added here is part of the month
// cache's key by itself: the equality compares the whole record.
struct MonthEventInputs {
  int Zassetsu;   // 入梅 and 半夏生 from the solar terms
  int Sanrinbo;   // the 三りんぼう days
  int ObonMonth;  // お盆
  int ObonDay;
  int Rekichu;    // the list's 暦注 (calendar/rekichu_events.h)
};

// No padding and no floating point, so equal bytes are equal inputs.
static_assert(std::has_unique_object_representations_v<MonthEventInputs>,
              "MonthEventInputs must stay a record of integers");

inline bool SameMonthEventInputs(const MonthEventInputs& a, const MonthEventInputs& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}
