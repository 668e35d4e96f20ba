#pragma once
#include "platform/win_types.h"

// The temporal clock's text, night flag and validity (DateKey and minute of
// day until which the text holds).
extern int TemporalValidDate;
extern int TemporalValidUntil;
extern wchar_t TemporalText[260];
extern int TemporalNight;

// Recomputes the temporal clock (and SunBarTimes) for now.
void UpdateTemporalClock(const SYSTEMTIME& now);
