// The colour page and its picker, driven inside the sheet: which colour the
// picker opens on, what it hands back, its fields, cells and closing.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <cwchar>
#include <string>
#include <vector>

#include "item_host.h"
#include "options/colour_model.h"
#include "options_driver.h"
#include "options_support.h"
#include "resources/resource_ids.h"
#include "settings/settings.h"

namespace {

using ColourPage = OptionsTest;
using ColourPicker = OptionsTest;

// The leading 0 makes an empty field read as 0, where std::stoi would throw for want of a digit;
// "12" becomes "012", still twelve.
int FieldValue(HWND picker, int id) { return std::stoi(L"0" + ControlText(picker, id)); }

// Takes the colour from red, green and blue alone; hue, saturation and lightness are left to
// Fields.
COLORREF FieldsColour(HWND picker) {
  return RGB(FieldValue(picker, IDC_PICKER_RED), FieldValue(picker, IDC_PICKER_GREEN),
             FieldValue(picker, IDC_PICKER_BLUE));
}

// The six fields as the user reads them: r, g, b, h, s, l.
std::vector<int> Fields(HWND picker) {
  std::vector<int> v;
  for (int id : {IDC_PICKER_RED, IDC_PICKER_GREEN, IDC_PICKER_BLUE, IDC_PICKER_HUE, IDC_PICKER_SAT,
                 IDC_PICKER_LIGHT})
    v.push_back(FieldValue(picker, id));
  return v;
}

// What the six fields should show for a colour, in the order that Fields reads them. The hue is
// brought below 360, so that 360 reads as 0, the same angle.
std::vector<int> ExpectedFields(COLORREF c) {
  int h = ColourComponent(c, ColourHue);
  if (h >= 360) h -= 360;
  return {GetRValue(c), GetGValue(c), GetBValue(c), h, ColourComponent(c, ColourSaturation),
          ColourComponent(c, ColourLightness)};
}

// How many pixels of the control show exactly that colour.
int PixelsOf(HWND control, COLORREF colour) {
  const DibPixels p = CaptureItem(control);
  int n = 0;
  // Only exact matches count, so pixels blended at the edge of a glyph are left out.
  for (COLORREF c : p.data) n += c == colour ? 1 : 0;
  return n;
}

COLORREF CentreOf(HWND control) {
  const DibPixels p = CaptureItem(control);
  // CLR_INVALID is not a value RGB can make, so an empty capture cannot pass for a colour.
  return p.width > 0 ? p.at(p.width / 2, p.height / 2) : CLR_INVALID;
}

// Posts the click instead of sending it: a sent click would hold the step until its handler
// returned, and this handler opens the picker that the following steps must drive.
OptionsStep PressColourButton(int id) {
  return OnPage(3, [id](HWND page) { PostMessageW(GetDlgItem(page, id), BM_CLICK, 0, 0); });
}
OptionsStep TapColourLabel(int id) {
  return OnPage(3, [id](HWND page) { Tap(GetDlgItem(page, id)); });
}
// Posts a command in the form a menu item gives it, with no control handle in lParam. Used for the
// picker's own commands as well as for IDOK.
OptionsStep PickerCommand(int command) {
  return OnPicker([command](HWND picker) { PostMessageW(picker, WM_COMMAND, static_cast<WPARAM>(command), 0); });
}
OptionsStep TapCell(int id) {
  return OnPicker([id](HWND picker) { Tap(GetDlgItem(picker, id)); });
}

// Opens the picker twice on one setting and taps a different cell each time before cancelling. A
// colour wrongly kept from the first visit would show in fromButton, and one kept from the second
// would reach the stored settings through the sheet's OK.
TEST_F(ColourPage, LabelAndButtonOpenThePickerOnTheSameColourAndCancelChangesNothing) {
  SettingsBlock stored = DefaultSettings();
  stored.CrSat = RGB(12, 34, 56);
  StoreSettings(stored);
  COLORREF fromLabel = 0, fromButton = 0;
  ASSERT_TRUE(OpenSheetAnd(dll,
                           {TapColourLabel(IDC_COLOUR_SAT_LABEL),
                            OnPicker([&](HWND picker) { fromLabel = FieldsColour(picker); }),
                            TapCell(IDC_PICKER_GRID_ROW2), PickerCommand(IDM_PICKER_CANCEL),
                            UntilBackOnSheet(), PressColourButton(IDC_COLOUR_SAT),
                            OnPicker([&](HWND picker) { fromButton = FieldsColour(picker); }),
                            TapCell(IDC_PICKER_GRID_ROW3),
                            // Esc: as キャンセル
                            OnPicker([](HWND picker) { PostMessageW(picker, WM_KEYDOWN, VK_ESCAPE, 1); }),
                            UntilBackOnSheet()},
                           true));
  EXPECT_EQ(RGB(12, 34, 56), fromLabel);
  EXPECT_EQ(fromLabel, fromButton);
  EXPECT_EQ(RGB(12, 34, 56), StoredSettings().CrSat);
}

// Changes two colours, each confirmed by a different command, then ticks a flag and reverts on the
// same page. After the sheet's OK the colours must be the loaded ones while the flag keeps its new
// value.
TEST_F(ColourPage, RevertRestoresTheLoadedColoursAndKeepsTheFlags) {
  SettingsBlock stored = DefaultSettings();
  stored.CrText = RGB(1, 2, 3);
  stored.CrSunBar = RGB(4, 5, 6);
  stored.LDrawSat = 0;
  StoreSettings(stored);
  ASSERT_TRUE(OpenSheetAnd(dll,
                           {PressColourButton(IDC_COLOUR_TEXT), TapCell(IDC_PICKER_GRID_ROW2),
                            PickerCommand(IDM_PICKER_OK), UntilBackOnSheet(),
                            PressColourButton(IDC_COLOUR_SUNBAR), TapCell(IDC_PICKER_GRID_ROW4),
                            PickerCommand(IDOK), UntilBackOnSheet(), OnPage(3, [](HWND page) {
                              // The flag is set before the revert, so a revert that reloaded the
                              // whole block would put it back to 0 and fail the comparison.
                              SetChecked(page, IDC_COLOUR_DRAW_SAT, true);
                              // Sent, so the revert is finished when the step ends and the sheet's
                              // OK stores its result.
                              SendDlgItemMessageW(page, IDC_COLOUR_REVERT, BM_CLICK, 0, 0);
                            })},
                           true));
  // The flag is the one difference expected from the block stored at the start.
  stored.LDrawSat = 1;
  ExpectStored(stored);
}

TEST_F(ColourPage, LabelsShowTheirColoursAndTheBarGlyphFollowsItsColour) {
  SettingsBlock stored = DefaultSettings();
  // The four colours differ from one another, so a sampled pixel tells which of these settings
  // painted it.
  stored.CrSunBarBk = RGB(0, 0, 255);
  stored.CrSunBarSky = RGB(0, 255, 0);
  stored.CrSunBar = RGB(255, 0, 0);
  stored.CrText = RGB(255, 255, 0);
  StoreSettings(stored);
  COLORREF bk = 0, sky = 0, text = 0;
  int textPixels = 0, bkGlyph = 0, skyGlyph = 0, bkWhite = 0, skyWhite = 0;
  ASSERT_TRUE(OpenSheetAnd(
      dll,
      {OnPage(3,
              [&](HWND page) {
                HWND bkLabel = GetDlgItem(page, IDC_COLOUR_SUNBARBK_LABEL);
                HWND skyLabel = GetDlgItem(page, IDC_COLOUR_SUNBARSKY_LABEL);
                const DibPixels p = CaptureItem(bkLabel);
                // Near the left edge at half height the sample is expected to hit the label's
                // ground, not its glyph.
                bk = p.at(2, p.height / 2);
                const DibPixels q = CaptureItem(skyLabel);
                sky = q.at(2, q.height / 2);
                const DibPixels t = CaptureItem(GetDlgItem(page, IDC_COLOUR_TEXT_LABEL));
                text = t.at(2, t.height / 2);
                textPixels = PixelsOf(GetDlgItem(page, IDC_COLOUR_TEXT_LABEL), RGB(255, 255, 0));
                // Red is the bar's own colour here, so red pixels on these two labels are the
                // glyph drawn over their grounds.
                bkGlyph = PixelsOf(bkLabel, RGB(255, 0, 0));
                skyGlyph = PixelsOf(skyLabel, RGB(255, 0, 0));
              }),
       PressColourButton(IDC_COLOUR_SUNBAR), TapCell(IDC_PICKER_GRID_ROW6 + 7), PickerCommand(IDM_PICKER_OK),
       UntilBackOnSheet(), OnPage(3, [&](HWND page) {
         // The cell tapped in between makes the bar white. Neither ground is white, so white
         // pixels mean that both labels were redrawn with the new bar colour.
         bkWhite = PixelsOf(GetDlgItem(page, IDC_COLOUR_SUNBARBK_LABEL), RGB(255, 255, 255));
         skyWhite = PixelsOf(GetDlgItem(page, IDC_COLOUR_SUNBARSKY_LABEL), RGB(255, 255, 255));
       })},
      false));
  EXPECT_EQ(RGB(0, 0, 255), bk);
  EXPECT_EQ(RGB(0, 255, 0), sky);
  // The settings applet has no host highlight: the samples stand on black.
  EXPECT_EQ(RGB(0, 0, 0), text);
  EXPECT_GT(textPixels, 0);
  EXPECT_GT(bkGlyph, 0);
  EXPECT_GT(skyGlyph, 0);
  EXPECT_GT(bkWhite, 0);
  EXPECT_GT(skyWhite, 0);
}

// The picker opened from the date colour's button, the steps, then the sheet's OK.
bool InPicker(HMODULE dll, std::vector<OptionsStep> steps) {
  // Wraps the caller's steps between opening the picker and the return to the sheet.
  std::vector<OptionsStep> all = {PressColourButton(IDC_COLOUR_TEXT)};
  for (OptionsStep& s : steps) all.push_back(s);
  // Waits for the picker to be gone, so the steps passed in must end by posting a command that
  // closes it.
  all.push_back(UntilBackOnSheet());
  return OpenSheetAnd(dll, all, true);
}

// The picker rewrites the fields after each typed digit, and setting an edit's text moves its
// caret to the start. Without the caret put back, 1 followed by 2 would read 21 instead of 12.
TEST_F(ColourPicker, TypedDigitsKeepTheirOrderAndRecomputeTheOtherFields) {
  std::vector<int> fields;
  ASSERT_TRUE(InPicker(dll, {OnPicker([](HWND picker) {
                               HWND red = GetDlgItem(picker, IDC_PICKER_RED);
                               SetFocus(red);
                               // Selects the whole text, so the first digit replaces the old value
                               // instead of joining it.
                               SendMessageW(red, EM_SETSEL, 0, -1);
                               TypeText(red, L"128");
                             }),
                             OnPicker([&](HWND picker) {
                               fields = Fields(picker);
                               PostMessageW(picker, WM_COMMAND, IDOK, 0);  // the title's OK
                             })}));
  // The date colour starts white, so typing 128 into red changes that part alone and gives 128,
  // 255, 255.
  EXPECT_EQ(ExpectedFields(RGB(128, 255, 255)), fields);
  EXPECT_EQ(RGB(128, 255, 255), StoredSettings().CrText);
}

// Counts the rewrites of the six fields.
int FieldWrites = 0;
// The edits' own window procedures, each at the index its control has in FieldIds. These are
// globals because a window procedure cannot capture a test's locals.
WNDPROC EditProcs[6] = {};
const int FieldIds[6] = {IDC_PICKER_RED, IDC_PICKER_GREEN, IDC_PICKER_BLUE,
                         IDC_PICKER_HUE, IDC_PICKER_SAT,   IDC_PICKER_LIGHT};

// Stands in front of the six edits, counts each WM_SETTEXT and passes every message on, so the
// fields behave as before. Typed characters arrive as other messages and are not counted.
LRESULT CALLBACK CountingEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  const int id = GetDlgCtrlID(edit);
  // The search stops at 5, which keeps the index inside the tables; the last field needs no
  // comparison of its own.
  int i = 0;
  while (i < 5 && FieldIds[i] != id) ++i;
  if (message == WM_SETTEXT) ++FieldWrites;
  return CallWindowProcW(EditProcs[i], edit, message, wParam, lParam);
}

