/*
 * Returns the shared settings and the three event maps to their starting state.
 */
#include "tests/native/test_support.h"

#include "events/event_file.h"
#include "events/event_map.h"
#include "settings/settings.h"

void ResetProcessState() {
  Settings = DefaultSettings();
  EventMapClear(HolidayMap);
  EventMapClear(UserMap);
  ListMapClear(ListMap);
}
