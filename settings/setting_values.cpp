/*
 * Describes every setting as a row of one table and does all checking and converting from that
 * row. A row holds the setting's name, its kind, a pointer to the SettingsBlock member that stores
 * it, and its range or text size. Callers find a row by name, then use it to set the member from
 * text, clamp it or print it; each of these switches on the kind and reaches the member through
 * the accessors. A new setting of an existing kind therefore needs a member and a row, but no new
 * code.
 */
#include "settings/setting_values.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <cwctype>

#include "platform/format_text.h"
#include "platform/wide_copy.h"
#include "platform/read_double.h"

namespace {
// The bounds are doubles so that one pair of fields serves every kind. A double holds each 32-bit
// integer exactly, so comparing against them does not round.
constexpr double IntLow = INT_MIN;
constexpr double IntHigh = INT_MAX;
constexpr double ColourHigh = 0xFFFFFFFFu;
// What the options pages' spinners allow for a pixel size or a count.
constexpr double PageSize = 999;
// The column widths' spinners stop at the screen's width; a width of the
// widest screen the item is drawn on, with room, keeps every pixel sum far
// inside 32 bits.
constexpr double ScreenWidth = 4096;
}  // namespace

// Each macro makes the setting's name from the member's own name, so renaming a member also
// renames the setting. Of the five member pointers just the one that suits the kind is set; the
// initialisers must keep the order integer, colour, number, path, face.
#define SORVEL_INT(name, low, high)                                                             \
  {L## #name, SettingKind::Integer, &SettingsBlock::name, nullptr, nullptr, nullptr, nullptr, 0, \
   low, high}
