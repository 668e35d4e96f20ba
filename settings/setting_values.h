#pragma once
#include <cstddef>
#include <string>

#include "settings/settings.h"

// How a stored value is kept in the registry and in the block.
enum class SettingKind {
  Integer,     // REG_DWORD, signed 32-bit (flags too)
  Colour,      // REG_DWORD, COLORREF
  YearStyle,   // REG_DWORD, the field plus 1
  Text,        // REG_SZ, a wchar_t array of textSize
  Coordinate,  // REG_SZ, the double as "%f"
};

// The field of a Text value; the block holds texts of two sizes.
using PathField = wchar_t (SettingsBlock::*)[260];
using FaceField = wchar_t (SettingsBlock::*)[32];

struct SettingValue {
  const wchar_t* name;
  SettingKind kind;
  // The field: the one member pointer of the value's kind, the others null.
  int SettingsBlock::*integer;      // Integer, YearStyle
  COLORREF SettingsBlock::*colour;  // Colour
  double SettingsBlock::*number;    // Coordinate
  PathField path;                   // Text of 260
  FaceField face;                   // Text of 32
  int textSize;                     // wchar_t count with terminator, for Text
  // The values a number may hold (the field's value, not the stored one).
  double low;
  double high;
};

constexpr int SettingValueCount = 58;
// In the order the store saves them.
extern const SettingValue SettingValues[SettingValueCount];

// The entry of that value name (exact case), or nullptr.
const SettingValue* FindSettingValue(const std::wstring& name);

// Field access through a table entry.
int* SettingInt(SettingsBlock& block, const SettingValue& value);
COLORREF* SettingColour(SettingsBlock& block, const SettingValue& value);
double* SettingDouble(SettingsBlock& block, const SettingValue& value);
wchar_t* SettingText(SettingsBlock& block, const SettingValue& value);
const int* SettingInt(const SettingsBlock& block, const SettingValue& value);
const COLORREF* SettingColour(const SettingsBlock& block, const SettingValue& value);
const double* SettingDouble(const SettingsBlock& block, const SettingValue& value);
const wchar_t* SettingText(const SettingsBlock& block, const SettingValue& value);

// Brings the field into its row's range (a text gets its terminator, a
// coordinate that is not a number becomes 0); 1 when it changed the field.
int ClampSetting(SettingsBlock& block, const SettingValue& value);
// "LOW..HIGH" of a number's row, as SettingToText writes numbers.
std::wstring SettingRangeText(const SettingValue& value);
// Every stored field of the block.
void ClampSettings(SettingsBlock& block);

// What SetSettingFromText did.
constexpr int SettingRefused = 0;  // the field is unchanged
constexpr int SettingSet = 1;
constexpr int SettingHeld = 2;  // set to the nearest end of its range

// Sets the field from a user's text: integers in decimal (sign allowed),
// colours as 0xBBGGRR or decimal, Year/KYear as the field value, texts as
// given (cut to fit), coordinates as decimals. Refused when the text does not
// parse or its number cannot be stored as written (beyond 32 bits, not
// finite); a number outside the row's range is held to it.
int SetSettingFromText(SettingsBlock& block, const SettingValue& value, const std::wstring& text);

// The field as the user would write it back to SetSettingFromText
// (colours as 0xBBGGRR, coordinates with "%f").
std::wstring SettingToText(const SettingsBlock& block, const SettingValue& value);
