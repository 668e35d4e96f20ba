#pragma once
#include "calendar/event_map.h"

// Adds the public holidays of Japan in `year` to `map` under their DateKeys,
// by the national holiday law as it stood in that year (nothing before the
// law of 1948): the holidays themselves, the substitute holiday after one on
// a Sunday, the day between two holidays, and the one-off days of special laws.
// Years after the last amendment follow the law as it now stands.
void AddPublicHolidays(int year, EventMap& map);

// The last year whose 春分の日 and 秋分の日 are the days of the sky: the
// solar terms' formula counts 2100 as a leap year, and from then on its
// equinoxes come a day early or more.
constexpr int PublicHolidaysLastYear = 2099;
