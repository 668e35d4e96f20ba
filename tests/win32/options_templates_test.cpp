// The options' dialog templates as sorvel.dll carries them: every control
// under the id the code uses, of its kind, with its text and rectangle
// (dialog units), and each spinner tied once to the box before it.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <string>
#include <vector>

#include "options_support.h"
#include "resources/resource_ids.h"

namespace {

// Opens each dialog template in sorvel.dll as a real window and compares the result with a
// hand-written table of controls. Each test passes its table to ExpectTemplate, which creates the
// dialog with a procedure that changes nothing, checks its size and number of children, then finds
// each row by id and checks class, text, styles and rectangle. Expected rectangles are converted
// from dialog units by the dialog itself, so the tests hold for whatever font the template gives.
// The order of rows matters in one place: a Spin row must come directly after the row of its box.
enum Kind { Label, Edit, List, Check, Spin, Button, Sample, Cell };

// One expected control, filled from the tables' braces in field order. Edit and List rows leave
// the text empty because it is not compared.
struct Control {
  int id;
  Kind kind;
  const wchar_t* text;
  // In dialog units, as the template states them. For a Spin row these four are not compared,
  // since the spinner moves itself to its box.
  int x, y, w, h;
};

// Returns TRUE only for WM_INITDIALOG, which lets the dialog manager set the first focus; every
// other message gets its default handling. Nothing fills or moves a control, so what is measured
// comes from the template and the controls themselves.
INT_PTR CALLBACK InertProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// Check boxes and push buttons share the class Button, and Label, Sample and Cell are all Static.
// The class alone can't tell these apart, so ExpectTemplate looks at the styles of Check, Sample
// and Cell as well.
const wchar_t* ClassOf(Kind kind) {
  switch (kind) {
    case Edit: return L"Edit";
    case List: return L"ComboBox";
    case Check:
    case Button: return L"Button";
    case Spin: return L"msctls_updown32";
    default: return L"Static";
  }
}

// The dialog manager draws a control's border as a sunken edge.
bool Bordered(HWND control) {
  return (GetWindowLongW(control, GWL_STYLE) & WS_BORDER) ||
         (GetWindowLongW(control, GWL_EXSTYLE) & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE));
}

// As the dialog manager places a control: origin and size mapped apart.
RECT InPixels(HWND dialog, int x, int y, int w, int h) {
  // Width and height travel in the right and bottom fields, so each is rounded on its own before
  // being added to the origin. With a horizontal base unit of 6 pixels, x 79 and width 43 become
  // 119 and 65, which end at 184; mapping the edge 122 directly would give 183 and fail by a
  // pixel.
  RECT r{x, y, w, h};
  MapDialogRect(dialog, &r);
  return {r.left, r.top, r.left + r.right, r.top + r.bottom};
}