// Makes three changes, by typing, by tapping a cell and by typing again, and notes the running
// count after each. The count is never reset in between, so it should grow by six a change: 6, 12,
// 18.
TEST_F(ColourPicker, EachChangeRewritesTheSixFieldsOnce) {
  std::vector<int> writes;
  std::vector<int> afterTap, afterTyping;
  auto record = [&](HWND) { writes.push_back(FieldWrites); };
  ASSERT_TRUE(InPicker(
      dll, {OnPicker([](HWND picker) {
              // Zeroed before the procedures are swapped, so the writes made while the picker
              // opened do not count.
              FieldWrites = 0;
              for (int i = 0; i < 6; ++i) {
                HWND edit = GetDlgItem(picker, FieldIds[i]);
                EditProcs[i] = reinterpret_cast<WNDPROC>(
                    SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountingEditProc)));
              }
              HWND green = GetDlgItem(picker, IDC_PICKER_GREEN);
              SetFocus(green);
              SendMessageW(green, EM_SETSEL, 0, -1);
              // A single digit is a single change, and so a single round of six rewrites.
              TypeText(green, L"7");
            }),
            OnPicker(record), TapCell(IDC_PICKER_GRID_ROW2 + 3),
            OnPicker([&](HWND picker) {
              record(picker);
              afterTap = Fields(picker);
              HWND hue = GetDlgItem(picker, IDC_PICKER_HUE);
              SetFocus(hue);
              SendMessageW(hue, EM_SETSEL, 0, -1);
              TypeText(hue, L"0");
            }),
            OnPicker([&](HWND picker) {
              record(picker);
              afterTyping = Fields(picker);
              // Puts the edits' own procedures back before the picker is closed, so the controls
              // are not destroyed with the counting one in place.
              for (int i = 0; i < 6; ++i)
                SetWindowLongPtrW(GetDlgItem(picker, FieldIds[i]), GWLP_WNDPROC,
                                  reinterpret_cast<LONG_PTR>(EditProcs[i]));
            }),
            PickerCommand(IDM_PICKER_CANCEL)}));
  // A typed character is the edit's own; each change then rewrites all six
  // fields once, and the rewrites' own notifications recompute nothing.
  ASSERT_EQ(3u, writes.size());
  EXPECT_EQ(6, writes[0]);
  EXPECT_EQ(12, writes[1]);  // the tap
  EXPECT_EQ(18, writes[2]);  // the hue typed after it
  EXPECT_EQ(ExpectedFields(RGB(0, 255, 64)), afterTap);
  // The hue typed after the tap acts: (0,255,64) turned to hue 0.
  const COLORREF turned = HslToRgb(0, ColourComponent(RGB(0, 255, 64), ColourSaturation),
                                   ColourComponent(RGB(0, 255, 64), ColourLightness));
  // Saturation and lightness are expected as they were before the turn. Recomputing them from the
  // turned colour could differ slightly, because its red, green and blue are already rounded.
  EXPECT_EQ(std::vector<int>({GetRValue(turned), GetGValue(turned), GetBValue(turned), 0,
                              ColourComponent(RGB(0, 255, 64), ColourSaturation),
                              ColourComponent(RGB(0, 255, 64), ColourLightness)}),
            afterTyping);
}

