// The five pages of the options sheet, each driven as a person would, then
// read back from the store.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>
#include <imm.h>

#include <cwchar>
#include <cwctype>
#include <set>
#include <string>
#include <vector>

#include "item_host.h"
#include "options_driver.h"
#include "options_support.h"
#include "resources/resource_ids.h"
#include "settings/settings.h"

namespace {

using OptionsPages = OptionsTest;

// The items come back in list order, so an index from Selected can be used on the result.
std::vector<std::wstring> ListItems(HWND page, int id) {
  std::vector<std::wstring> items;
  const int count = static_cast<int>(SendDlgItemMessageW(page, id, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    wchar_t text[64] = {};
    SendDlgItemMessageW(page, id, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    items.push_back(text);
  }
  return items;
}

// A stored style is the item's index less one. The lunar list has seven items for -1 to 5, the
// plain one four for -1 to 2. With value 4, KYear 4 selects item 5, while Year is held at 1 and
// selects item 2.
TEST_F(OptionsPages, YearStyleListsBothWays) {
  const std::vector<std::wstring> years = {L"西暦", L"なし", L"元号", L"年度"};
  const std::vector<std::wstring> lunarYears = {L"西暦",        L"なし(和風)",   L"なし",
                                                L"元号(和風)",  L"元号",         L"なし(和風２)",
                                                L"元号(和風２)"};
  for (int value = -1; value <= 5; ++value) {
    SettingsBlock stored = DefaultSettings();
    stored.Year = value <= 2 ? value : 1;
    stored.KYear = value;
    StoreSettings(stored);
    // No list gives -2 as its selection, so a page step that did not run cannot pass for a right
    // answer.
    int year = -2, lunarYear = -2;
    std::vector<std::wstring> yearItems, lunarItems;
    ASSERT_TRUE(OpenSheetAnd(dll,
                             {OnPage(0,
                                     [&](HWND page) {
                                       year = Selected(page, IDC_BASIC_YEAR);
                                       yearItems = ListItems(page, IDC_BASIC_YEAR);
                                     }),
                              OnPage(1,
                                     [&](HWND page) {
                                       lunarYear = Selected(page, IDC_LUNAR_YEAR);
                                       lunarItems = ListItems(page, IDC_LUNAR_YEAR);
                                     })},
                             true));
    EXPECT_EQ(stored.Year + 1, year) << value;
    EXPECT_EQ(value + 1, lunarYear) << value;
    EXPECT_EQ(years, yearItems);
    EXPECT_EQ(lunarYears, lunarItems);
    // Nothing was changed on the pages, so OK must write back the very styles that were loaded.
    ExpectStored(stored);
  }
}

// A stored style without an item is held to the nearest one when it is
// loaded, so the lists always show a selection and OK stores it.
TEST_F(OptionsPages, YearStyleWithoutItemIsHeldAtLoad) {
  // Year 5 lies above its highest style, 2, and KYear -3 below its lowest, -1, so the two lists
  // try both ends of the range.
  SettingsBlock stored = DefaultSettings();
  stored.Year = 5;
  stored.KYear = -3;
  StoreSettings(stored);
  int year = 0, lunarYear = 0;
  ASSERT_TRUE(OpenSheetAnd(dll,
                           {OnPage(0, [&](HWND page) { year = Selected(page, IDC_BASIC_YEAR); }),
                            OnPage(1, [&](HWND page) { lunarYear = Selected(page, IDC_LUNAR_YEAR); })},
                           true));
  EXPECT_EQ(3, year);       // 年度
  EXPECT_EQ(0, lunarYear);  // 西暦
  // The pages were only looked at, so the held values reach the store through the sheet's OK: 5
  // has become 2, and -3 has become -1.
  SettingsBlock held = stored;
  held.Year = 2;
  held.KYear = -1;
  ExpectStored(held);
}

// One number stands for two boxes: 0 is off, 1 is on, 10 is on with tenths. Each case loads a
// number, checks how the boxes show it, sets them anew and checks the number OK stores. The fifth
// case loads 0 with both boxes clear, checks both and expects 10.
TEST_F(OptionsPages, WatokeiFromTheTwoBoxes) {
  const struct {
    int stored;
    bool on, tenths;        // as the page shows it
    bool setOn, setTenths;  // what the user leaves
    int expected;
  } cases[] = {
      {0, false, false, false, false, 0}, {1, true, false, true, false, 1},
      {10, true, true, true, true, 10},   {10, true, true, false, true, 0},  // tenths alone count for nothing
      {0, false, false, true, true, 10},  {10, true, true, true, false, 1},
  };
  for (const auto& c : cases) {
    SettingsBlock stored = DefaultSettings();
    stored.Watokei = c.stored;
    StoreSettings(stored);
    bool on = false, tenths = false, tenthsEnabled = false;
    ASSERT_TRUE(OpenSheetAnd(dll,
                             {OnPage(1, [&](HWND page) {
                               // The boxes are read before they are set, or the page would show
                               // the test's own choice and not the stored one.
                               on = IsChecked(page, IDC_LUNAR_WATOKEI);
                               tenths = IsChecked(page, IDC_LUNAR_TENTHS);
                               SetChecked(page, IDC_LUNAR_WATOKEI, c.setOn);
                               SetChecked(page, IDC_LUNAR_TENTHS, c.setTenths);
                               // Read after both boxes are set: the tenths box must stay enabled
                               // even when the first box is off, as in the case that leaves tenths
                               // alone and stores 0.
                               tenthsEnabled = IsWindowEnabled(GetDlgItem(page, IDC_LUNAR_TENTHS)) != FALSE;
                             })},
                             true));
    EXPECT_EQ(c.on, on) << c.stored;
    EXPECT_EQ(c.tenths, tenths) << c.stored;
    EXPECT_TRUE(tenthsEnabled);
    // Only Watokei may differ from what was loaded; ExpectStored is given the rest of the block
    // unchanged.
    stored.Watokei = c.expected;
    ExpectStored(stored);
  }
}

// The 暦注 page shows each stored flag in its box and stores what the boxes
// say; the colour page's 暦注 row keeps its switch and colour.
TEST_F(OptionsPages, RekichuBoxesAreTheFlags) {
  // The order is that of the bits: the box at index i stands for the flag 1 << i, so all seven
  // together make 127. Moving an entry would tie a box to another flag.
  const int boxes[7] = {IDC_REKICHU_TENSHA, IDC_REKICHU_ICHIRYU, IDC_REKICHU_FUJOJU, IDC_REKICHU_TORA,
                        IDC_REKICHU_MI,     IDC_REKICHU_PHASE,   IDC_REKICHU_KOU};
  const struct {
    int stored;
    int set;  // the flags the user leaves checked
  } cases[] = {{0, 1 | 32}, {127, 0}, {2 | 16 | 64, 2 | 4 | 8}};
  // In the last case 2 | 16 | 64 is 82, so the boxes at indexes 1, 4 and 6 must show checked; the
  // user leaves 2 | 4 | 8, which is 14 and means indexes 1, 2 and 3.
  for (const auto& c : cases) {
    SettingsBlock stored = DefaultSettings();
    stored.Rekichu = c.stored;
    // The switch is set here and only read on the colour page, so the final comparison also shows
    // that storing new flags leaves it on.
    stored.LDrawRekichu = 1;
    StoreSettings(stored);
    int shown = 0;
    bool drawRekichu = false;
    ASSERT_TRUE(OpenSheetAnd(dll,
                             {OnPage(3, [&](HWND page) { drawRekichu = IsChecked(page, IDC_COLOUR_DRAW_REKICHU); }),
                              OnPage(4,
                                     [&](HWND page) {
                                       for (int i = 0; i < 7; ++i) {
                                         // Each box is read before it is set, so shown gathers the
                                         // loaded flags and not the new ones.
                                         if (IsChecked(page, boxes[i])) shown |= 1 << i;
                                         SetChecked(page, boxes[i], (c.set & (1 << i)) != 0);
                                       }
                                     })},
                             true));
    EXPECT_EQ(c.stored, shown);
    EXPECT_TRUE(drawRekichu);
    stored.Rekichu = c.set;
    ExpectStored(stored);
  }
}

// Coordinates are stored as text with six decimals, whole numbers as numbers. The boxes are given
// text that is not fully numeric, to fix what a partly readable or empty entry turns into when OK
// is pressed.
TEST_F(OptionsPages, NumbersAsTheStandardConversionsReadThem) {
  std::wstring latShown, lngShown;
  ASSERT_TRUE(OpenSheetAnd(dll,
                           {OnPage(1,
                                   [&](HWND page) {
                                     latShown = ControlText(page, IDC_LUNAR_LAT);
                                     lngShown = ControlText(page, IDC_LUNAR_LNG);
                                     // Reading stops at the comma, so "35,5" gives 35 and is
                                     // stored as 35.000000; the empty longitude gives 0.000000.
                                     SetControlText(page, IDC_LUNAR_LAT, L"35,5");
                                     SetControlText(page, IDC_LUNAR_LNG, L"");
                                     SetControlText(page, IDC_LUNAR_ALTITUDE, L"");
                                   }),
                            OnPage(0,
                                   [](HWND page) {
                                     // The text has no leading digit, so it reads as 0, as the
                                     // cleared altitude does.
                                     SetControlText(page, IDC_BASIC_GAN, L"元年");
                                     SetControlText(page, IDC_BASIC_FOLDER, L"");
                                   })},
                           true));
  EXPECT_EQ(L"35.680000", latShown);
  EXPECT_EQ(L"139.750000", lngShown);
  // Read as the raw string, since the six decimals are part of what is checked.
  EXPECT_EQ(L"35.000000", ReadSettingString(L"Lat"));
  EXPECT_EQ(L"0.000000", ReadSettingString(L"Lng"));
  const SettingsBlock stored = StoredSettings();
  EXPECT_EQ(0, stored.Altitude);
  EXPECT_EQ(0, stored.Gan);
  EXPECT_STREQ(L"", stored.DataFolder);
}

// Three things are checked in one opening: an arrow key at the top of a range does not pass it, a
// cleared box reads as 0, and a number out of range leaves the loaded setting alone. The work is
// spread over several steps because posted keys are handled only after the step that posted them
// has returned.
TEST_F(OptionsPages, SpinnersHoldTheirRangesAndKeepTheValueForTextOutside) {
  SettingsBlock stored = DefaultSettings();
  // A width other than 0, so that the 0 expected from the cleared box is a real change.
  stored.LSubjW = 50;
  StoreSettings(stored);
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  int high = 0, low = -1;
  std::wstring afterUp, obonAfterUp;
  std::wstring face, kface;
  int charSet = -1, kcharSet = -1;
  std::vector<OptionsStep> steps = {
      OnPage(2,
             [&](HWND page) {
               // The empty stored faces show the host's, and apply it.
               face = ListItems(page, IDC_DISPLAY_FACE)[static_cast<size_t>(Selected(page, IDC_DISPLAY_FACE))];
               kface = ListItems(page, IDC_DISPLAY_KFACE)[static_cast<size_t>(Selected(page, IDC_DISPLAY_KFACE))];
               charSet = static_cast<int>(SendDlgItemMessageW(page, IDC_DISPLAY_FACE, CB_GETITEMDATA,
                   static_cast<WPARAM>(Selected(page, IDC_DISPLAY_FACE)), 0));
               kcharSet = static_cast<int>(SendDlgItemMessageW(page, IDC_DISPLAY_KFACE, CB_GETITEMDATA,
                   static_cast<WPARAM>(Selected(page, IDC_DISPLAY_KFACE)), 0));
               int lo = 0, hi = 0;
               // This message gives the limits through two pointers, the lower in WPARAM and the
               // upper in LPARAM.
               SendDlgItemMessageW(page, IDC_DISPLAY_DATEW_SPIN, UDM_GETRANGE32,
                                   reinterpret_cast<WPARAM>(&lo), reinterpret_cast<LPARAM>(&hi));
               low = lo;
               high = hi;
               wchar_t text[16];
               std::swprintf(text, 16, L"%d", screenWidth);
               // The box is put at the top of its range, the screen's width, so the Up key that
               // follows has nowhere to go.
               SetControlText(page, IDC_DISPLAY_DAYCW, text);
               HWND edit = GetDlgItem(page, IDC_DISPLAY_DAYCW);
               SetFocus(edit);
               // The key is posted and takes effect after this step. Timer messages come only when
               // no posted ones wait, so the next step reads the box with the key already handled.
               PostMessageW(edit, WM_KEYDOWN, VK_UP, 1);
               PostMessageW(edit, WM_KEYUP, VK_UP, 1);
             }),
      OnPage(2,
             [&](HWND page) {
               afterUp = ControlText(page, IDC_DISPLAY_DAYCW);
               SetControlText(page, IDC_DISPLAY_DATEW, L"500");  // past the screen
               SetControlText(page, IDC_DISPLAY_SUBJW, L"");     // cleared: reads as 0
             }),
      OnPage(0,
             [&](HWND page) {
               // Twelve is the last month: Up must leave it at 12, neither going on to 13 nor
               // wrapping round to 1.
               SetControlText(page, IDC_BASIC_OBON_MONTH, L"12");
               HWND edit = GetDlgItem(page, IDC_BASIC_OBON_MONTH);
               SetFocus(edit);
               PostMessageW(edit, WM_KEYDOWN, VK_UP, 1);
               PostMessageW(edit, WM_KEYUP, VK_UP, 1);
             }),
      OnPage(0,
             [&](HWND page) {
               obonAfterUp = ControlText(page, IDC_BASIC_OBON_MONTH);
               // Neither 32 nor 10000 is accepted; the expected block below keeps ObonDay and
               // LList as they were loaded.
               SetControlText(page, IDC_BASIC_OBON_DAY, L"32");
               SetControlText(page, IDC_BASIC_LIST, L"10000");
             }),
  };
  ASSERT_TRUE(OpenSheetAnd(dll, steps, true));
  EXPECT_EQ(0, low);
  EXPECT_EQ(screenWidth, high);
  EXPECT_EQ(std::to_wstring(screenWidth), afterUp);
  EXPECT_EQ(L"12", obonAfterUp);
  // These are the changes OK may make. The date width typed as 500 is left out on purpose, so the
  // comparison demands its loaded value.
  stored.LDaycW = screenWidth;
  stored.LSubjW = 0;
  stored.ObonMonth = 12;
  // The faces were stored empty, but the lists had a selection, so OK writes the names shown,
  // along with the character sets kept as the items' data.
  std::wcscpy(stored.FaceName, face.c_str());
  std::wcscpy(stored.KFaceName, kface.c_str());
  stored.CharSet = charSet;
  stored.KCharSet = kcharSet;
  // Text outside the range keeps what was loaded (not the control's 0).
  ExpectStored(stored);
}

// A loaded value out of range is treated otherwise than typed text: it is pulled to the nearest
// limit, and that is what OK stores. On a screen 480 wide, 900 shows as 480, the spinner holds 480
// and 480 goes to the store.
TEST_F(OptionsPages, ABoxShowsTheValueItsSpinnerHolds) {
  SettingsBlock stored = DefaultSettings();
  stored.LDateW = 900;  // wider than any screen the page allows
  StoreSettings(stored);
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  std::wstring shown;
  int position = -1;
  ASSERT_TRUE(OpenSheetAnd(dll, {OnPage(2, [&](HWND page) {
                                   // Text and position are read separately, because the box and
                                   // its spinner could disagree if only one of them were held to
                                   // the range.
                                   shown = ControlText(page, IDC_DISPLAY_DATEW);
                                   position = static_cast<int>(
                                       SendDlgItemMessageW(page, IDC_DISPLAY_DATEW_SPIN, UDM_GETPOS32, 0, 0));
                                 })},
                           true));
  EXPECT_EQ(screenWidth, position);
  EXPECT_EQ(std::to_wstring(screenWidth), shown);
  EXPECT_EQ(screenWidth, StoredSettings().LDateW);
}

// Only the era name and the data folder take kanji: they keep an input
// context, every box for numbers (on every page and in the picker) has none.
TEST_F(OptionsPages, InputMethodOnlyForTheEraNameAndTheFolder) {
  struct Box {
    int page;  // 4: the picker
    int id;
    // True when the box is expected to have an input context.
    bool text;
  };
  const Box boxes[] = {
      {0, IDC_BASIC_FOLDER, true},    {0, IDC_BASIC_GENGO, true},      {0, IDC_BASIC_GAN, false},
      {0, IDC_BASIC_LIST, false},     {0, IDC_BASIC_OBON_DAY, false},  {1, IDC_LUNAR_LAT, false},
      {1, IDC_LUNAR_ALTITUDE, false}, {2, IDC_DISPLAY_SIZE, false},    {2, IDC_DISPLAY_SEPW, false},
      {4, IDC_PICKER_RED, false},     {4, IDC_PICKER_LIGHT, false},
  };
  std::vector<std::pair<int, bool>> seen;
  // Makes the action for one page. The page number is captured by value because the action runs
  // long after this call has returned; boxes and seen are locals of the test, which outlive the
  // run, and are taken by reference.
  auto look = [&](int page) {
    return [&, page](HWND dialog) {
      for (const Box& b : boxes) {
        if (b.page != page) continue;
        HWND edit = GetDlgItem(dialog, b.id);
        // The context is asked of the window that has the focus, so the box must get the focus
        // first.
        SetFocus(edit);
        HIMC context = ImmGetContext(GetFocus());
        seen.emplace_back(b.id, context != nullptr);
        // A context that was obtained has to be released again, for the same window; a box without
        // one gives null and nothing to release.
        if (context) ImmReleaseContext(edit, context);
      }
    };
  };
  ASSERT_TRUE(OpenSheetAnd(dll,
                           {OnPage(0, look(0)), OnPage(1, look(1)), OnPage(2, look(2)),
                            OnPage(3, [](HWND page) { PostMessageW(GetDlgItem(page, IDC_COLOUR_TEXT), BM_CLICK, 0, 0); }),
                            OnPicker(look(4)),
                            OnPicker([](HWND picker) { PostMessageW(picker, WM_COMMAND, IDM_PICKER_CANCEL, 0); }),
                            UntilBackOnSheet()},
                           false));
  // The steps visit pages 0, 1 and 2 and then the picker, which is the order of the table, so the
  // two lists compare entry by entry. A step that did not run would leave seen shorter and fail
  // too.
  std::vector<std::pair<int, bool>> expected;
  for (const Box& b : boxes) expected.emplace_back(b.id, b.text);
  EXPECT_EQ(expected, seen);
}

// Face names as the list writes them, with one letter's case turned.
std::wstring TurnCase(const std::wstring& face) {
  std::wstring turned = face;
  for (wchar_t& c : turned) {
    // Only ASCII letters count, and the loop stops at the first: "Arial" becomes "arial". A name
    // without such a letter comes back unchanged, which the caller uses to pass over it.
    if (c < 128 && std::iswalpha(static_cast<wint_t>(c))) {
      c = std::iswupper(static_cast<wint_t>(c)) ? static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)))
                                                  : static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
      break;
    }
  }
  return turned;
}

