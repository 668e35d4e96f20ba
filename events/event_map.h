#pragma once
#include "calendar/event_map.h"

// The item's maps: the year's holiday and user files, and the list it draws.
extern EventMap HolidayMap;  // unique keys
extern EventMap UserMap;     // unique keys
extern EventMap ListMap;     // several per key