// Red is picked and kept by a tap on the preview, then black is picked without being kept. The
// first recent cell must hold red, and tapping it must bring red back to the fields and on to the
// stored setting.
TEST_F(ColourPicker, PreviewTapKeepsTheColourAmongTheRecent) {
  COLORREF first = 0, second = 0, fromRecent = 0;
  ASSERT_TRUE(InPicker(dll, {TapCell(IDC_PICKER_GRID_ROW2),  // red
                             TapCell(IDC_PICKER_CURRENT),
                             TapCell(IDC_PICKER_GRID_ROW6),  // black
                             OnPicker([&](HWND picker) {
                               first = CentreOf(GetDlgItem(picker, IDC_PICKER_RECENT_FIRST));
                               second = CentreOf(GetDlgItem(picker, IDC_PICKER_RECENT_FIRST + 1));
                             }),
                             TapCell(IDC_PICKER_RECENT_FIRST),
                             OnPicker([&](HWND picker) {
                               // The fields stood on black before the last tap, so red here comes
                               // from the recent cell.
                               fromRecent = FieldsColour(picker);
                               PostMessageW(picker, WM_COMMAND, IDM_PICKER_OK, 0);
                             })}));
  EXPECT_EQ(RGB(255, 0, 0), first);
  // White in the second cell shows that black, picked after the preview tap, did not enter the
  // list.
  EXPECT_EQ(RGB(255, 255, 255), second);
  EXPECT_EQ(RGB(255, 0, 0), fromRecent);
  EXPECT_EQ(RGB(255, 0, 0), StoredSettings().CrText);
}

