#pragma once
// The item's process state as the benchmarks and the instruction counts start
// from: the defaults, nothing loaded, and sixteen holidays a year on demand.
#include "item/item_state.h"
#include "settings/settings.h"
#include "sun/temporal_clock.h"

inline void Fresh() {
  TheItem = ItemProcess{};
}

// Sixteen holidays a year, as a holiday file would give them.
inline void FillHolidays(int year) {
  for (int i = 0; i < 16; ++i) {
    EventMapInsert(HolidayMap, (year - 2000) * 10000 + (i % 12 + 1) * 100 + 10 + i, L"祝日");
  }
}
