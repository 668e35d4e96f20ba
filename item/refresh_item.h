#pragma once
#include "platform/win_types.h"

struct RefreshResult {
  bool invalidate;     // invalidate the whole window, erasing
  bool heightChanged;  // cyp was set to ItemHeight: return 1
};
// One refresh query at local time now; cyp is the host record's height.
RefreshResult RefreshItem(const SYSTEMTIME& now, int& cyp);
// The next refresh does every step again (the item's creation, the
// location reload).
void ForgetQuietWindow();
