#pragma once
// The almanac's names: the weekday letters, the ten stems and twelve
// branches, the 六曜 and their one-letter forms. Every index is taken
// modulo its cycle, so any int names something.

constexpr int RokuyoCount = 6;

// 日..土 for 0 = Sunday .. 6.
wchar_t WeekdayLetter(int weekday);

// 甲..癸 for 0..9 and 子..亥 for 0..11, as SexagenaryIndex numbers them.
wchar_t StemLetter(int stem);
wchar_t BranchLetter(int branch);
// The number of a stem's or a branch's letter, or -1.
int StemOfLetter(wchar_t letter);
int BranchOfLetter(wchar_t letter);

// 大安..仏滅 for RokuyoIndex 0..5: the item's string-table texts.
const wchar_t* RokuyoName(int rokuyo);
// 安赤勝友負仏, the letter a narrow column shows for the same index.
wchar_t RokuyoLetter(int rokuyo);