// The sheet is closed with cancel, since the lists are only read. Both lists must offer the same
// names in the same order.
TEST_F(OptionsPages, FontListsHoldEachFamilyOnceWithoutVerticalFaces) {
  std::vector<std::wstring> faces, kfaces;
  ASSERT_TRUE(OpenSheetAnd(dll,
                           {OnPage(2,
                                   [&](HWND page) {
                                     faces = ListItems(page, IDC_DISPLAY_FACE);
                                     kfaces = ListItems(page, IDC_DISPLAY_KFACE);
                                   })},
                           false));
  ASSERT_FALSE(faces.empty());
  EXPECT_EQ(faces, kfaces);
  std::set<std::wstring> seen;
  for (const std::wstring& f : faces) {
    EXPECT_NE(L'@', f[0]) << "vertical face listed";
    std::wstring lower = f;
    // Names are compared in lower case, so two entries that differ only in case count as one
    // family listed twice.
    for (wchar_t& c : lower) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    EXPECT_TRUE(seen.insert(lower).second) << "listed twice";
  }
}

// The sheet is opened twice. The first opening picks a name from the fonts this machine has and is
// cancelled; the second loads that name with one letter's case turned and must still select it.
TEST_F(OptionsPages, StoredFaceFoundWhateverItsCase) {
  // A family of the list with a letter in its name.
  std::wstring listed;
  ASSERT_TRUE(OpenSheetAnd(dll,
                           {OnPage(2,
                                   [&](HWND page) {
                                     for (const std::wstring& f : ListItems(page, IDC_DISPLAY_FACE)) {
                                       // Holds only for a name with an ASCII letter; for others
                                       // the stored name would be the same as the listed one and
                                       // test nothing.
                                       if (TurnCase(f) != f) {
                                         listed = f;
                                         break;
                                       }
                                     }
                                   })},
                           false));
  ASSERT_FALSE(listed.empty());
  SettingsBlock stored = DefaultSettings();
  // Turning a letter's case keeps the length, so the stored name needs no more room than the
  // listed one.
  std::wcscpy(stored.FaceName, TurnCase(listed).c_str());
  std::wcscpy(stored.KFaceName, TurnCase(listed).c_str());
  StoreSettings(stored);
  std::wstring shown;
  int charSet = -1;
  ASSERT_TRUE(OpenSheetAnd(dll,
                           {OnPage(2,
                                   [&](HWND page) {
                                     const int i = Selected(page, IDC_DISPLAY_FACE);
                                     // Without a selection shown stays empty, and the check after
                                     // the run fails instead of the list being indexed with -1.
                                     if (i < 0) return;
                                     shown = ListItems(page, IDC_DISPLAY_FACE)[static_cast<size_t>(i)];
                                     charSet = static_cast<int>(SendDlgItemMessageW(
                                         page, IDC_DISPLAY_FACE, CB_GETITEMDATA, static_cast<WPARAM>(i), 0));
                                   })},
                           true));
  EXPECT_EQ(listed, shown);
  // OK replaces the turned spelling with the list's own and takes the character set from the
  // selected item. Both faces were stored under the same name, so one character set is expected
  // for both.
  std::wcscpy(stored.FaceName, listed.c_str());
  std::wcscpy(stored.KFaceName, listed.c_str());
  stored.CharSet = charSet;
  stored.KCharSet = charSet;
  ExpectStored(stored);
}

