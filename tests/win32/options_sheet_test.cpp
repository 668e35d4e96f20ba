// The options sheet through ordinal 241 and dialog 500: what reaches the
// store on cancel, on OK after edits on every page, and after deletion.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <cwchar>
#include <string>
#include <vector>

#include "options_driver.h"
#include "options_support.h"
#include "resources/resource_ids.h"
#include "settings/setting_values.h"
#include "settings/settings.h"

namespace {

using OptionsSheet = OptionsTest;

TEST_F(OptionsSheet, CancelWithoutAKeyCreatesNone) {
  // The fixture's SetUp deletes the key, so this only confirms the starting point. With a key left
  // over, the last check could not tell what the sheet did.
  ASSERT_FALSE(SettingsKeyExists());
  INT_PTR result = 0;
  // Every page visited, then cancelled: none applies.
  ASSERT_TRUE(OpenSheetAnd(dll,
                           {OnPage(1, [](HWND) {}), OnPage(2, [](HWND) {}), OnPage(3, [](HWND) {}),
                            OnPage(0, [](HWND page) { SetControlText(page, IDC_BASIC_GENGO, L"令和"); })},
                           false, &result));
  EXPECT_EQ(IDCANCEL, result);
  EXPECT_FALSE(SettingsKeyExists());
}

// Every value of the key, as another program reads it.
struct RawValue {
  std::wstring name;
  DWORD type;
  std::vector<BYTE> data;
  // The type counts as well as the bytes, so a number kept as REG_SZ and written back as REG_DWORD
  // is a difference even when it means the same.
  bool operator==(const RawValue& o) const { return name == o.name && type == o.type && data == o.data; }
};
// Reads the registry directly instead of through LoadSettings, which would hide how a value is
// stored. A key that cannot be opened gives an empty list, the same as a key without values.
std::vector<RawValue> RawKey() {
  std::vector<RawValue> values;
  HKEY key;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\quarle\\sorvel", 0, KEY_READ, &key) != ERROR_SUCCESS)
    return values;
  for (DWORD i = 0;; ++i) {
    wchar_t name[256];
    DWORD nameLength = 256, type = 0, size = 0;
    // With no data buffer this call only asks for the name, type and size. Any failure ends the
    // loop, normally the one for an index past the last value. Names must fit in 255 characters
    // plus the terminator.
    if (RegEnumValueW(key, i, name, &nameLength, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) break;
    RawValue v{name, type, std::vector<BYTE>(size)};
    // The first call replaced the capacity with the length it found, without the terminator. After
    // "List" it holds 4, too small for the four letters and their terminator, so the second call
    // would fail and leave the data zeroed.
    nameLength = 256;
    RegEnumValueW(key, i, name, &nameLength, nullptr, &type, v.data.data(), &size);
    values.push_back(v);
  }
  RegCloseKey(key);
  return values;
}

// Puts a value in the key without SaveSettings, so that a test can choose its type and bytes
// freely; the key is created if it is missing. The size is in bytes. A failing ASSERT here leaves
// only this helper, and the calling test goes on.
void WriteRaw(const wchar_t* name, DWORD type, const void* data, DWORD size) {
  HKEY key;
  ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\quarle\\sorvel", 0, nullptr, 0,
                                           KEY_SET_VALUE, nullptr, &key, nullptr));
  RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(data), size);
  RegCloseKey(key);
}
// The stored size includes the terminator: "7" is one character, so (1 + 1) * 2 = 4 bytes.
void WriteText(const wchar_t* name, DWORD type, const std::wstring& text) {
  WriteRaw(name, type, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

TEST_F(OptionsSheet, CancelWritesNothing) {
  // What a write-back of the loaded block would change: an expandable folder
  // (read as the default), a number stored as text, a face too long to load,
  // and the values the key does not hold yet.
  WriteText(L"DataFolder", REG_EXPAND_SZ, L"%USERPROFILE%\\暦\\");
  WriteText(L"List", REG_SZ, L"7");
  WriteText(L"FaceName", REG_SZ, std::wstring(40, L'F'));
  const DWORD gan = 2019;
  WriteRaw(L"Gan", REG_DWORD, &gan, sizeof gan);
  WriteText(L"HWND", REG_SZ, L"1a2b");
  const std::vector<RawValue> before = RawKey();
  // One for each write above. The count matters because two failed reads would both be empty and
  // compare equal, and the test would then pass without having looked at anything.
  ASSERT_EQ(5u, before.size());

  ASSERT_TRUE(OpenSheetAnd(dll, {OnPage(2, [](HWND) {}), OnPage(3, [](HWND) {})}, false));
  EXPECT_TRUE(before == RawKey());
}

// A first run as the item leaves it: the key holds only the window's handle.
// The sheet starts from the defaults adapted as the item adapts them, so a
// plain OK stores what the item shows.
TEST_F(OptionsSheet, OkAfterAFirstRunStoresTheAdaptedSizes) {
  WriteText(L"HWND", REG_SZ, L"1a2b");
  ASSERT_TRUE(OpenSheetAnd(dll, {}, true));

  // One side above 320 is enough to double the sizes: 240x320 gives 1, 480x640 gives 2, and
  // exactly 320x320 still gives 1.
  const int scale = GetSystemMetrics(SM_CXSCREEN) > 320 || GetSystemMetrics(SM_CYSCREEN) > 320 ? 2 : 1;
  // A screen DC fresh from GetDC has the system's default font selected, so the height and face
  // read here are that font's.
  HDC dc = GetDC(nullptr);
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  wchar_t face[32] = {};
  GetTextFaceW(dc, 32, face);
  ReleaseDC(nullptr, dc);
  // tm starts zeroed, so a failed metrics call shows up here and not as a puzzling mismatch of
  // sizes further down.
  ASSERT_GT(tm.tmHeight, 0);
  SettingsBlock adapted = DefaultSettings();
  // The text heights are taken as measured and are not in the list below: they are already in the
  // device's pixels, and scaling would double them a second time.
  adapted.TextSize = adapted.KTextSize = static_cast<int>(tm.tmHeight);
  for (int* size : {&adapted.SunBar, &adapted.LineSpace, &adapted.LTextSize, &adapted.LSepW, &adapted.LDateW,
                    &adapted.LDaycW, &adapted.LSubjW})
    *size *= scale;
  const SettingsBlock stored = StoredSettings();
  for (const SettingValue& value : SettingValues) {
    // The 表示 page was never shown: the faces are the device's as adapted.
    if (std::wcscmp(value.name, L"FaceName") == 0 || std::wcscmp(value.name, L"KFaceName") == 0) continue;
    // adapted still carries the defaults for the faces and their character sets, not the device's,
    // so none of the four can be compared in this loop. The faces are checked against the measured
    // one afterwards.
    if (std::wcscmp(value.name, L"CharSet") == 0 || std::wcscmp(value.name, L"KCharSet") == 0) continue;
    EXPECT_EQ(SettingToText(adapted, value), SettingToText(stored, value)) << "value " << value.name;
  }
  EXPECT_STREQ(face, stored.FaceName);
  EXPECT_STREQ(face, stored.KFaceName);
}

TEST_F(OptionsSheet, OkWithoutEditsStoresTheSameValues) {
  SettingsBlock stored = DefaultSettings();
  // The year lists are offset by one from the stored number: the editing test below selects index
  // 3 and expects 2. So -1 stands for the first entry, index 0, and must survive the trip through
  // the list.
  stored.Year = -1;
  stored.KYear = 5;
  stored.Watokei = 1;
  stored.ObonMonth = 7;
  stored.LDrawSat = 1;
  // The three colour bytes differ (red 3, green 2, blue 1 in a COLORREF), so swapped channels
  // would not go unnoticed.
  stored.CrLine = 0x00010203;
  StoreSettings(stored);
  INT_PTR result = 0;
  // The font lists pick the host face for the empty faces; nothing else moves.
  std::wstring hostFace;
  int hostCharSet = -1;
  ASSERT_TRUE(OpenSheetAnd(dll,
                           {OnPage(1, [](HWND) {}), OnPage(3, [](HWND) {}),
                            OnPage(2,
                                   [&](HWND page) {
                                     // Only reads the selection the page made by itself. If
                                     // nothing were selected, the index would be CB_ERR, the text
                                     // call would fail and the zeroed buffer would leave hostFace
                                     // empty, which the ASSERT after the sheet catches.
                                     const int i = Selected(page, IDC_DISPLAY_FACE);
                                     wchar_t face[64] = {};
                                     SendDlgItemMessageW(page, IDC_DISPLAY_FACE, CB_GETLBTEXT,
                                                         static_cast<WPARAM>(i),
                                                         reinterpret_cast<LPARAM>(face));
                                     hostFace = face;
                                     // The list keeps each face's character set as its item data,
                                     // so the expected value comes from the same entry as the
                                     // name.
                                     hostCharSet = static_cast<int>(SendDlgItemMessageW(
                                         page, IDC_DISPLAY_FACE, CB_GETITEMDATA,
                                         static_cast<WPARAM>(i), 0));
                                   })},
                           true, &result));
  EXPECT_EQ(IDOK, result);
  ASSERT_FALSE(hostFace.empty());
  // The expected block can be completed only now, because the host face is not known until the
  // sheet has run. Both face settings started empty, so both end up with the same name and
  // character set.
  std::wcscpy(stored.FaceName, hostFace.c_str());
  std::wcscpy(stored.KFaceName, hostFace.c_str());
  stored.CharSet = hostCharSet;
  stored.KCharSet = hostCharSet;
  ExpectStored(stored);
}

TEST_F(OptionsSheet, OkWithoutVisitingAPageLeavesItsValues) {
  SettingsBlock stored = DefaultSettings();
  // The colour belongs to page 3, and Tap and LDateW to page 2. Only page 1 is opened below, so an
  // OK that read controls of pages never created would lose these values.
  stored.CrText = 0x00ABCDEF;
  stored.Tap = 0;
  stored.LDateW = 999;  // beyond any screen: the page, never shown, holds nothing to it
  StoreSettings(stored);
  ASSERT_TRUE(OpenSheetAnd(dll, {OnPage(1, [](HWND) {})}, true));
  ExpectStored(stored);
}

// A grid cell of the picker, tapped, then the picker's OK from its menu.
std::vector<OptionsStep> PickColour(int buttonId, int cellId) {
  // The click is posted because a sent one would not return until its handler had finished, while
  // the next steps must act with the picker open. The ids are captured by value since the steps
  // run long after this function has returned.
  return {OnPage(3, [buttonId](HWND page) { PostMessageW(GetDlgItem(page, buttonId), BM_CLICK, 0, 0); }),
          OnPicker([cellId](HWND picker) { Tap(GetDlgItem(picker, cellId)); }),
          OnPicker([](HWND picker) { PostMessageW(picker, WM_COMMAND, IDM_PICKER_OK, 0); }),
          UntilBackOnSheet()};
}

TEST_F(OptionsSheet, OkAfterEditingEveryPageStoresExactlyTheEdits) {
  // Starts from the defaults and takes one change for each edit, so the final comparison also
  // fails if an edit spills into a setting that no step touched. The steps are only collected
  // here; nothing runs until OpenSheetAnd.
  SettingsBlock expected = DefaultSettings();
  std::vector<OptionsStep> steps;
  steps.push_back(OnPage(0, [](HWND page) {
    SetControlText(page, IDC_BASIC_FOLDER, L"\\Storage Card\\暦");
    SetControlText(page, IDC_BASIC_GENGO, L"平成");
    SetControlText(page, IDC_BASIC_GAN, L" 1989年");
    // CB_SETCURSEL sends the page no CBN_SELCHANGE, unlike a choice made by hand, so the page gets
    // no notice of the new selection at this point.
    SendDlgItemMessageW(page, IDC_BASIC_YEAR, CB_SETCURSEL, 3, 0);
    SetChecked(page, IDC_BASIC_CLOCK, false);
    SetControlText(page, IDC_BASIC_LIST, L"120");
    SetChecked(page, IDC_BASIC_EVERYDAY, true);
    SetControlText(page, IDC_BASIC_OBON_MONTH, L"7");
    SetControlText(page, IDC_BASIC_OBON_DAY, L"31");
    SetControlText(page, IDC_BASIC_SUNBAR, L"0");
  }));
  std::wcscpy(expected.DataFolder, L"\\Storage Card\\暦");
  std::wcscpy(expected.Gengo, L"平成");
  // Typed as " 1989年": the leading space and the trailing 年 must not keep the number from being
  // read.
  expected.Gan = 1989;
  expected.Year = 2;
  expected.Clock = 0;
  expected.List = 120;
  expected.Everyday = 1;
  expected.ObonMonth = 7;
  expected.ObonDay = 31;
  expected.SunBar = 0;

  steps.push_back(OnPage(1, [](HWND page) {
    SetChecked(page, IDC_LUNAR_KYUREKI, false);
    SetChecked(page, IDC_LUNAR_SHOUGATSU, false);
    SendDlgItemMessageW(page, IDC_LUNAR_YEAR, CB_SETCURSEL, 6, 0);
    SetControlText(page, IDC_LUNAR_LAT, L"43.0621");
    SetControlText(page, IDC_LUNAR_LNG, L"-141.354");
    SetControlText(page, IDC_LUNAR_ALTITUDE, L"120");
    SetChecked(page, IDC_LUNAR_ZASSETSU, true);
    SetChecked(page, IDC_LUNAR_TENTHS, false);  // 和時計 stays on: plain
    SetChecked(page, IDC_LUNAR_ROKU, true);
    SetChecked(page, IDC_LUNAR_SANRINBO, true);
  }));
  expected.Kyureki = 0;
  expected.Shougatsu = 0;
  // Index 6 in the list, less one as for Year.
  expected.KYear = 5;
  expected.Lat = 43.0621;
  expected.Lng = -141.354;
  expected.Altitude = 120;
  expected.Zassetsu = 1;
  expected.Watokei = 1;
  expected.LRoku = 1;
  expected.Sanrinbo = 1;

  // Filled in by the page 2 step while the sheet is open and copied into expected afterwards. They
  // are captured by reference, so they must outlive the OpenSheetAnd call.
  std::wstring face, kface;
  int charSet = -1, kcharSet = -1;
  steps.push_back(OnPage(2, [&](HWND page) {
    // Two different families of the list.
    const int count = static_cast<int>(SendDlgItemMessageW(page, IDC_DISPLAY_FACE, CB_GETCOUNT, 0, 0));
    // A failure here leaves only the lambda and the sheet carries on; face then stays empty and
    // stops the test after the sheet closes.
    ASSERT_GE(count, 2);
    const int host = Selected(page, IDC_DISPLAY_FACE);
    // Both picks avoid the entry already selected, so each is a real change. With 5 entries and
    // host 0 they are 1 and 4; with host 4 they are 0 and 3. From three entries up they also
    // differ from each other.
    const int a = host == 0 ? 1 : 0;
    const int b = count - 1 == host ? count - 2 : count - 1;
    wchar_t text[64] = {};
    SendDlgItemMessageW(page, IDC_DISPLAY_FACE, CB_SETCURSEL, static_cast<WPARAM>(a), 0);
    SendDlgItemMessageW(page, IDC_DISPLAY_FACE, CB_GETLBTEXT, static_cast<WPARAM>(a),
                        reinterpret_cast<LPARAM>(text));
    face = text;
    charSet = static_cast<int>(
        SendDlgItemMessageW(page, IDC_DISPLAY_FACE, CB_GETITEMDATA, static_cast<WPARAM>(a), 0));
    SendDlgItemMessageW(page, IDC_DISPLAY_KFACE, CB_SETCURSEL, static_cast<WPARAM>(b), 0);
    SendDlgItemMessageW(page, IDC_DISPLAY_KFACE, CB_GETLBTEXT, static_cast<WPARAM>(b),
                        reinterpret_cast<LPARAM>(text));
    kface = text;
    kcharSet = static_cast<int>(
        SendDlgItemMessageW(page, IDC_DISPLAY_KFACE, CB_GETITEMDATA, static_cast<WPARAM>(b), 0));
    SetControlText(page, IDC_DISPLAY_SIZE, L"0");
    SetControlText(page, IDC_DISPLAY_KSIZE, L"999");
    SetControlText(page, IDC_DISPLAY_LINESPACE, L"3");
    SetControlText(page, IDC_DISPLAY_LISTMONTH, L"2");
    SetControlText(page, IDC_DISPLAY_LSIZE, L"11");
    SetControlText(page, IDC_DISPLAY_DATEW, L"0");
    SetControlText(page, IDC_DISPLAY_DAYCW, L"21");
    SetControlText(page, IDC_DISPLAY_SUBJW, L"100");
    SetControlText(page, IDC_DISPLAY_SEPW, L"4");
    SetChecked(page, IDC_DISPLAY_TAP, false);
  }));
  // Sizes of 0 and 999 are expected back exactly as typed, neither replaced by a default nor
  // limited to the screen.
  expected.TextSize = 0;
  expected.KTextSize = 999;
  expected.LineSpace = 3;
  expected.ListMonth = 2;
  expected.LTextSize = 11;
  expected.LDateW = 0;
  expected.LDaycW = 21;
  expected.LSubjW = 100;
  expected.LSepW = 4;
  expected.Tap = 0;

  // Each colour from its own grid cell.
  const struct {
    int button;
    int cell;
    // A pointer to member, so one table ties each button to the setting it must change. The
    // colours all differ, so one that lands in the wrong field fails the comparison.
    COLORREF SettingsBlock::*field;
    COLORREF colour;
  } colours[] = {
      {IDC_COLOUR_TEXT, 1031, &SettingsBlock::CrText, RGB(255, 128, 128)},
      {IDC_COLOUR_KTEXT, 1032, &SettingsBlock::CrKText, RGB(255, 255, 128)},
      {IDC_COLOUR_LIST, 1033, &SettingsBlock::CrList, RGB(128, 255, 128)},
      {IDC_COLOUR_CLOCK, 1042, &SettingsBlock::CrClock, RGB(255, 0, 0)},
      {IDC_COLOUR_WCLOCK, 1043, &SettingsBlock::CrWClock, RGB(255, 255, 0)},
      {IDC_COLOUR_WCLOCK1, 1050, &SettingsBlock::CrWClock1, RGB(128, 64, 64)},
      {IDC_COLOUR_SAT, 1051, &SettingsBlock::CrSat, RGB(255, 128, 64)},
      {IDC_COLOUR_SUN, 1058, &SettingsBlock::CrSun, RGB(128, 0, 0)},
      {IDC_COLOUR_HOL, 1063, &SettingsBlock::CrHol, RGB(0, 0, 160)},
      {IDC_COLOUR_TODAY, 1066, &SettingsBlock::CrToday, RGB(64, 0, 0)},
      {IDC_COLOUR_LINE, 1073, &SettingsBlock::CrLine, RGB(64, 0, 128)},
      {IDC_COLOUR_SUNBARBK, 1075, &SettingsBlock::CrSunBarBk, RGB(128, 128, 0)},
      {IDC_COLOUR_SUNBARSKY, 1079, &SettingsBlock::CrSunBarSky, RGB(192, 192, 192)},
      {IDC_COLOUR_SUNBAR, 1081, &SettingsBlock::CrSunBar, RGB(255, 255, 255)},
  };
  for (const auto& c : colours) {
    // Four steps for each colour. The last waits for the sheet to return, so that the next button
    // is not clicked while a picker is still up.
    for (OptionsStep& step : PickColour(c.button, c.cell)) steps.push_back(step);
    expected.*c.field = c.colour;
  }
  steps.push_back(OnPage(3, [](HWND page) {
    SetChecked(page, IDC_COLOUR_SUNBAR_BK, true);
    SetChecked(page, IDC_COLOUR_DRAW_SAT, true);
    SetChecked(page, IDC_COLOUR_DRAW_SUN, true);
    SetChecked(page, IDC_COLOUR_DRAW_HOL, false);
    SetChecked(page, IDC_COLOUR_DRAW_TODAY, false);
  }));
  expected.SunBarBk = 1;
  expected.LDrawSat = 1;
  expected.LDrawSun = 1;
  expected.LDrawHol = 0;
  expected.LDrawToday = 0;

  INT_PTR result = 0;
  ASSERT_TRUE(OpenSheetAnd(dll, steps, true, &result));
  EXPECT_EQ(IDOK, result);
  ASSERT_FALSE(face.empty());
  std::wcscpy(expected.FaceName, face.c_str());
  std::wcscpy(expected.KFaceName, kface.c_str());
  expected.CharSet = charSet;
  expected.KCharSet = kcharSet;
  ExpectStored(expected);
}

// The delete question, answered by its buttons' ids.
std::vector<OptionsStep> AskToDelete(int answer) {
  return {OnPage(0, [](HWND page) { PostMessageW(GetDlgItem(page, IDC_BASIC_DELETE), BM_CLICK, 0, 0); }),
          [answer]() {
            // The posted click is handled later, so the question may not exist yet; the step
            // reports false until it does.
            HWND question = FindQuestion();
            if (!question) return false;
            PostMessageW(GetDlgItem(question, answer), BM_CLICK, 0, 0);
            return true;
          },
          UntilBackOnSheet()};
}

TEST_F(OptionsSheet, DeleteWithYesThenOkLeavesNoKey) {
  StoreSettings(DefaultSettings());
  std::vector<OptionsStep> steps = AskToDelete(IDYES);
  // Starts false so that the test also fails if the step never runs. It looks at the key before OK
  // is pressed, and the check after the sheet shows that OK did not write it back.
  bool goneAtOnce = false;
  steps.push_back(OnSheet([&](HWND) { goneAtOnce = !SettingsKeyExists(); }));
  ASSERT_TRUE(OpenSheetAnd(dll, steps, true));
  EXPECT_TRUE(goneAtOnce);
  EXPECT_FALSE(SettingsKeyExists());
}

TEST_F(OptionsSheet, DeleteAnsweredNoChangesNothing) {
  SettingsBlock stored = DefaultSettings();
  stored.List = 9;
  StoreSettings(stored);
  std::vector<OptionsStep> steps = AskToDelete(IDNO);
  bool stillThere = false;
  // StoredSettings fills in defaults before it loads, so comparing values is weak evidence that a
  // key exists. This asks for the key itself.
  steps.push_back(OnSheet([&](HWND) { stillThere = SettingsKeyExists(); }));
  ASSERT_TRUE(OpenSheetAnd(dll, steps, false));
  EXPECT_TRUE(stillThere);
  ExpectStored(stored);
}

// A question that ends without an answer (its window gone) deletes nothing.
TEST_F(OptionsSheet, DeleteWithoutAnAnswerChangesNothing) {
  StoreSettings(DefaultSettings());
  std::vector<OptionsStep> steps = {
      OnPage(0, [](HWND page) { PostMessageW(GetDlgItem(page, IDC_BASIC_DELETE), BM_CLICK, 0, 0); }),
      []() {
        HWND question = FindQuestion();
        if (!question) return false;
        // Windows lets only the thread that created a window destroy it, so this step has to run
        // on the question's own thread.
        DestroyWindow(question);
        return true;
      },
      UntilBackOnSheet()};
  bool stillThere = false;
  steps.push_back(OnSheet([&](HWND) { stillThere = SettingsKeyExists(); }));
  // Closed with OK, which may store settings again, so only the look taken before it can show that
  // the key was not deleted in between.
  ASSERT_TRUE(OpenSheetAnd(dll, steps, true));
  EXPECT_TRUE(stillThere);
  EXPECT_TRUE(SettingsKeyExists());
}

}  // namespace
