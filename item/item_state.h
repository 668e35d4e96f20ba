#pragma once
// The item's process-wide state: what the window shows and what the last
// refresh saw.
#include "platform/win_types.h"

extern int ListShown;
extern int ItemSelected;
extern SYSTEMTIME LocalNow;
extern int LoadedYear;
extern int ListBuiltDay;
extern int MinuteStamp;
// DateKey of the day the last refresh saw: a new day repaints the date line.
extern int ShownDay;

// Back at the values at load (for tests and the command, which run several
// "processes" in one).
void ResetItemState();
