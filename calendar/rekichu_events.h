#pragma once
#include "calendar/computed_event.h"

// The 暦注 the event list can show, as the bits of the Rekichu setting.
enum RekichuFlag : int {
  RekichuTensha = 1,          // 天赦日
  RekichuIchiryumanbai = 2,   // 一粒万倍日
  RekichuFujoju = 4,          // 不成就日
  RekichuToraNoHi = 8,        // 寅の日
  RekichuMiNoHi = 16,         // 巳の日 and 己巳の日
  RekichuMoonPhases = 32,     // "満月 20:12"
  RekichuKou = 64,            // the first day of each 候
};
constexpr int RekichuAllFlags = 127;

// Their categories, one colour switch for the three.
inline constexpr wchar_t SenjitsuCategory[] = L"選日";
inline constexpr wchar_t MoonPhaseCategory[] = L"月相";
inline constexpr wchar_t KouCategory[] = L"七十二候";
bool IsRekichuCategory(const wchar_t* category);

// Adds the entries of the flags in that Gregorian month to out, day by day:
// the 選日 in the order of the flags, then the phase, then the 候.
void AddRekichuEvents(int year, int month, int flags, ComputedEvents& out);
