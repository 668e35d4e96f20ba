#pragma once
#include <vector>

#include "calendar/event_map.h"

// The kinds of computed events, as the calendar export files them.
inline constexpr wchar_t SolarTermCategory[] = L"節気";
inline constexpr wchar_t SeasonalDayCategory[] = L"雑節";
inline constexpr wchar_t AlmanacNoteCategory[] = L"暦注";
inline constexpr wchar_t FestivalCategory[] = L"行事";

// One computed event; name and category are texts of static storage.
struct ComputedEvent {
  int key;  // DateKey
  const wchar_t* name;
  const wchar_t* category;
};

// Computed events in the order their generators added them.
using ComputedEvents = std::vector<ComputedEvent>;

inline void AddComputedEvent(ComputedEvents& out, int key, const wchar_t* name, const wchar_t* category) {
  out.push_back(ComputedEvent{key, name, category});
}

// Inserts every name under its key, in the order added.
void InsertComputedEvents(const ComputedEvents& events, EventMap& map);

// Into key order, equal keys in the order added (the order of a map of several
// entries per key).
void SortComputedEvents(ComputedEvents& events);
// The same by moving each event back past the greater keys: no buffer, for
// a few events or events nearly in order (a month's).
void InsertComputedEventsInOrder(ComputedEvent* first, ComputedEvent* last);