// The control's actual rectangle in the dialog's client coordinates, the same ones InPixels gives.
// The RECT is passed as two points, its top left and bottom right corners.
RECT Placed(HWND dialog, HWND control) {
  RECT r{};
  GetWindowRect(control, &r);
  MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// Returns void because the ASSERT macros leave the function with a plain return. A missing dialog
// or control ends the check there, while a wrong style or position is recorded and the loop goes
// on to the next row.
void ExpectTemplate(HMODULE dll, int dialogId, int width, int height, const std::vector<Control>& controls) {
  // The up-down class has to be registered before the dialog is created: a template that names an
  // unknown class makes the creation fail as a whole.
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_UPDOWN_CLASS | ICC_TAB_CLASSES};
  InitCommonControlsEx(&icc);
  HWND dialog = CreateDialogParamW(dll, MAKEINTRESOURCEW(dialogId), nullptr, InertProc, 0);
  ASSERT_NE(nullptr, dialog) << dialogId;
  RECT client{};
  GetClientRect(dialog, &client);
  // A template's size is that of the client area, with the frame outside it, so it is compared
  // with the client rectangle. Both start at 0, which makes right and bottom the width and height.
  const RECT size = InPixels(dialog, 0, 0, width, height);
  EXPECT_EQ(size.right, client.right) << dialogId;
  EXPECT_EQ(size.bottom, client.bottom) << dialogId;
  int count = 0;
  // Counts direct children only, so windows inside a control don't add to it. An equal count
  // catches a control added to the template but not to the table, which the search by id below
  // would never notice.
  for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) ++count;
  EXPECT_EQ(static_cast<int>(controls.size()), count) << dialogId;

  for (size_t i = 0; i < controls.size(); ++i) {
    const Control& c = controls[i];
    HWND control = GetDlgItem(dialog, c.id);
    ASSERT_NE(nullptr, control) << dialogId << " id " << c.id;
    wchar_t cls[64] = {};
    GetClassNameW(control, cls, 64);
    // Compared without regard to case, as window class names are.
    EXPECT_EQ(0, lstrcmpiW(ClassOf(c.kind), cls)) << c.id;
    wchar_t text[64] = {};
    GetWindowTextW(control, text, 64);
    // The text of an edit box or a drop-down list is its content, not a caption, and a spinner may
    // write its number into its box.
    if (c.kind != Edit && c.kind != List) {
      EXPECT_STREQ(c.text, text) << c.id;
    }
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    const RECT want = InPixels(dialog, c.x, c.y, c.w, c.h);
    const RECT got = Placed(dialog, control);
    switch (c.kind) {
      case Edit:
        EXPECT_TRUE(Bordered(control)) << c.id;
        EXPECT_TRUE(style & WS_TABSTOP) << c.id;
        EXPECT_TRUE(style & ES_AUTOHSCROLL) << c.id;
        break;
      case List:
        // The combo box type is a number in the low two bits, not a set of flags: simple is 1,
        // drop-down 2 and drop-down list 3. Only comparing the whole field tells them apart.
        EXPECT_EQ(CBS_DROPDOWNLIST, style & 3) << c.id;
        // A sorting list would order its entries by text, so an index would no longer follow the
        // order in which they were added.
        EXPECT_FALSE(style & CBS_SORT) << c.id;
        break;
      case Check:
        // The button type fills the low four bits. Testing single bits would also accept a group
        // box, whose type 7 contains the 3 of an automatic check box.
        EXPECT_EQ(BS_AUTOCHECKBOX, style & 0xF) << c.id;
        EXPECT_TRUE(style & WS_TABSTOP) << c.id;
        break;
      case Sample:
      case Cell:
        // Without SS_NOTIFY a static control lets clicks fall through to the dialog and sends no
        // click notification of its own.
        EXPECT_TRUE(style & SS_NOTIFY) << c.id;
        EXPECT_TRUE(Bordered(control)) << c.id;
        break;
      case Spin: {
        // UDS_AUTOBUDDY picks the control just before the spinner in window order, and
        // UDS_ALIGNRIGHT puts the spinner inside that box's right edge and narrows the box. The
        // comparison asks for at least these bits, so a spinner may have more, such as the hue
        // spinner's UDS_WRAP.
        const LONG spin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS;
        EXPECT_EQ(spin, style & spin) << c.id;
        // Tied to the box just before it, once: the box ends where the spinner starts.
        ASSERT_GT(i, 0u);
        // The table's previous row stands for the control the spinner should have picked. If
        // another control came between the two in the template, the buddy would be a different
        // window and the next check would fail.
        const Control& box = controls[i - 1];
        HWND buddy = reinterpret_cast<HWND>(SendMessageW(control, UDM_GETBUDDY, 0, 0));
        EXPECT_EQ(GetDlgItem(dialog, box.id), buddy) << c.id;
        const RECT boxWant = InPixels(dialog, box.x, box.y, box.w, box.h);
        const RECT boxGot = Placed(dialog, buddy);
        // The spinner has to end where the template ended the box, whatever its own row says. The
        // list rows' box runs from 36 to 67 and its spinner is listed at 67 to 77, yet once tied
        // the spinner's right edge is expected at 67. Two pixels are allowed for borders and
        // rounding.
        EXPECT_NEAR(boxWant.right, got.right, 2) << c.id;
        // Measured between the two windows as they stand, so this finds a gap or an overlap left
        // by the tying.
        EXPECT_NEAR(got.left, boxGot.right, 2) << c.id;
        break;
      }
      default: break;
    }
    // A box followed by a spinner has given up part of its width, so its right edge is left to the
    // Spin case of the next row. Its left, top and bottom are still compared.
    const bool narrowed = i + 1 < controls.size() && controls[i + 1].kind == Spin;
    if (c.kind == Spin) continue;
    EXPECT_EQ(want.left, got.left) << c.id;
    EXPECT_EQ(want.top, got.top) << c.id;
    if (!narrowed) {
      EXPECT_EQ(want.right, got.right) << c.id;
    }
    // A combo box's template height includes its opened list, for instance 52 units for the year
    // list, while the closed window is only as tall as its selection field.
    if (c.kind != List) {
      EXPECT_EQ(want.bottom, got.bottom) << c.id;
    }
  }
  DestroyWindow(dialog);
}

