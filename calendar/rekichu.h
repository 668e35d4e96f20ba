#pragma once
// The 暦注 of a JST date: 十二直 and 選日 by the 節月 (seasonal_points.h),
// 二十八宿 by the day's number, 九星 (kyusei.h), 不成就日 by the lunar date.

enum Senjitsu : unsigned {
  Tensha = 1u << 0,          // 天赦日
  Ichiryumanbai = 1u << 1,   // 一粒万倍日
  Daimyo = 1u << 2,          // 大明日
  Bosou = 1u << 3,           // 母倉日
  Tenon = 1u << 4,           // 天恩日
  Fujoju = 1u << 5,          // 不成就日
  Hassen = 1u << 6,          // 八専
  Jippoku = 1u << 7,         // 十方暮
  Tenichitenjo = 1u << 8,    // 天一天上
  ToraNoHi = 1u << 9,        // 寅の日
  MiNoHi = 1u << 10,         // 巳の日
  TsuchinotoMiNoHi = 1u << 11,  // 己巳の日
  KinoeneNoHi = 1u << 12,    // 甲子の日
  KoshinNoHi = 1u << 13,     // 庚申の日
};
constexpr int SenjitsuCount = 14;
// In the order of the bits above, which is the order they are listed in.
extern const wchar_t* const SenjitsuNames[SenjitsuCount];
extern const wchar_t* const ChokuNames[12];  // 建 除 満 …
extern const wchar_t* const ShukuNames[28];  // 角 亢 氐 …

struct Rekichu {
  int choku;          // 0..11, -1 outside the seasonal years
  int shuku;          // 0..27
  int kyusei;         // 1..9, 0 outside the seasonal years
  bool hasSenjitsu;   // false outside the lunar table's years
  unsigned senjitsu;  // Senjitsu bits
  int setsuMonth;     // the 節月's branch, -1 outside the seasonal years
};

// false (out untouched) for a date the day numbers cannot hold.
bool RekichuOfDay(int year, int month, int day, Rekichu& out);

// 干支 number (甲子 0 .. 癸亥 59) of a day number (day_number.h).
int DayKanshi(int dayNumber);

// "天赦日・一粒万倍日" for the bits, in the listed order; "" for none.
void JoinSenjitsu(unsigned bits, wchar_t* out, int size);
