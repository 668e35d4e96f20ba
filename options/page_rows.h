#pragma once
// The options pages' controls, each bound to a stored setting by its value
// name: a page fills its rows from the settings and applies them back, with
// the ranges of the settings table.
#include "settings/setting_values.h"

enum class RowControl {
  Check,       // a check box of a 0/1 flag
  Spinner,     // an up-down control; its buddy box shows the value
  Text,        // an edit box of a text
  Number,      // an edit box of an integer, as wcstol reads it
  Coordinate,  // an edit box of a coordinate, as wcstod reads it
  YearList,    // a drop-down list of year styles, item i the value i - 1
};

struct PageRow {
  RowControl control;
  int controlId;  // a spinner's up-down control
  const wchar_t* setting;
  // A spinner that stops at the screen's width instead of its setting's high end.
  bool screenWidth;
  const wchar_t* const* names;  // a year list's items
  int nameCount;
};

struct PageRows {
  const PageRow* rows;
  int count;
};

// In the order each page fills them.
extern const PageRows BasicRows;    // 基本
extern const PageRows LunarRows;    // 旧暦
extern const PageRows DisplayRows;  // 表示
extern const PageRows ColourRows;   // 色: its switches

// The row's setting, or nullptr when the table has no value of that name.
const SettingValue* RowSetting(const PageRow& row);
// The values a spinner row offers: its setting's range, up to the screen's
// width for a width.
int RowLow(const SettingValue& value);
int RowHigh(const PageRow& row, const SettingValue& value, int screenWidth);