// Two ways for a face to be left alone at OK, one for each list: no item selected, and a selected
// name too long for the setting. The name and its character set have to stay together in both.
TEST_F(OptionsPages, FaceStaysWithoutSelectionOrWhenTheNameWouldNotFit) {
  SettingsBlock stored = DefaultSettings();
  std::wcscpy(stored.FaceName, L"Gone Face");
  // The two character sets differ from each other and from the 5 given to the added item, so a
  // value stored from the wrong place would show.
  stored.CharSet = 77;
  std::wcscpy(stored.KFaceName, L"Gone Too");
  stored.KCharSet = 78;
  StoreSettings(stored);
  ASSERT_TRUE(OpenSheetAnd(dll,
                           {OnPage(2,
                                   [](HWND page) {
                                     // An index of -1 clears the selection, so the first list has
                                     // no name to offer.
                                     SendDlgItemMessageW(page, IDC_DISPLAY_FACE, CB_SETCURSEL,
                                                         static_cast<WPARAM>(-1), 0);
                                     // 40 characters: more than the field holds.
                                     const LRESULT i = SendDlgItemMessageW(
                                         page, IDC_DISPLAY_KFACE, CB_ADDSTRING, 0,
                                         reinterpret_cast<LPARAM>(L"A Face Name Longer Than Thirty-One Chars"));
                                     // If the name were refused but its data still taken, KCharSet
                                     // would become 5 in place of 78.
                                     SendDlgItemMessageW(page, IDC_DISPLAY_KFACE, CB_SETITEMDATA,
                                                         static_cast<WPARAM>(i), 5);
                                     SendDlgItemMessageW(page, IDC_DISPLAY_KFACE, CB_SETCURSEL,
                                                         static_cast<WPARAM>(i), 0);
                                   })},
                           true));
  // The block is compared just as it was stored: both names and both character sets must have come
  // through OK untouched.
  ExpectStored(stored);
}

}  // namespace
