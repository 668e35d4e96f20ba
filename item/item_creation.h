#pragma once
#include "platform/win_types.h"

// Creation steps after the settings are in place: ScreenScale, the margins, ListShown,
// ItemHeight, LoadedYear and the holiday and user files of now's year and the next.
void FinishItemCreation(int scale, const SYSTEMTIME& now);
