/*
 * Ties the control ids of four option pages to settings by name, in constant tables that the
 * common page procedure walks to fill and to apply. A row carries no range: RowSetting finds the
 * setting by its name, and RowLow and RowHigh take the limits from it. Adding a plain control to a
 * page thus means adding one row whose name is in the settings table. Controls that share a
 * setting or need working copies stay out of the tables.
 */
#include "options/page_rows.h"

#include <cstddef>

#include "options/page_values.h"
#include "resources/resource_ids.h"

namespace {

constexpr PageRow Check(int id, const wchar_t* setting) {
  return {RowControl::Check, id, setting, false, nullptr, 0};
}
constexpr PageRow Spinner(int id, const wchar_t* setting) {
  return {RowControl::Spinner, id, setting, false, nullptr, 0};
}
// The true flag makes the page read the screen's width before filling, and makes RowHigh return
// that width.
constexpr PageRow WidthSpinner(int id, const wchar_t* setting) {
  return {RowControl::Spinner, id, setting, true, nullptr, 0};
}
constexpr PageRow Text(int id, const wchar_t* setting) {
  return {RowControl::Text, id, setting, false, nullptr, 0};
}
constexpr PageRow Number(int id, const wchar_t* setting) {
  return {RowControl::Number, id, setting, false, nullptr, 0};
}
constexpr PageRow Coordinate(int id, const wchar_t* setting) {
  return {RowControl::Coordinate, id, setting, false, nullptr, 0};
}
// Takes the array by reference so that the item count comes from the array itself and cannot
// differ from it.
template <std::size_t Count>
constexpr PageRow YearList(int id, const wchar_t* setting, const wchar_t* const (&names)[Count]) {
  return {RowControl::YearList, id, setting, false, names, static_cast<int>(Count)};
}

// The order is the stored format: 西暦 is -1, なし 0, 元号 1 and 年度 2. Moving an item changes the
// meaning of values already saved.
const wchar_t* const YearStyleNames[YearStyleCount] = {L"西暦", L"なし", L"元号", L"年度"};
// Here the values run from -1 to 5, and the same word can have another value than in the list
// above: なし is 1 here, 0 there.
const wchar_t* const LunarYearStyleNames[LunarYearStyleCount] = {
    L"西暦", L"なし(和風)", L"なし", L"元号(和風)", L"元号", L"なし(和風２)", L"元号(和風２)"};

// Each string is a lookup key, so a misspelt one still compiles, but its control is then skipped.
const PageRow Basic[] = {
    Text(IDC_BASIC_FOLDER, L"DataFolder"),
    Text(IDC_BASIC_GENGO, L"Gengo"),
    Number(IDC_BASIC_GAN, L"Gan"),
    YearList(IDC_BASIC_YEAR, L"Year", YearStyleNames),
    Check(IDC_BASIC_CLOCK, L"Clock"),
    Check(IDC_BASIC_EVERYDAY, L"Everyday"),
    Spinner(IDC_BASIC_LIST_SPIN, L"List"),
    Spinner(IDC_BASIC_OBON_MONTH_SPIN, L"ObonMonth"),
    Spinner(IDC_BASIC_OBON_DAY_SPIN, L"ObonDay"),
    Spinner(IDC_BASIC_SUNBAR_SPIN, L"SunBar"),
};

// The temporal clock's two boxes are the page's own.
const PageRow Lunar[] = {
    Check(IDC_LUNAR_KYUREKI, L"Kyureki"),
    Check(IDC_LUNAR_SHOUGATSU, L"Shougatsu"),
    YearList(IDC_LUNAR_YEAR, L"KYear", LunarYearStyleNames),
    Coordinate(IDC_LUNAR_LAT, L"Lat"),
    Coordinate(IDC_LUNAR_LNG, L"Lng"),
    Number(IDC_LUNAR_ALTITUDE, L"Altitude"),
    Check(IDC_LUNAR_ZASSETSU, L"Zassetsu"),
    Check(IDC_LUNAR_ROKU, L"LRoku"),
    Check(IDC_LUNAR_SANRINBO, L"Sanrinbo"),
};

// The two font lists are the page's own.
const PageRow Display[] = {
    Spinner(IDC_DISPLAY_SIZE_SPIN, L"TextSize"),
    Spinner(IDC_DISPLAY_KSIZE_SPIN, L"KTextSize"),
    Spinner(IDC_DISPLAY_LINESPACE_SPIN, L"LineSpace"),
    Spinner(IDC_DISPLAY_LISTMONTH_SPIN, L"ListMonth"),
    Spinner(IDC_DISPLAY_LSIZE_SPIN, L"LTextSize"),
    WidthSpinner(IDC_DISPLAY_DATEW_SPIN, L"LDateW"),
    WidthSpinner(IDC_DISPLAY_DAYCW_SPIN, L"LDaycW"),
    WidthSpinner(IDC_DISPLAY_SUBJW_SPIN, L"LSubjW"),
    Spinner(IDC_DISPLAY_SEPW_SPIN, L"LSepW"),
    Check(IDC_DISPLAY_TAP, L"Tap"),
};

// The colours are edited on working copies, by the page itself.
const PageRow Colour[] = {
    Check(IDC_COLOUR_SUNBAR_BK, L"SunBarBk"),   Check(IDC_COLOUR_DRAW_SAT, L"LDrawSat"),
    Check(IDC_COLOUR_DRAW_SUN, L"LDrawSun"),    Check(IDC_COLOUR_DRAW_HOL, L"LDrawHol"),
    Check(IDC_COLOUR_DRAW_TODAY, L"LDrawToday"), Check(IDC_COLOUR_DRAW_REKICHU, L"LDrawRekichu"),
};

// Keeps a pointer to the rows, not a copy; the arrays passed are static, so it stays valid.
template <std::size_t Count>
constexpr PageRows RowsOf(const PageRow (&rows)[Count]) {
  return {rows, static_cast<int>(Count)};
}

}  // namespace

// A const at namespace scope is private to its source unless declared extern first; the header's
// declarations make these four visible to the pages.
const PageRows BasicRows = RowsOf(Basic);
const PageRows LunarRows = RowsOf(Lunar);
const PageRows DisplayRows = RowsOf(Display);
const PageRows ColourRows = RowsOf(Colour);

// Searched by name at each call; callers must check for nullptr before using the setting.
const SettingValue* RowSetting(const PageRow& row) { return FindSettingValue(row.setting); }

int RowLow(const SettingValue& value) { return static_cast<int>(value.low); }

// On a screen 480 wide, a width row ends at 480 whatever its setting's high end is.
int RowHigh(const PageRow& row, const SettingValue& value, int screenWidth) {
  return row.screenWidth ? screenWidth : static_cast<int>(value.high);
}