using OptionsTemplates = OptionsTest;

// The count is exact, so these two buttons are all the template may hold; a tab control placed in
// it would fail here.
TEST_F(OptionsTemplates, OptionsDialog) {
  ExpectTemplate(dll, IDD_OPTIONS, 148, 90,
                 {{IDOK, Button, L"OK", 29, 74, 50, 14}, {IDCANCEL, Button, L"キャンセル", 85, 74, 50, 14}});
}

// Rectangles are the template's own and may overlap: the folder label runs from 4 to 66 although
// its box starts at 45. They can't be worked out from their neighbours, so a move in the template
// needs the same move here.
TEST_F(OptionsTemplates, BasicPage) {
  ExpectTemplate(dll, IDD_PAGE_BASIC, 187, 171,
                 {{IDC_BASIC_FOLDER_LABEL, Label, L"データフォルダ", 4, 4, 62, 8},
                  {IDC_BASIC_FOLDER, Edit, L"", 45, 2, 72, 12},
                  {IDC_BASIC_GENGO_LABEL, Label, L"元号", 4, 17, 31, 8},
                  {IDC_BASIC_GENGO, Edit, L"", 21, 15, 36, 12},
                  {IDC_BASIC_GAN_LABEL, Label, L"元年", 64, 17, 31, 8},
                  {IDC_BASIC_GAN, Edit, L"", 81, 15, 36, 12},
                  {IDC_BASIC_YEAR_LABEL, Label, L"年表示", 4, 30, 45, 8},
                  {IDC_BASIC_YEAR, List, L"", 36, 28, 42, 52},
                  {IDC_BASIC_CLOCK, Check, L"時計表示", 79, 29, 43, 10},
                  {IDC_BASIC_LIST_LABEL, Label, L"リスト行数", 4, 42, 45, 8},
                  {IDC_BASIC_LIST, Edit, L"", 36, 41, 31, 12},
                  {IDC_BASIC_LIST_SPIN, Spin, L"Spin1", 67, 40, 10, 14},
                  {IDC_BASIC_EVERYDAY, Check, L"全日表示", 79, 42, 43, 10},
                  {IDC_BASIC_OBON_LABEL, Label, L"お盆日付", 4, 56, 38, 8},
                  {IDC_BASIC_OBON_MONTH, Edit, L"", 36, 54, 31, 12},
                  {IDC_BASIC_OBON_MONTH_SPIN, Spin, L"Spin1", 66, 53, 10, 14},
                  {IDC_BASIC_MONTH_LABEL, Label, L"月", 61, 56, 27, 8},
                  {IDC_BASIC_OBON_DAY, Edit, L"", 75, 54, 31, 12},
                  {IDC_BASIC_OBON_DAY_SPIN, Spin, L"Spin1", 106, 53, 10, 14},
                  {IDC_BASIC_DAY_LABEL, Label, L"日", 100, 56, 27, 8},
                  {IDC_BASIC_SUNBAR_LABEL, Label, L"日出没バー", 4, 69, 45, 8},
                  {IDC_BASIC_SUNBAR, Edit, L"", 36, 67, 31, 12},
                  {IDC_BASIC_SUNBAR_SPIN, Spin, L"Spin1", 66, 66, 10, 14},
                  {IDC_BASIC_DELETE, Button, L"設定削除", 78, 67, 39, 13}});
}