// A tap as the window system delivers it: to whichever control lies under
// the point on the screen, in that control's coordinates.
HWND TapAtCentreOf(HWND control) {
  RECT r{};
  GetWindowRect(control, &r);
  POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  // Asks the system which window is at the point, so a sibling lying over the control would
  // receive the tap and be returned in its place.
  HWND target = WindowFromPoint(p);
  // Mouse messages carry client coordinates, so the point must be converted for the window that
  // was found, not for the one asked about.
  ScreenToClient(target, &p);
  PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  PostMessageW(target, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
  return target;
}

TEST_F(ColourPicker, TheCurrentColourTakesATapOnItsHalfOfThePreview) {
  HWND target = nullptr, current = nullptr;
  COLORREF recent = 0, fields = 0, shownCurrent = 0, shownStart = 0;
  ASSERT_TRUE(InPicker(dll, {TapCell(IDC_PICKER_GRID_ROW2),  // red, over the white it opened on
                             OnPicker([&](HWND picker) {
                               current = GetDlgItem(picker, IDC_PICKER_CURRENT);
                               target = TapAtCentreOf(current);
                             }),
                             OnPicker([&](HWND picker) {
                               recent = CentreOf(GetDlgItem(picker, IDC_PICKER_RECENT_FIRST));
                               fields = FieldsColour(picker);
                               // Paints what is still pending before the screen is read.
                               UpdateWindow(picker);
                               DibPixels screen;
                               RECT frame{}, start{}, cur{};
                               GetWindowRect(picker, &frame);
                               GetWindowRect(GetDlgItem(picker, IDC_PICKER_START), &start);
                               GetWindowRect(current, &cur);
                               // If the capture fails, both colours stay black and the checks for
                               // red and white fail.
                               if (CaptureWindowScreen(picker, screen)) {
                                 // The captured image starts at the picker's corner, so screen
                                 // coordinates are reduced by the frame's origin.
                                 shownCurrent = screen.at((cur.left + cur.right) / 2 - frame.left,
                                                          (cur.top + cur.bottom) / 2 - frame.top);
                                 shownStart = screen.at(start.left + 3 - frame.left,
                                                        (start.top + start.bottom) / 2 - frame.top);
                               }
                               PostMessageW(picker, WM_COMMAND, IDM_PICKER_CANCEL, 0);
                             })}));
  // The tap must reach the current-colour control itself and not a window lying over it.
  EXPECT_EQ(current, target);
  // On the screen both halves show: neither paints over the other.
  EXPECT_EQ(RGB(255, 0, 0), shownCurrent);
  EXPECT_EQ(RGB(255, 255, 255), shownStart);
  EXPECT_EQ(RGB(255, 0, 0), recent);
  EXPECT_EQ(RGB(255, 0, 0), fields);  // not back to the colour on opening
}

// A label opens the picker at the first tap; the second tap of a double tap
// then lands in the picker and must not act. A tap after the double-click
// time does.
TEST_F(ColourPicker, TheSecondTapOfTheOpeningDoubleTapDoesNotAct) {
  SettingsBlock stored = DefaultSettings();
  stored.CrSat = RGB(12, 34, 56);
  StoreSettings(stored);
  COLORREF afterSecondTap = 0, afterLaterTap = 0;
  DWORD since = 0;
  // The opening tap on the label is followed at once by a tap on the red cell, which must leave
  // the fields alone. The same cell is tapped again once the wait is over, and then must act.
  ASSERT_TRUE(OpenSheetAnd(dll,
                           {TapColourLabel(IDC_COLOUR_SAT_LABEL), TapCell(IDC_PICKER_GRID_ROW2),
                            OnPicker([&](HWND picker) {
                              afterSecondTap = FieldsColour(picker);
                              // Start of the wait in the next step. The difference of two unsigned
                              // tick counts stays right even when the counter wraps.
                              since = GetTickCount();
                            }),
                            [&] { return GetTickCount() - since > GetDoubleClickTime() + 50; },
                            TapCell(IDC_PICKER_GRID_ROW2),
                            OnPicker([&](HWND picker) {
                              afterLaterTap = FieldsColour(picker);
                              PostMessageW(picker, WM_COMMAND, IDM_PICKER_CANCEL, 0);
                            }),
                            UntilBackOnSheet()},
                           false));
  EXPECT_EQ(RGB(12, 34, 56), afterSecondTap);
  EXPECT_EQ(RGB(255, 0, 0), afterLaterTap);
}

// With red chosen, the six hue cells should show the hues 60 degrees apart, from 0 to 300. The
// third cell, at 120, gives green when tapped.
TEST_F(ColourPicker, HueColumnOfRedAndItsTaps) {
  std::vector<COLORREF> column;
  COLORREF afterTap = 0;
  ASSERT_TRUE(InPicker(dll, {TapCell(IDC_PICKER_GRID_ROW2),
                             OnPicker([&](HWND picker) {
                               for (int k = 0; k < 6; ++k)
                                 column.push_back(CentreOf(GetDlgItem(picker, IDC_PICKER_HUE_CELL_FIRST + k)));
                             }),
                             TapCell(IDC_PICKER_HUE_CELL_FIRST + 2),
                             OnPicker([&](HWND picker) {
                               afterTap = FieldsColour(picker);
                               PostMessageW(picker, WM_COMMAND, IDM_PICKER_CANCEL, 0);
                             })}));
  EXPECT_EQ(std::vector<COLORREF>({RGB(255, 0, 0), RGB(255, 255, 0), RGB(0, 255, 0), RGB(0, 255, 255),
                                   RGB(0, 0, 255), RGB(255, 0, 255)}),
            column);
  EXPECT_EQ(RGB(0, 255, 0), afterTap);
  // The picker was cancelled, so the sheet's OK stores the date colour it had before.
  EXPECT_EQ(DefaultSettings().CrText, StoredSettings().CrText);
}

TEST_F(ColourPicker, FillsTheScreenWithItsTwoCommandMenu) {
  RECT frame{};
  HMENU menu = nullptr;
  std::vector<std::pair<UINT, std::wstring>> items;
  ASSERT_TRUE(InPicker(dll, {OnPicker([&](HWND picker) {
                               GetWindowRect(picker, &frame);
                               menu = GetMenu(picker);
                               // Reads the items while the picker is open, since the menu is
                               // expected to be gone when they are compared.
                               for (int i = 0; i < GetMenuItemCount(menu); ++i) {
                                 wchar_t text[32] = {};
                                 GetMenuStringW(menu, static_cast<UINT>(i), text, 32, MF_BYPOSITION);
                                 items.emplace_back(GetMenuItemID(menu, i), text);
                               }
                               PostMessageW(picker, WM_COMMAND, IDM_PICKER_CANCEL, 0);
                             })}));
  EXPECT_EQ(0, frame.left);
  EXPECT_EQ(0, frame.top);
  // With left and top at 0, right and bottom equal the width and height of the screen.
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), frame.right);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), frame.bottom);
  const std::vector<std::pair<UINT, std::wstring>> expected = {{IDM_PICKER_OK, L"OK"},
                                                               {IDM_PICKER_CANCEL, L"キャンセル"}};
  EXPECT_EQ(expected, items);
  EXPECT_FALSE(IsMenu(menu));  // destroyed with the bar
}

// One opening of the sheet with the picker opened, used and closed.
bool SheetWithPicker(HMODULE dll) { return OpenSheetAnd(dll, VisitEveryPageAndThePicker(), false); }

TEST_F(ColourPicker, GdiObjectsStayFlatOverRepeatedOpenings) {
  // The first opening may create objects that stay for the life of the process, so it runs before
  // the count is taken.
  ASSERT_TRUE(SheetWithPicker(dll));  // the page's one sample brush, the fonts of the first run
  const unsigned before = GdiObjectCount();
  // A count of 0 would mean that nothing was measured, and the comparison at the end would prove
  // nothing.
  ASSERT_GT(before, 0u);
  // Twenty rounds make even one object left behind in each show up as a rise of 20.
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(SheetWithPicker(dll)) << i;
  EXPECT_EQ(before, GdiObjectCount());
}

}  // namespace
