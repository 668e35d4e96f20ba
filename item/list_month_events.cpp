#include "item/list_month_events.h"

#include <cstddef>

#include "calendar/annual_events.h"

namespace {

void Next(int& year, int& month) {
  if (++month > 12) {
    month = 1;
    ++year;
  }
}

}  // namespace

MonthEventInputs MonthEventInputsOf(const SettingsBlock& settings) {
  MonthEventInputs inputs{};
  inputs.Zassetsu = settings.Zassetsu;
  inputs.Sanrinbo = settings.Sanrinbo;
  inputs.ObonMonth = settings.ObonMonth;
  inputs.ObonDay = settings.ObonDay;
  inputs.Rekichu = settings.Rekichu;
  return inputs;
}

const wchar_t* CachedEventCategory(const ListMonthCache& cache, int key, const std::wstring& name) {
  for (const ListMonthCache::Month& month : cache.months) {
    for (const ComputedEvent& event : month.events) {
      if (event.key == key && name == event.name) return event.category;
    }
  }
  return nullptr;
}

void AddListMonthEvents(int year, int month, int count, const MonthEventInputs& inputs,
                        ListMonthCache& cache, EventMap& map) {
  std::vector<ListMonthCache::Month>& kept = cache.months;
  std::size_t first = 0;
  while (first < kept.size() && (kept[first].year != year || kept[first].month != month)) ++first;
  if (!SameMonthEventInputs(inputs, cache.inputs)) first = kept.size();
  kept.erase(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(first));
  cache.inputs = inputs;
  const std::size_t wanted = count > 0 ? static_cast<std::size_t>(count) : 0;
  if (kept.size() > wanted) kept.resize(wanted);
  int y = year;
  int m = month;
  for (std::size_t i = 0; i < wanted; ++i, Next(y, m)) {
    if (i == kept.size()) {
      kept.push_back(ListMonthCache::Month{y, m, {}});
      AddMonthEvents(y, m, inputs, kept.back().events);
    }
    InsertComputedEvents(kept[i].events, map);
  }
}