// No row here is a spinner, so the three edit boxes are compared on all four sides.
TEST_F(OptionsTemplates, LunarPage) {
  ExpectTemplate(dll, IDD_PAGE_LUNAR, 187, 131,
                 {{IDC_LUNAR_KYUREKI, Check, L"旧暦表示", 4, 4, 43, 10},
                  {IDC_LUNAR_SHOUGATSU, Check, L"正月表示", 61, 4, 43, 10},
                  {IDC_LUNAR_YEAR_LABEL, Label, L"旧暦年表示", 4, 16, 45, 8},
                  {IDC_LUNAR_YEAR, List, L"", 45, 14, 50, 79},
                  {IDC_LUNAR_LAT_LABEL, Label, L"緯度", 4, 30, 31, 8},
                  {IDC_LUNAR_LAT, Edit, L"", 21, 28, 36, 12},
                  {IDC_LUNAR_LNG_LABEL, Label, L"経度", 62, 30, 31, 8},
                  {IDC_LUNAR_LNG, Edit, L"", 79, 28, 36, 12},
                  {IDC_LUNAR_ALTITUDE_LABEL, Label, L"標高", 4, 43, 31, 8},
                  {IDC_LUNAR_ALTITUDE, Edit, L"", 21, 41, 36, 12},
                  {IDC_LUNAR_ZASSETSU, Check, L"旧入梅・半夏生", 61, 42, 74, 10},
                  {IDC_LUNAR_WATOKEI, Check, L"和時計", 4, 55, 41, 10},
                  {IDC_LUNAR_TENTHS, Check, L"10等分表示", 46, 55, 63, 10},
                  {IDC_LUNAR_LIST_LABEL, Label, L"リスト表示", 4, 67, 35, 8},
                  {IDC_LUNAR_ROKU, Check, L"六曜", 39, 66, 35, 10},
                  {IDC_LUNAR_SANRINBO, Check, L"三りんぼう", 76, 66, 48, 10}});
}

// The ids are plain numbers, so renumbering the resources fails here even if every use of them was
// changed too. If the whole block moved, the check would stop at the first row with "id 1200".
TEST_F(OptionsTemplates, RekichuPage) {
  ExpectTemplate(dll, IDD_PAGE_REKICHU, 187, 131,
                 {{1200, Label, L"リストに表示", 4, 4, 60, 8},     {1201, Check, L"天赦日", 4, 16, 56, 10},
                  {1202, Check, L"一粒万倍日", 64, 16, 64, 10},    {1203, Check, L"不成就日", 4, 28, 56, 10},
                  {1204, Check, L"寅の日", 64, 28, 56, 10},        {1205, Check, L"巳の日・己巳の日", 4, 40, 88, 10},
                  {1206, Check, L"月の満ち欠け", 4, 52, 70, 10},   {1207, Check, L"七十二候", 4, 64, 56, 10}});
}

