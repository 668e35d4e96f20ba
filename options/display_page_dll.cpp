// The 表示 page: the two fonts of the header from their lists; line spacing
// and the list's extent, font size and column widths from its rows.
#include <windows.h>

#include <cwchar>
#include <initializer_list>

#include "item/item_state.h"
#include "options/options_dll.h"
#include "resources/resource_ids.h"
#include "settings/settings.h"

namespace {

void SelectFace(HWND list, const wchar_t* face, const wchar_t* hostFace) {
  LRESULT index = CB_ERR;
  if (face[0] != L'\0') index = SendMessageW(list, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                             reinterpret_cast<LPARAM>(face));
  if (index == CB_ERR && hostFace[0] != L'\0') {
    index = SendMessageW(list, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                         reinterpret_cast<LPARAM>(hostFace));
  }
  if (index != CB_ERR) SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void FillFontLists(HWND page) {
  // The Today screen's own context; the screen's when there is none.
  HWND host = FindWindowW(L"DesktopExplorerWindow", nullptr);
  HDC dc = GetDC(host);
  if (!dc) return;
  wchar_t hostFace[64] = {};
  GetTextFaceW(dc, 64, hostFace);
  for (int id : {IDC_DISPLAY_FACE, IDC_DISPLAY_KFACE}) {
    HWND list = GetDlgItem(page, id);
    EnumFontFamiliesW(dc, nullptr, AddFontFamilyProc, reinterpret_cast<LPARAM>(list));
  }
  SelectFace(GetDlgItem(page, IDC_DISPLAY_FACE), Settings.FaceName, hostFace);
  SelectFace(GetDlgItem(page, IDC_DISPLAY_KFACE), Settings.KFaceName, hostFace);
  ReleaseDC(host, dc);
}

// The selected family into face and character set; both stay when nothing
// is selected or the name would not fit.
void ApplyFace(HWND list, wchar_t (&face)[32], int& charSet) {
  const LRESULT index = SendMessageW(list, CB_GETCURSEL, 0, 0);
  if (index == CB_ERR) return;
  const LRESULT length = SendMessageW(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length < 0 || length >= 32) return;
  wchar_t name[32] = {};
  if (SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(name)) ==
      CB_ERR)
    return;
  std::wcscpy(face, name);
  charSet = static_cast<int>(SendMessageW(list, CB_GETITEMDATA, static_cast<WPARAM>(index), 0));
}

void ApplyFaces(HWND page) {
  SettingsBlock& s = Settings;
  ApplyFace(GetDlgItem(page, IDC_DISPLAY_FACE), s.FaceName, s.CharSet);
  ApplyFace(GetDlgItem(page, IDC_DISPLAY_KFACE), s.KFaceName, s.KCharSet);
}

}  // namespace

int CALLBACK AddFontFamilyProc(const LOGFONTW* family, const TEXTMETRICW* /*metrics*/,
                               DWORD /*fontType*/, LPARAM list) {
  HWND box = reinterpret_cast<HWND>(list);
  const wchar_t* face = family->lfFaceName;
  // Vertical faces are for vertical writing; and a family comes once per
  // character set: keep its first.
  if (face[0] == L'@') return 1;
  if (SendMessageW(box, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(face)) !=
      CB_ERR)
    return 1;
  const LRESULT index = SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(face));
  if (index >= 0) {
    SendMessageW(box, CB_SETITEMDATA, static_cast<WPARAM>(index),
                 static_cast<LPARAM>(family->lfCharSet));
  }
  return 1;
}

const OptionsPage DisplayPage = {&DisplayRows, FillFontLists, ApplyFaces, nullptr};
