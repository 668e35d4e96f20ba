#pragma once
#include <string>
#include <vector>

#include "calendar/computed_event.h"
#include "calendar/event_map.h"
#include "calendar/month_event_inputs.h"
#include "settings/settings.h"

// What the computed events read of the settings.
MonthEventInputs MonthEventInputsOf(const SettingsBlock& settings);

// The months of the last call, consecutive, and the inputs they were built
// with: the list is built again every day and on each reload, and its months
// change once a month.
struct ListMonthCache {
  struct Month {
    int year;
    int month;
    ComputedEvents events;
  };
  std::vector<Month> months;
  MonthEventInputs inputs;
};

// Adds the computed events of count Gregorian months from (year, month) on to
// map, the same entries in the same order as AddMonthEvents month by month,
// reusing the cache's months built with the same inputs.
void AddListMonthEvents(int year, int month, int count, const MonthEventInputs& inputs,
                        ListMonthCache& cache, EventMap& map);

// The category of the cached computed event of that key and name (the list
// keeps only names); nullptr when the cache holds none.
const wchar_t* CachedEventCategory(const ListMonthCache& cache, int key, const std::wstring& name);
