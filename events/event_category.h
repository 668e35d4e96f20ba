#pragma once
#include <string>

// The kind of a computed event by its name: "節気" for the 24 solar terms,
// "雑節" for the seasonal days (節分, 彼岸, 社日, 八十八夜, 入梅, 半夏生,
// 土用, 二百十日, 二百二十日), "暦注" for 三りんぼう (a note of the
// almanac, as the calendar export files it), "行事" for every other
// festival and observance. Holidays ("祝日") and the user's events ("user")
// come from their files, which the caller knows.
const wchar_t* ComputedEventCategory(const std::wstring& name);
