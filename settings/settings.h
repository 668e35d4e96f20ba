#pragma once
#include "platform/win_types.h"

// Every setting of the item, named as its registry value, plus five fields
// the item window derives and no store operation touches.
struct SettingsBlock {
  wchar_t DataFolder[260];
  wchar_t Gengo[260];
  int Gan;
  int Year;  // -1 西暦, 0 なし, 1 元号, 2 年度
  int List;
  int Everyday;
  int ObonMonth;
  int ObonDay;
  int Clock;
  int SunBar;
  int SunBarW;
  int SunBarBk;
  int Kyureki;
  int Shougatsu;
  int KYear;  // -1..5
  double Lat;
  double Lng;
  int Altitude;
  int Zassetsu;
  int Watokei;
  int LRoku;
  int Sanrinbo;
  wchar_t FaceName[32];
  int CharSet;
  int TextSize;
  wchar_t KFaceName[32];
  int KCharSet;
  int KTextSize;
  int LineSpace;
  int ListMonth;
  int LTextSize;
  int LDateW;
  int LDaycW;
  int LSubjW;
  int LSepW;
  int Tap;
  COLORREF CrText;
  COLORREF CrKText;
  COLORREF CrList;
  COLORREF CrClock;
  COLORREF CrWClock;
  COLORREF CrWClock1;
  COLORREF CrSunBarBk;
  COLORREF CrSunBarSky;
  COLORREF CrSunBar;
  COLORREF CrSunBarMark;
  COLORREF CrSat;
  COLORREF CrSun;
  COLORREF CrHol;
  COLORREF CrToday;
  COLORREF CrLine;
  int LDrawSat;
  int LDrawSun;
  int LDrawHol;
  int LDrawToday;
  int Rekichu;  // RekichuFlags of the list's 暦注 entries (calendar/rekichu_events.h)
  int LDrawRekichu;
  COLORREF CrRekichu;

  // Derived, never stored.
  int ItemHeight;
  int ScreenScale;
  int MarginLeft;
  int MarginRight;
  COLORREF HostHighlightColor;
};

// The built-in defaults.
SettingsBlock DefaultSettings();
