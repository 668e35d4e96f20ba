#pragma once
#include "calendar/event_map.h"

// Adds every 三りんぼう day of that Gregorian month to map.
void AddSanrinboDays(int year, int month, EventMap& map);
