#include "item/list_month_events.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "calendar/annual_events.h"

namespace {

void Next(int& year, int& month) {
  if (++month > 12) {
    month = 1;
    ++year;
  }
}

// Each month's events are in key order: the whole is where each month's
// first comes no earlier than the last before it.
bool InKeyOrder(const ListMonthCache& cache) {
  std::size_t at = 0;
  for (const ListMonthCache::Month& month : cache.months) {
    if (month.count > 0 && at > 0 && cache.events[at].key < cache.events[at - 1].key) return false;
    at += month.count;
  }
  return true;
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

void UpdateListMonthCache(int year, int month, int count, const MonthEventInputs& inputs, ListMonthCache& cache) {
  std::vector<ListMonthCache::Month>& kept = cache.months;
  std::size_t first = 0;
  std::size_t dropped = 0;  // events of the months before the first kept
  while (first < kept.size() && (kept[first].year != year || kept[first].month != month)) {
    dropped += kept[first].count;
    ++first;
  }
  if (!SameMonthEventInputs(inputs, cache.inputs)) {
    first = kept.size();
    dropped = cache.events.size();
  }
  const std::size_t wanted = count > 0 ? static_cast<std::size_t>(count) : 0;
  if (first == 0 && kept.size() == wanted) return;  // the same months: the common day
  kept.erase(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(first));
  cache.events.erase(cache.events.begin(), cache.events.begin() + static_cast<std::ptrdiff_t>(dropped));
  cache.inputs = inputs;
  if (kept.size() > wanted) {
    std::size_t keep = 0;
    for (std::size_t i = 0; i < wanted; ++i) keep += kept[i].count;
    kept.resize(wanted);
    cache.events.resize(keep);
  }
  // Some dozen events a month, more with the 暦注: grown once, not event by event.
  if (wanted > kept.size()) {
    cache.events.reserve(cache.events.size() + (wanted - kept.size()) * 16);
    kept.reserve(wanted);
  }
  int y = year;
  int m = month;
  for (std::size_t i = 0; i < wanted; ++i, Next(y, m)) {
    if (i < kept.size()) continue;
    const std::size_t begin = cache.events.size();
    AddMonthEvents(y, m, inputs, cache.events);
    // Nearly in key order already, and few.
    InsertComputedEventsInOrder(cache.events.data() + begin, cache.events.data() + cache.events.size());
    kept.push_back(ListMonthCache::Month{y, m, cache.events.size() - begin});
  }
  cache.sorted = InKeyOrder(cache);
}

void AddListMonthEvents(int year, int month, int count, const MonthEventInputs& inputs,
                        ListMonthCache& cache, EventMap& map) {
  UpdateListMonthCache(year, month, count, inputs, cache);
  InsertComputedEvents(cache.events, map);
}