// Every edit box on this page has a spinner, so the right edges of the boxes are checked only
// through the spinners that follow them.
TEST_F(OptionsTemplates, DisplayPage) {
  ExpectTemplate(dll, IDD_PAGE_DISPLAY, 187, 178,
                 {{IDC_DISPLAY_FONT_LABEL, Label, L"フォント", 4, 4, 42, 8},
                  {IDC_DISPLAY_FACE, List, L"", 28, 2, 54, 45},
                  {IDC_DISPLAY_SIZE, Edit, L"", 84, 2, 31, 12},
                  {IDC_DISPLAY_SIZE_SPIN, Spin, L"Spin1", 115, 1, 10, 14},
                  {IDC_DISPLAY_KFONT_LABEL, Label, L"旧暦", 4, 16, 42, 8},
                  {IDC_DISPLAY_KFACE, List, L"", 28, 14, 54, 45},
                  {IDC_DISPLAY_KSIZE, Edit, L"", 84, 14, 31, 12},
                  {IDC_DISPLAY_KSIZE_SPIN, Spin, L"Spin1", 115, 13, 10, 14},
                  {IDC_DISPLAY_LINESPACE_LABEL, Label, L"行間", 4, 29, 27, 8},
                  {IDC_DISPLAY_LINESPACE, Edit, L"", 28, 27, 31, 12},
                  {IDC_DISPLAY_LINESPACE_SPIN, Spin, L"Spin1", 59, 26, 10, 14},
                  {IDC_DISPLAY_TAP, Check, L"タップで表トグル", 55, 29, 70, 10},
                  {IDC_DISPLAY_LISTMONTH_LABEL, Label, L"表月数", 4, 42, 33, 8},
                  {IDC_DISPLAY_LISTMONTH, Edit, L"", 28, 40, 31, 12},
                  {IDC_DISPLAY_LISTMONTH_SPIN, Spin, L"Spin1", 58, 39, 10, 14},
                  {IDC_DISPLAY_LFONT_LABEL, Label, L"フォント", 60, 42, 33, 8},
                  {IDC_DISPLAY_LSIZE, Edit, L"", 84, 40, 31, 12},
                  {IDC_DISPLAY_LSIZE_SPIN, Spin, L"Spin1", 115, 39, 10, 14},
                  {IDC_DISPLAY_DATEW_LABEL, Label, L"日付幅", 4, 55, 27, 8},
                  {IDC_DISPLAY_DATEW, Edit, L"", 28, 53, 31, 12},
                  {IDC_DISPLAY_DATEW_SPIN, Spin, L"Spin1", 59, 52, 10, 14},
                  {IDC_DISPLAY_DAYCW_LABEL, Label, L"日数幅", 60, 55, 27, 8},
                  {IDC_DISPLAY_DAYCW, Edit, L"", 84, 53, 31, 12},
                  {IDC_DISPLAY_DAYCW_SPIN, Spin, L"Spin1", 115, 52, 10, 14},
                  {IDC_DISPLAY_SUBJW_LABEL, Label, L"件名幅", 4, 68, 27, 8},
                  {IDC_DISPLAY_SUBJW, Edit, L"", 28, 66, 31, 12},
                  {IDC_DISPLAY_SUBJW_SPIN, Spin, L"Spin1", 59, 65, 10, 14},
                  {IDC_DISPLAY_SEPW_LABEL, Label, L"隙間幅", 60, 68, 27, 8},
                  {IDC_DISPLAY_SEPW, Edit, L"", 84, 66, 31, 12},
                  {IDC_DISPLAY_SEPW_SPIN, Spin, L"Spin1", 115, 65, 10, 14}});
}

