#include "settings/setting_values.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <cwctype>

#include "platform/wide_copy.h"

namespace {
constexpr double IntLow = INT_MIN;
constexpr double IntHigh = INT_MAX;
constexpr double ColourHigh = 0xFFFFFFFFu;
}  // namespace

#define SORVEL_INT(name) \
  {L## #name, SettingKind::Integer, &SettingsBlock::name, nullptr, nullptr, nullptr, nullptr, 0, IntLow, IntHigh}
#define SORVEL_YEAR(name, high) \
  {L## #name, SettingKind::YearStyle, &SettingsBlock::name, nullptr, nullptr, nullptr, nullptr, 0, -1, high}
#define SORVEL_COLOUR(name) \
  {L## #name, SettingKind::Colour, nullptr, &SettingsBlock::name, nullptr, nullptr, nullptr, 0, 0, ColourHigh}
#define SORVEL_COORD(name)                                                                    \
  {L## #name, SettingKind::Coordinate, nullptr, nullptr, &SettingsBlock::name, nullptr, nullptr, 0, \
   -DBL_MAX, DBL_MAX}
#define SORVEL_PATH(name)                                                                  \
  {L## #name, SettingKind::Text, nullptr, nullptr, nullptr, &SettingsBlock::name, nullptr,     \
   static_cast<int>(sizeof(SettingsBlock::name) / sizeof(wchar_t)), 0, 0}
#define SORVEL_FACE(name)                                                              \
  {L## #name, SettingKind::Text, nullptr, nullptr, nullptr, nullptr, &SettingsBlock::name, \
   static_cast<int>(sizeof(SettingsBlock::name) / sizeof(wchar_t)), 0, 0}

const SettingValue SettingValues[SettingValueCount] = {
    SORVEL_PATH(DataFolder),  SORVEL_PATH(Gengo),        SORVEL_INT(Gan),
    SORVEL_YEAR(Year, 2),        SORVEL_INT(List),          SORVEL_INT(Everyday),
    SORVEL_INT(ObonMonth),    SORVEL_INT(ObonDay),       SORVEL_INT(Clock),
    SORVEL_INT(SunBar),       SORVEL_INT(SunBarW),       SORVEL_INT(SunBarBk),
    SORVEL_INT(Kyureki),      SORVEL_INT(Shougatsu),     SORVEL_YEAR(KYear, 5),
    SORVEL_COORD(Lat),        SORVEL_COORD(Lng),         SORVEL_INT(Altitude),
    SORVEL_INT(Zassetsu),     SORVEL_INT(Watokei),       SORVEL_INT(LRoku),
    SORVEL_INT(Sanrinbo),     SORVEL_FACE(FaceName),     SORVEL_INT(CharSet),
    SORVEL_INT(TextSize),     SORVEL_FACE(KFaceName),    SORVEL_INT(KCharSet),
    SORVEL_INT(KTextSize),    SORVEL_INT(LineSpace),     SORVEL_INT(ListMonth),
    SORVEL_INT(LTextSize),    SORVEL_INT(LDateW),        SORVEL_INT(LDaycW),
    SORVEL_INT(LSubjW),       SORVEL_INT(LSepW),         SORVEL_INT(Tap),
    SORVEL_COLOUR(CrText),    SORVEL_COLOUR(CrKText),    SORVEL_COLOUR(CrList),
    SORVEL_COLOUR(CrClock),   SORVEL_COLOUR(CrWClock),   SORVEL_COLOUR(CrWClock1),
    SORVEL_COLOUR(CrSunBarBk), SORVEL_COLOUR(CrSunBarSky), SORVEL_COLOUR(CrSunBar),
    SORVEL_COLOUR(CrSunBarMark), SORVEL_COLOUR(CrSat),   SORVEL_COLOUR(CrSun),
    SORVEL_COLOUR(CrHol),     SORVEL_COLOUR(CrToday),    SORVEL_COLOUR(CrLine),
    SORVEL_INT(LDrawSat),     SORVEL_INT(LDrawSun),      SORVEL_INT(LDrawHol),
    SORVEL_INT(LDrawToday),
};

#undef SORVEL_INT
#undef SORVEL_COLOUR
#undef SORVEL_YEAR
#undef SORVEL_COORD
#undef SORVEL_PATH
#undef SORVEL_FACE

const SettingValue* FindSettingValue(const std::wstring& name) {
  for (const SettingValue& v : SettingValues) {
    if (name == v.name) return &v;
  }
  return nullptr;
}

namespace {
bool ParseLong(const std::wstring& text, int base, long long& out) {
  if (text.empty() || std::iswspace(static_cast<wint_t>(text[0]))) return false;
  wchar_t* end = nullptr;
  errno = 0;
  const long long v = std::wcstoll(text.c_str(), &end, base);
  if (end == text.c_str() || *end != L'\0' || errno != 0) return false;
  out = v;
  return true;
}
}  // namespace

int* SettingInt(SettingsBlock& block, const SettingValue& value) { return &(block.*value.integer); }
COLORREF* SettingColour(SettingsBlock& block, const SettingValue& value) {
  return &(block.*value.colour);
}
double* SettingDouble(SettingsBlock& block, const SettingValue& value) {
  return &(block.*value.number);
}
wchar_t* SettingText(SettingsBlock& block, const SettingValue& value) {
  return value.path != nullptr ? block.*value.path : block.*value.face;
}
const int* SettingInt(const SettingsBlock& block, const SettingValue& value) {
  return &(block.*value.integer);
}
const COLORREF* SettingColour(const SettingsBlock& block, const SettingValue& value) {
  return &(block.*value.colour);
}
const double* SettingDouble(const SettingsBlock& block, const SettingValue& value) {
  return &(block.*value.number);
}
const wchar_t* SettingText(const SettingsBlock& block, const SettingValue& value) {
  return value.path != nullptr ? block.*value.path : block.*value.face;
}

namespace {
// Within the row's range (a NaN is not).
bool InRange(const SettingValue& value, double v) { return v >= value.low && v <= value.high; }
}  // namespace

int SetSettingFromText(SettingsBlock& block, const SettingValue& value, const std::wstring& text) {
  switch (value.kind) {
    case SettingKind::Integer:
    case SettingKind::YearStyle: {
      long long v = 0;
      if (!ParseLong(text, 10, v) || !InRange(value, static_cast<double>(v))) return 0;
      *SettingInt(block, value) = static_cast<int>(v);
      return 1;
    }
    case SettingKind::Colour: {
      long long v = 0;
      const bool hex = text.size() > 2 && text[0] == L'0' && (text[1] == L'x' || text[1] == L'X');
      if (hex ? !ParseLong(text.substr(2), 16, v) : !ParseLong(text, 10, v)) return 0;
      if (!InRange(value, static_cast<double>(v))) return 0;
      *SettingColour(block, value) = static_cast<COLORREF>(v);
      return 1;
    }
    case SettingKind::Coordinate: {
      if (text.empty()) return 0;
      wchar_t* end = nullptr;
      const double v = std::wcstod(text.c_str(), &end);
      if (end == text.c_str() || *end != L'\0' || !InRange(value, v)) return 0;
      *SettingDouble(block, value) = v;
      return 1;
    }
    case SettingKind::Text: {
      CopyWideTruncated(SettingText(block, value), static_cast<std::size_t>(value.textSize), text);
      return 1;
    }
  }
  return 0;
}

std::wstring SettingToText(const SettingsBlock& block, const SettingValue& value) {
  wchar_t buffer[64];
  switch (value.kind) {
    case SettingKind::Integer:
    case SettingKind::YearStyle:
      std::swprintf(buffer, 64, L"%d", *SettingInt(block, value));
      return buffer;
    case SettingKind::Colour:
      std::swprintf(buffer, 64, L"0x%06X", static_cast<unsigned>(*SettingColour(block, value)));
      return buffer;
    case SettingKind::Coordinate:
      std::swprintf(buffer, 64, L"%f", *SettingDouble(block, value));
      return buffer;
    case SettingKind::Text:
      return SettingText(block, value);
  }
  return {};
}
