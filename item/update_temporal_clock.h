#pragma once
#include "platform/win_types.h"

// The sun-bar times and the temporal clock for now, at the settings' place and
// with their Watokei, into the item's state.
void UpdateTemporalClock(const SYSTEMTIME& now);
