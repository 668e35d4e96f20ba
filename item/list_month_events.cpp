#include "item/list_month_events.h"

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include "calendar/annual_events.h"
#include "settings/settings.h"

namespace {

// What a month's computed events depend on besides its year and month.
struct MonthInputs {
  int zassetsu;
  int sanrinbo;
  int obonMonth;
  int obonDay;
};

bool SameInputs(const MonthInputs& a, const MonthInputs& b) {
  return a.zassetsu == b.zassetsu && a.sanrinbo == b.sanrinbo && a.obonMonth == b.obonMonth &&
         a.obonDay == b.obonDay;
}

struct CachedMonth {
  int year;
  int month;
  EventMap events;  // several per key, so none is lost before the copy
};

// The months of the last call, consecutive: the list is built again every
// day and on each reload, and its months change once a month. A month's
// entries are kept by key with equal keys in insertion order; inserting them
// so gives every key the same names in the same order as computing them.
std::vector<CachedMonth> Cached;
MonthInputs CachedInputs{};

void Next(int& year, int& month) {
  if (++month > 12) {
    month = 1;
    ++year;
  }
}

}  // namespace

void AddListMonthEvents(int year, int month, int count, EventMap& map) {
  const MonthInputs inputs{Settings.Zassetsu, Settings.Sanrinbo, Settings.ObonMonth, Settings.ObonDay};
  std::size_t first = 0;
  while (first < Cached.size() && (Cached[first].year != year || Cached[first].month != month)) ++first;
  if (!SameInputs(inputs, CachedInputs)) first = Cached.size();
  Cached.erase(Cached.begin(), Cached.begin() + static_cast<std::ptrdiff_t>(first));
  CachedInputs = inputs;
  const std::size_t wanted = count > 0 ? static_cast<std::size_t>(count) : 0;
  if (Cached.size() > wanted) Cached.resize(wanted);
  int y = year;
  int m = month;
  for (std::size_t i = 0; i < wanted; ++i, Next(y, m)) {
    if (i == Cached.size()) {
      Cached.push_back(CachedMonth{y, m, EventMap{false, {}}});
      AddMonthEvents(y, m, Cached.back().events);
    }
    for (const auto& entry : Cached[i].events.entries) EventMapInsert(map, entry.first, entry.second);
  }
}
