#pragma once
#include "calendar/computed_event.h"

// Adds every 三りんぼう day of that Gregorian month to out (as 暦注).
void AddSanrinboDays(int year, int month, ComputedEvents& out);
