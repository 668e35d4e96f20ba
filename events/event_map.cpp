/*
 * Holds the item's shared maps, empty at start; true means unique keys.
 */
#include "events/event_map.h"

EventMap HolidayMap{true, {}};
EventMap UserMap{true, {}};
EventMap ListMap{false, {}};