// Kept in the integer slot like SORVEL_INT, but the range starts at -1.
#define SORVEL_YEAR(name, high) \
  {L## #name, SettingKind::YearStyle, &SettingsBlock::name, nullptr, nullptr, nullptr, nullptr, 0, -1, high}
#define SORVEL_COLOUR(name) \
  {L## #name, SettingKind::Colour, nullptr, &SettingsBlock::name, nullptr, nullptr, nullptr, 0, 0, ColourHigh}
#define SORVEL_COORD(name, low, high)                                                          \
  {L## #name, SettingKind::Coordinate, nullptr, nullptr, &SettingsBlock::name, nullptr, nullptr, 0, \
   low, high}
// The text size is taken from the member's array, in characters and with room for the NUL, so it
// follows a change of the array's length.
#define SORVEL_PATH(name)                                                                  \
  {L## #name, SettingKind::Text, nullptr, nullptr, nullptr, &SettingsBlock::name, nullptr,     \
   static_cast<int>(sizeof(SettingsBlock::name) / sizeof(wchar_t)), 0, 0}
#define SORVEL_FACE(name)                                                              \
  {L## #name, SettingKind::Text, nullptr, nullptr, nullptr, nullptr, &SettingsBlock::name, \
   static_cast<int>(sizeof(SettingsBlock::name) / sizeof(wchar_t)), 0, 0}

// Every number's range keeps the item's arithmetic defined and its work
// bounded: the pages' spinner ranges where they have one.
const SettingValue SettingValues[SettingValueCount] = {
    SORVEL_PATH(DataFolder),
    SORVEL_PATH(Gengo),
    SORVEL_INT(Gan, IntLow, IntHigh),
    SORVEL_YEAR(Year, 2),
    SORVEL_INT(List, 0, 9999),
    SORVEL_INT(Everyday, 0, 1),
    SORVEL_INT(ObonMonth, 1, 12),
    SORVEL_INT(ObonDay, 1, 31),
    SORVEL_INT(Clock, 0, 1),
    SORVEL_INT(SunBar, 0, PageSize),
    SORVEL_INT(SunBarW, 0, PageSize),
    SORVEL_INT(SunBarBk, 0, 1),
    SORVEL_INT(Kyureki, 0, 1),
    SORVEL_INT(Shougatsu, 0, 1),
    SORVEL_YEAR(KYear, 5),
    SORVEL_COORD(Lat, -90, 90),
    SORVEL_COORD(Lng, -180, 180),
    SORVEL_INT(Altitude, 0, 9999),
    SORVEL_INT(Zassetsu, 0, 1),
    SORVEL_INT(Watokei, 0, 10),
    SORVEL_INT(LRoku, 0, 1),
    SORVEL_INT(Sanrinbo, 0, 1),
    SORVEL_FACE(FaceName),
    SORVEL_INT(CharSet, 0, 255),
    SORVEL_INT(TextSize, 0, PageSize),
    SORVEL_FACE(KFaceName),
    SORVEL_INT(KCharSet, 0, 255),
    SORVEL_INT(KTextSize, 0, PageSize),
    SORVEL_INT(LineSpace, 0, PageSize),
    SORVEL_INT(ListMonth, 0, PageSize),
    SORVEL_INT(LTextSize, 0, PageSize),
    SORVEL_INT(LDateW, 0, ScreenWidth),
    SORVEL_INT(LDaycW, 0, ScreenWidth),
    SORVEL_INT(LSubjW, 0, ScreenWidth),
    SORVEL_INT(LSepW, 0, PageSize),
    SORVEL_INT(Tap, 0, 1),
    SORVEL_COLOUR(CrText),
    SORVEL_COLOUR(CrKText),
    SORVEL_COLOUR(CrList),
    SORVEL_COLOUR(CrClock),
    SORVEL_COLOUR(CrWClock),
    SORVEL_COLOUR(CrWClock1),
    SORVEL_COLOUR(CrSunBarBk),
    SORVEL_COLOUR(CrSunBarSky),
    SORVEL_COLOUR(CrSunBar),
    SORVEL_COLOUR(CrSunBarMark),
    SORVEL_COLOUR(CrSat),
    SORVEL_COLOUR(CrSun),
    SORVEL_COLOUR(CrHol),
    SORVEL_COLOUR(CrToday),
    SORVEL_COLOUR(CrLine),
    SORVEL_INT(LDrawSat, 0, 1),
    SORVEL_INT(LDrawSun, 0, 1),
    SORVEL_INT(LDrawHol, 0, 1),
    SORVEL_INT(LDrawToday, 0, 1),
    SORVEL_INT(Rekichu, 0, 127),
    SORVEL_INT(LDrawRekichu, 0, 1),
    SORVEL_COLOUR(CrRekichu),
};

#undef SORVEL_INT
#undef SORVEL_COLOUR
#undef SORVEL_YEAR
#undef SORVEL_COORD
#undef SORVEL_PATH
#undef SORVEL_FACE

// The match is exact, case included: "Lat" is found, "lat" is not. Returns nullptr for an unknown
// name.
const SettingValue* FindSettingValue(const std::wstring& name) {
  for (const SettingValue& v : SettingValues) {
    if (name == v.name) return &v;
  }
  return nullptr;
}

namespace {
// Accepts the text only if all of it is one number; out is written on success alone.
bool ParseLong(const std::wstring& text, int base, long long& out) {
  // wcstoll would skip leading blanks, so they are refused here.
  if (text.empty() || std::iswspace(static_cast<wint_t>(text[0]))) return false;
  wchar_t* end = nullptr;
  // wcstoll sets errno on overflow but does not clear it, so an old error would otherwise refuse a
  // good number.
  errno = 0;
  const long long v = std::wcstoll(text.c_str(), &end, base);
  // No digits, something left over as in "12a", or a number outside long long.
  if (end == text.c_str() || *end != L'\0' || errno != 0) return false;
  out = v;
  return true;
}
}  // namespace

// The accessors do not check the kind: the caller must pick the one that matches, since the row's
// other member pointers are null.
int* SettingInt(SettingsBlock& block, const SettingValue& value) { return &(block.*value.integer); }
COLORREF* SettingColour(SettingsBlock& block, const SettingValue& value) {
  return &(block.*value.colour);
}
double* SettingDouble(SettingsBlock& block, const SettingValue& value) {
  return &(block.*value.number);
}
// Text has two member pointers, for paths and for font faces, and a row sets one of them.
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

// Compares before narrowing, so the cast to int always fits. With the range -1..2 of Year, 7
// becomes 2 and -5 becomes -1.
int ClampInt(const SettingValue& value, long long v) {
  if (static_cast<double>(v) < value.low) return static_cast<int>(value.low);
  if (static_cast<double>(v) > value.high) return static_cast<int>(value.high);
  return static_cast<int>(v);
}
}  // namespace

// Brings one stored value into its row's range; 1 when it had to change, 0 when it was fine
// already.
int ClampSetting(SettingsBlock& block, const SettingValue& value) {
  switch (value.kind) {
    case SettingKind::Integer:
    case SettingKind::YearStyle: {
      int& field = *SettingInt(block, value);
      const int held = ClampInt(value, field);
      if (held == field) return 0;
      field = held;
      return 1;
    }
    case SettingKind::Colour:
      return 0;  // every COLORREF is one
    case SettingKind::Coordinate: {
      double& field = *SettingDouble(block, value);
      if (InRange(value, field)) return 0;
      // Not a number reads as no number at all.
      field = std::isnan(field) ? 0.0 : field < value.low ? value.low : value.high;
      return 1;
    }
    case SettingKind::Text: {
      wchar_t* field = SettingText(block, value);
      // textSize counts the NUL, so this is the last index of the array. A field without a NUL
      // loses its last character to one, and every later read as a string then ends inside it.
      const std::size_t last = static_cast<std::size_t>(value.textSize) - 1;
      if (std::wmemchr(field, L'\0', last + 1) != nullptr) return 0;
      field[last] = L'\0';
      return 1;
    }
  }
  return 0;
}

// Puts the two bounds into scratch blocks and prints them with SettingToText, so that a range
// looks like the values themselves: "1..12" for ObonMonth, "-90.000000..90.000000" for Lat.
std::wstring SettingRangeText(const SettingValue& value) {
  SettingsBlock low{};
  SettingsBlock high{};
  switch (value.kind) {
    case SettingKind::Integer:
    case SettingKind::YearStyle:
      *SettingInt(low, value) = static_cast<int>(value.low);
      *SettingInt(high, value) = static_cast<int>(value.high);
      break;
    // The low block is already zero, which is the lowest colour.
    case SettingKind::Colour:
      *SettingColour(high, value) = static_cast<COLORREF>(value.high);
      break;
    case SettingKind::Coordinate:
      *SettingDouble(low, value) = value.low;
      *SettingDouble(high, value) = value.high;
      break;
    case SettingKind::Text:
      // A text has no range to show.
      return {};
  }
  return SettingToText(low, value) + L".." + SettingToText(high, value);
}

void ClampSettings(SettingsBlock& block) {
  for (const SettingValue& value : SettingValues) ClampSetting(block, value);
}

// SettingRefused leaves the block as it was, SettingHeld means the nearest allowed number was
// stored instead, and SettingSet that the value was accepted.
int SetSettingFromText(SettingsBlock& block, const SettingValue& value, const std::wstring& text) {
  switch (value.kind) {
    case SettingKind::Integer:
    case SettingKind::YearStyle: {
      long long v = 0;
      // A number beyond int is refused, not clamped: for List, "3000000000" is refused, while
      // "10000" is stored as 9999 and reported as held.
      if (!ParseLong(text, 10, v) || v < INT_MIN || v > INT_MAX) return SettingRefused;
      *SettingInt(block, value) = ClampInt(value, v);
      return InRange(value, static_cast<double>(v)) ? SettingSet : SettingHeld;
    }
    case SettingKind::Colour: {
      long long v = 0;
      // The prefix needs something after it. A bare "0x" goes to the decimal parse, which stops at
      // the x and refuses it.
      const bool hex = text.size() > 2 && text[0] == L'0' && (text[1] == L'x' || text[1] == L'X');
      if (hex ? !ParseLong(text.substr(2), 16, v) : !ParseLong(text, 10, v)) return SettingRefused;
      // Colours are never clamped, as the nearest number would be an unrelated colour: "-1" and
      // "0x100000000" are refused.
      if (!InRange(value, static_cast<double>(v))) return SettingRefused;
      *SettingColour(block, value) = static_cast<COLORREF>(v);
      return SettingSet;
    }
    case SettingKind::Coordinate: {
      // Leading blanks are refused, as in ParseLong.
      if (text.empty() || std::iswspace(static_cast<wint_t>(text[0]))) return SettingRefused;
      wchar_t* end = nullptr;
      const double v = ReadDouble(text.c_str(), &end);
      // nan, inf and what overflows a double cannot be stored as written.
      if (end == text.c_str() || *end != L'\0' || !std::isfinite(v)) return SettingRefused;
      double& field = *SettingDouble(block, value);
      field = v;
      // The number is stored first and then clamped in place: "95" for Lat ends as 90 and is
      // reported as held.
      return ClampSetting(block, value) ? SettingHeld : SettingSet;
    }
    case SettingKind::Text: {
      CopyWideTruncated(SettingText(block, value), static_cast<std::size_t>(value.textSize), text);
      return SettingSet;
    }
  }
  return SettingRefused;
}

std::wstring SettingToText(const SettingsBlock& block, const SettingValue& value) {
  // "%f" of the largest double is 316 characters.
  wchar_t buffer[400];
  int n = -1;
  switch (value.kind) {
    case SettingKind::Integer:
    case SettingKind::YearStyle:
      n = FormatInto(buffer, 400, L"%d", *SettingInt(block, value));
      break;
    case SettingKind::Colour:
      // Six digits at least, more when the top byte is set: 255 gives 0x0000FF. SetSettingFromText
      // reads this form back.
      n = FormatInto(buffer, 400, L"0x%06X", static_cast<unsigned>(*SettingColour(block, value)));
      break;
    case SettingKind::Coordinate:
      n = FormatInto(buffer, 400, L"%f", *SettingDouble(block, value));
      break;
    case SettingKind::Text: {
      const wchar_t* field = SettingText(block, value);
      const std::size_t size = static_cast<std::size_t>(value.textSize);
      // The search stays within the array, so a field without a NUL gives its full length instead
      // of reading on.
      const wchar_t* end = std::wmemchr(field, L'\0', size);
      return std::wstring(field, end != nullptr ? end : field + size);
    }
  }
  // A negative count from the formatting gives an empty text.
  return n < 0 ? std::wstring() : std::wstring(buffer, static_cast<std::size_t>(n));
}
