/*
 * Pure conversions between stored settings and control states, with no window calls.
 */
#include "options/page_values.h"

int YearStyleIndex(int value, int count) {
  // With 4 items the values -1 to 2 map to 0 to 3; a stored 3 selects nothing.
  if (value < -1 || value > count - 2) return -1;
  return value + 1;
}

int YearStyleFromIndex(int index, int count, int stored) {
  if (index < 0 || index >= count) return stored;
  return index - 1;
}

WatokeiBoxes WatokeiToBoxes(int watokei) { return {watokei != 0, watokei == 10}; }

// A stored 3 shows as on without tenths, so it comes back as 1.
int WatokeiFromBoxes(WatokeiBoxes boxes) {
  if (!boxes.on) return 0;
  return boxes.tenths ? 10 : 1;
}

int ClampToRange(int value, int low, int high) {
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

int SpinnerValue(int reported, bool outOfRange, int loaded, int low, int high) {
  if (outOfRange) return ClampToRange(loaded, low, high);
  return ClampToRange(reported, low, high);
}