// A Sample must have a border and report clicks, while the Button beside it is checked for class,
// text and rectangle only.
TEST_F(OptionsTemplates, ColourPage) {
  ExpectTemplate(dll, IDD_PAGE_COLOUR, 187, 169,
                 {{IDC_COLOUR_TEXT_LABEL, Sample, L"日付", 3, 3, 28, 10},
                  {IDC_COLOUR_TEXT, Button, L"", 33, 3, 12, 10},
                  {IDC_COLOUR_KTEXT_LABEL, Sample, L"旧暦", 3, 15, 28, 10},
                  {IDC_COLOUR_KTEXT, Button, L"", 33, 15, 12, 10},
                  {IDC_COLOUR_LIST_LABEL, Sample, L"リスト", 3, 27, 28, 10},
                  {IDC_COLOUR_LIST, Button, L"", 33, 27, 12, 10},
                  {IDC_COLOUR_CLOCK_LABEL, Sample, L"時計", 3, 39, 28, 10},
                  {IDC_COLOUR_CLOCK, Button, L"", 33, 39, 12, 10},
                  {IDC_COLOUR_WCLOCK_LABEL, Sample, L"和時昼", 3, 51, 28, 10},
                  {IDC_COLOUR_WCLOCK, Button, L"", 33, 51, 12, 10},
                  {IDC_COLOUR_WCLOCK1_LABEL, Sample, L"和時夜", 3, 63, 28, 10},
                  {IDC_COLOUR_WCLOCK1, Button, L"", 33, 63, 12, 10},
                  {IDC_COLOUR_SUNBAR_BK, Check, L"", 51, 3, 10, 9},
                  {IDC_COLOUR_SUNBARBK, Button, L"", 61, 3, 12, 10},
                  {IDC_COLOUR_SUNBARBK_LABEL, Sample, L"■", 74, 3, 13, 10},
                  {IDC_COLOUR_SUNBARSKY_LABEL, Sample, L"■", 89, 3, 13, 10},
                  {IDC_COLOUR_SUNBARSKY, Button, L"", 104, 3, 12, 10},
                  {IDC_COLOUR_SUNBAR, Button, L"", 117, 3, 12, 10},
                  {IDC_COLOUR_DRAW_SAT, Check, L"", 64, 15, 10, 9},
                  {IDC_COLOUR_SAT_LABEL, Sample, L"土曜", 74, 15, 28, 10},
                  {IDC_COLOUR_SAT, Button, L"", 104, 15, 12, 10},
                  {IDC_COLOUR_DRAW_SUN, Check, L"", 64, 27, 10, 9},
                  {IDC_COLOUR_SUN_LABEL, Sample, L"日曜", 74, 27, 28, 10},
                  {IDC_COLOUR_SUN, Button, L"", 104, 27, 12, 10},
                  {IDC_COLOUR_DRAW_HOL, Check, L"", 64, 39, 10, 9},
                  {IDC_COLOUR_HOL_LABEL, Sample, L"祝日", 74, 39, 28, 10},
                  {IDC_COLOUR_HOL, Button, L"", 104, 39, 12, 10},
                  {IDC_COLOUR_DRAW_TODAY, Check, L"", 64, 51, 10, 9},
                  {IDC_COLOUR_TODAY_LABEL, Sample, L"今日", 74, 51, 28, 10},
                  {IDC_COLOUR_TODAY, Button, L"", 104, 51, 12, 10},
                  {IDC_COLOUR_REVERT, Button, L"戻す", 49, 63, 20, 10},
                  {IDC_COLOUR_LINE_LABEL, Sample, L"──", 74, 63, 28, 10},
                  {IDC_COLOUR_LINE, Button, L"", 104, 63, 12, 10},
                  {IDC_COLOUR_DRAW_REKICHU, Check, L"", 64, 75, 10, 9},
                  {IDC_COLOUR_REKICHU_LABEL, Sample, L"暦注", 74, 75, 28, 10},
                  {IDC_COLOUR_REKICHU, Button, L"", 104, 75, 12, 10}});
}

