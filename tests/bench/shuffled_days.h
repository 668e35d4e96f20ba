#pragma once
// Every day of the lunar table's years in an order of no use to a cache or a
// branch predictor, the same every run; tools/perf/peers.js shuffles the same
// way for the peer.
#include <cstdint>
#include <utility>
#include <vector>

#include "calendar/day_number.h"
#include "calendar/lunar_table.h"

struct TableDay {
  int year, month, day;
};

inline std::vector<TableDay> ShuffledTableDays() {
  std::vector<TableDay> days;
  for (int n = DayNumberFromDate(LunarFirstYear, 1, 1); n <= DayNumberFromDate(LunarLastYear, 12, 31); ++n) {
    int y = 0, m = 0, d = 0;
    DateFromDayNumber(n, y, m, d);
    days.push_back(TableDay{y, m, d});
  }
  std::uint64_t state = 88172645463325252ull;  // xorshift64
  for (std::size_t i = days.size() - 1; i > 0; --i) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    std::swap(days[i], days[state % (i + 1)]);
  }
  return days;
}
