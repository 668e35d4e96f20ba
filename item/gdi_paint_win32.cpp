/*
 * Draws a finished list of paint records on a GDI device context and measures text there for the
 * code that builds such a list. Drawing and measuring create their fonts through one helper, so
 * widths come from the same font request that is later drawn. Playing a list leaves the context's
 * font, text colour and background mode as they were found.
 */
#include "item/gdi_paint.h"

#include <vector>

namespace {

// The caller owns the returned font and must delete it; null means GDI could not create one.
HFONT CreateFontFrom(const FontDesc& desc) {
  LOGFONTW lf{};
  lf.lfHeight = desc.height;
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = static_cast<BYTE>(desc.charSet);
  lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
  lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  lf.lfQuality = DEFAULT_QUALITY;
  lf.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  lstrcpynW(lf.lfFaceName, desc.face.c_str(), LF_FACESIZE);
  return CreateFontIndirectW(&lf);
}

int MeasureWithGdi(void* context, const FontDesc& font, const wchar_t* text, std::size_t length) {
  HDC dc = static_cast<HDC>(context);
  HFONT f = CreateFontFrom(font);
  // With no font created, old stays null and the text is measured in whatever font the context
  // holds.
  HGDIOBJ old = f ? SelectObject(dc, f) : nullptr;
  SIZE size{};
  const int count = length > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(length);
  BOOL ok = GetTextExtentPoint32W(dc, text, count, &size);
  // A font still selected into a context must not be deleted, so the old one goes back first.
  if (old) SelectObject(dc, old);
  if (f) DeleteObject(f);
  return ok ? static_cast<int>(size.cx) : 0;
}

void FillWith(HDC dc, const RECT& rect, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  if (!brush) return;
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

void DrawTextIn(HDC dc, const PaintRecord& r) {
  SetTextColor(dc, r.colour);
  RECT rect = r.rect;
  // Event names come from user files: an '&' is a character, not a mnemonic.
  UINT format = DT_SINGLELINE | DT_TOP | DT_NOPREFIX |
                (r.align == TextAlign::Right ? DT_RIGHT : DT_LEFT);
  DrawTextW(dc, r.text.c_str(), static_cast<int>(r.text.size()), &rect, format);
}

}  // namespace

FontDesc CurrentFontDesc(HDC dc) {
  FontDesc desc{L"", DEFAULT_CHARSET, 0};
  LOGFONTW lf{};
  HGDIOBJ font = GetCurrentObject(dc, OBJ_FONT);
  // GetObjectW returns the bytes it wrote; anything short of a full LOGFONTW keeps the defaults:
  // empty face, DEFAULT_CHARSET, height 0.
  if (font && GetObjectW(font, sizeof lf, &lf) == sizeof lf) {
    desc.face = lf.lfFaceName;
    desc.charSet = lf.lfCharSet;
    desc.height = static_cast<int>(lf.lfHeight);
  }
  return desc;
}

// On false, font and textHeight are untouched; true with textHeight 0 means the metrics could not
// be read.
bool WindowStartFont(HWND window, FontDesc& font, int& textHeight) {
  HDC dc = GetDC(window);
  if (!dc) return false;
  font = CurrentFontDesc(dc);
  TEXTMETRICW tm{};
  textHeight = GetTextMetricsW(dc, &tm) ? static_cast<int>(tm.tmHeight) : 0;
  ReleaseDC(window, dc);
  return true;
}

TextMeasurer GdiMeasurer(HDC dc) { return TextMeasurer{MeasureWithGdi, dc}; }

void ExecutePaintList(HDC dc, const PaintList& list) {
  int savedMode = SetBkMode(dc, TRANSPARENT);
  COLORREF savedColour = GetTextColor(dc);
  HGDIOBJ savedFont = GetCurrentObject(dc, OBJ_FONT);
  // Each font outlives its record, because the Text records after it draw with it until the next
  // Font record.
  std::vector<HFONT> created;

  for (const PaintRecord& r : list.records) {
    switch (r.op) {
      case PaintOp::Font: {
        HFONT f = CreateFontFrom(r.font);
        // If creation fails, the following texts keep the font selected before.
        if (f) {
          SelectObject(dc, f);
          created.push_back(f);
        }
        break;
      }
      case PaintOp::Fill:
        FillWith(dc, r.rect, r.colour);
        break;
      case PaintOp::Text:
        DrawTextIn(dc, r);
        break;
    }
  }

  // Restoring the font first leaves none of the created ones selected when they are deleted.
  SelectObject(dc, savedFont);
  for (HFONT f : created) DeleteObject(f);
  SetTextColor(dc, savedColour);
  SetBkMode(dc, savedMode);
}
