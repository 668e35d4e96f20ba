/*
 * Supplies the starting block; LoadSettings overwrites only the fields whose values it can read,
 * so when it is given this block, what is set here stands for a value missing from the registry.
 */
#include "settings/settings.h"

#include <cwchar>

SettingsBlock DefaultSettings() {
  // The empty braces zero the whole block, so both long texts are NUL past their copied characters
  // and a field added without a line here starts at 0.
  SettingsBlock s{};
  std::wcscpy(s.DataFolder, L"\\My Documents\\");
  // The era that began on 2019-05-01: with 平成/1989 a new user would read 平成38年.
  std::wcscpy(s.Gengo, L"令和");
  // Forms a pair with Gengo, as 1989 does with 平成: change both together.
  s.Gan = 2019;
  s.Year = 1;
  s.List = 5;
  s.Everyday = 0;
  s.ObonMonth = 8;
  s.ObonDay = 15;
  s.Clock = 1;
  s.SunBar = 2;
  s.SunBarW = 1;
  s.SunBarBk = 0;
  s.Kyureki = 1;
  s.Shougatsu = 1;
  s.KYear = 0;
  s.Lat = 35.68;
  s.Lng = 139.75;
  s.Altitude = 0;
  s.Zassetsu = 0;
  s.Watokei = 10;
  s.LRoku = 0;
  s.Sanrinbo = 0;
  s.FaceName[0] = L'\0';
  s.CharSet = 0;
  s.TextSize = 14;
  s.KFaceName[0] = L'\0';
  s.KCharSet = 0;
  s.KTextSize = 14;
  s.LineSpace = 0;
  s.ListMonth = 13;
  s.LTextSize = 12;
  s.LDateW = 34;
  s.LDaycW = 20;
  s.LSubjW = 62;
  s.LSepW = 1;
  s.Tap = 1;
  s.CrText = MakeColour(255, 255, 255);
  s.CrKText = MakeColour(195, 215, 255);
  s.CrList = MakeColour(255, 255, 255);
  s.CrClock = MakeColour(255, 255, 255);
  s.CrWClock = MakeColour(255, 128, 128);
  s.CrWClock1 = MakeColour(195, 215, 255);
  s.CrSunBarBk = MakeColour(0, 0, 0);
  s.CrSunBarSky = MakeColour(67, 137, 253);
  s.CrSunBar = MakeColour(255, 128, 128);
  s.CrSunBarMark = MakeColour(225, 225, 225);
  s.CrSat = MakeColour(69, 131, 255);
  s.CrSun = MakeColour(255, 69, 131);
  s.CrHol = MakeColour(255, 128, 192);
  s.CrToday = MakeColour(255, 128, 128);
  s.CrLine = MakeColour(195, 215, 255);
  s.LDrawSat = 0;
  s.LDrawSun = 0;
  s.LDrawHol = 1;
  s.LDrawToday = 1;
  s.Rekichu = 0;
  s.LDrawRekichu = 0;
  s.CrRekichu = MakeColour(255, 200, 120);
  // No load replaces the five fields from here on, so they keep these values until the item window
  // derives its own.
  s.ItemHeight = 0;
  s.ScreenScale = 1;
  s.MarginLeft = 2;
  s.MarginRight = 2;
  s.HostHighlightColor = 0;
  return s;
}