TEST_F(OptionsTemplates, ColourPicker) {
  // Here the spinners are listed where they end up: the red box spans 28 to 62 and its spinner 52
  // to 62. The current colour's label lies over the right half of the start cell, which spans 4 to
  // 24.
  std::vector<Control> controls = {
      {IDC_PICKER_START, Cell, L"", 4, 8, 20, 12},
      {IDC_PICKER_CURRENT, Label, L"", 14, 9, 10, 11},
      {IDC_PICKER_R_LABEL, Label, L"R", 28, 0, 10, 8},
      {IDC_PICKER_G_LABEL, Label, L"G", 64, 0, 10, 8},
      {IDC_PICKER_B_LABEL, Label, L"B", 100, 0, 10, 8},
      {IDC_PICKER_RED, Edit, L"", 28, 8, 34, 12},
      {IDC_PICKER_RED_SPIN, Spin, L"Spin1", 52, 8, 10, 12},
      {IDC_PICKER_GREEN, Edit, L"", 64, 8, 34, 12},
      {IDC_PICKER_GREEN_SPIN, Spin, L"Spin1", 88, 8, 10, 12},
      {IDC_PICKER_BLUE, Edit, L"", 100, 8, 34, 12},
      {IDC_PICKER_BLUE_SPIN, Spin, L"Spin1", 124, 8, 10, 12},
      {IDC_PICKER_H_LABEL, Label, L"H", 28, 21, 10, 8},
      {IDC_PICKER_S_LABEL, Label, L"S", 64, 21, 10, 8},
      {IDC_PICKER_L_LABEL, Label, L"L", 100, 21, 10, 8},
      {IDC_PICKER_HUE, Edit, L"", 28, 29, 34, 12},
      {IDC_PICKER_HUE_SPIN, Spin, L"Spin1", 52, 29, 10, 12},
      {IDC_PICKER_SAT, Edit, L"", 64, 29, 34, 12},
      {IDC_PICKER_SAT_SPIN, Spin, L"Spin1", 88, 29, 10, 12},
      {IDC_PICKER_LIGHT, Edit, L"", 100, 29, 34, 12},
      {IDC_PICKER_LIGHT_SPIN, Spin, L"Spin1", 124, 29, 10, 12},
      {IDC_PICKER_RECENT_FIRST, Cell, L"", 4, 24, 10, 8},
      {IDC_PICKER_RECENT_FIRST + 1, Cell, L"", 15, 24, 10, 8},
      {IDC_PICKER_RECENT_FIRST + 2, Cell, L"", 4, 33, 10, 8},
      {IDC_PICKER_RECENT_FIRST + 3, Cell, L"", 15, 33, 10, 8},
  };
  // The six cells have consecutive ids and tops from 46 to 96, level with the six grid rows below.
  for (int k = 0; k < 6; ++k)
    controls.push_back({IDC_PICKER_HUE_CELL_FIRST + k, Cell, L"", 4, 46 + 10 * k, 10, 8});
  // Each grid row has its own first id, so the rows need not follow one another in number; only
  // the eight ids within a row must be consecutive.
  const int rows[6] = {IDC_PICKER_GRID_ROW1, IDC_PICKER_GRID_ROW2, IDC_PICKER_GRID_ROW3,
                       IDC_PICKER_GRID_ROW4, IDC_PICKER_GRID_ROW5, IDC_PICKER_GRID_ROW6};
  // The third row's fourth cell (row 2, col 3) has the id IDC_PICKER_GRID_ROW3 + 3 at x 60, y 66.
  // With the 24 fixed rows and 6 hue cells, these 48 make 78 controls.
  for (int row = 0; row < 6; ++row) {
    for (int col = 0; col < 8; ++col)
      controls.push_back({rows[row] + col, Cell, L"", 18 + 14 * col, 46 + 10 * row, 10, 8});
  }
  ExpectTemplate(dll, IDD_COLOUR_PICKER, 187, 127, controls);
  // The hue spinner wraps around; its caption.
  HWND dialog = CreateDialogParamW(dll, MAKEINTRESOURCEW(IDD_COLOUR_PICKER), nullptr, InertProc, 0);
  // A fatal failure inside ExpectTemplate leaves only that function, so this second opening needs
  // its own check before its controls are read.
  ASSERT_NE(nullptr, dialog);
  EXPECT_TRUE(GetWindowLongW(GetDlgItem(dialog, IDC_PICKER_HUE_SPIN), GWL_STYLE) & UDS_WRAP);
  wchar_t caption[32] = {};
  GetWindowTextW(dialog, caption, 32);
  EXPECT_STREQ(L"色選択", caption);
  DestroyWindow(dialog);
}

}  // namespace
