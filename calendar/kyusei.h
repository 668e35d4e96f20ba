#pragma once
// The 九星 of the day: 陽遁 from the 甲子 nearest each 冬至 (一白, 二黒 …),
// 陰遁 from the 甲子 nearest each 夏至 (九紫, 八白 …). When two switches lie
// 240 days apart the new 遁 starts 30 days early, on the 甲午 before its 甲子.

// 1 (一白) .. 9 (九紫); 0 outside SeasonalFirstYear..SeasonalLastYear.
int KyuseiOfDay(int year, int month, int day);

// The day number (day_number.h) on which the 遁 holding dayNumber began, and
// whether it is 陽遁; false outside the years.
bool TonStart(int dayNumber, int& start, bool& yang);

extern const wchar_t* const KyuseiNames[10];  // index 1..9
