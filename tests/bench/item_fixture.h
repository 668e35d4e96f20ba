#pragma once
// The item's process state as the benchmarks and the instruction counts start
// from: the defaults, nothing loaded, and sixteen holidays a year on demand.
#include "item/item_state.h"
#include "settings/settings.h"
#include "sun/temporal_clock.h"

// GCC 12 at -O3 takes the moved-from temporary's strings for uninitialized.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
inline void Fresh() {
  TheItem = ItemProcess{};
}
#pragma GCC diagnostic pop

// Sixteen holidays a year, as a holiday file would give them.
inline void FillHolidays(int year) {
  for (int i = 0; i < 16; ++i) {
    EventMapInsert(HolidayMap, (year - 2000) * 10000 + (i % 12 + 1) * 100 + 10 + i, L"祝日");
  }
}
