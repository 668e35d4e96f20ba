#pragma once
// How the option pages turn settings into control states and back.

// The year-style lists: item i stands for the stored value i - 1.
constexpr int YearStyleCount = 4;       // 西暦, なし, 元号, 年度
constexpr int LunarYearStyleCount = 7;  // 西暦 … 元号(和風２)
// The list index of a stored value, or -1 (nothing selected) when the value
// has no item.
int YearStyleIndex(int value, int count);
// The value of a selected index; the stored value when nothing (or no item of
// the list) is selected.
int YearStyleFromIndex(int index, int count, int stored);

// The temporal clock's two boxes: 和時計 on, and 10等分表示 (tenths).
struct WatokeiBoxes {
  bool on;
  bool tenths;
};
WatokeiBoxes WatokeiToBoxes(int watokei);
// 0 when off (whatever the tenths box shows), 10 with tenths, else 1.
int WatokeiFromBoxes(WatokeiBoxes boxes);

// A spinner's setting on apply: the position the control reports when its
// text was a number within the range, else the loaded value held to the range.
int SpinnerValue(int reported, bool outOfRange, int loaded, int low, int high);
int ClampToRange(int value, int low, int high);
