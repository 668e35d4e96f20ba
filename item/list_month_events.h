#pragma once
#include <cstddef>
#include <vector>

#include "calendar/computed_event.h"
#include "calendar/event_map.h"
#include "calendar/month_event_inputs.h"
#include "settings/settings.h"

// What the computed events read of the settings.
MonthEventInputs MonthEventInputsOf(const SettingsBlock& settings);

// The months of the last update, consecutive, and the inputs they were built
// with: the list is built again every day and on each reload, and its months
// change once a month. Their events lie in one array, month after month,
// each month's in key order (equal keys in the order added).
struct ListMonthCache {
  struct Month {
    int year;
    int month;
    std::size_t count;  // its events in `events`
  };
  std::vector<Month> months;
  ComputedEvents events;
  bool sorted = true;  // events in key order as a whole, not only month by month
  MonthEventInputs inputs;
};

// Brings the cache to count Gregorian months from (year, month) on, reusing
// the months it holds that were built with the same inputs.
void UpdateListMonthCache(int year, int month, int count, const MonthEventInputs& inputs, ListMonthCache& cache);

// Adds the computed events of count months from (year, month) on to map, the
// same entries in the same order as AddMonthEvents month by month.
void AddListMonthEvents(int year, int month, int count, const MonthEventInputs& inputs,
                        ListMonthCache& cache, EventMap& map);
