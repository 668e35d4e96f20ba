#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/win_types.h"

// The item draws by appending these records; the GDI layer executes them,
// the tests and the command read them.

struct FontDesc {
  std::wstring face;
  int charSet;
  int height;
};

enum class PaintOp {
  Font,  // select font
  Fill,  // fill rect with colour
  Text,  // draw text in rect with colour, aligned
};

enum class TextAlign { Left, Right };

struct PaintRecord {
  PaintOp op;
  FontDesc font;       // Font
  RECT rect;           // Fill, Text
  COLORREF colour;     // Fill, Text
  std::wstring text;   // Text
  TextAlign align;     // Text
};

struct PaintList {
  std::vector<PaintRecord> records;
};

// Width in pixels of the length characters at text drawn in font; supplied
// by the caller (GDI on Windows, a fixed advance natively). A start of a text
// is measured where it lies, without a copy.
struct TextMeasurer {
  int (*measure)(void* context, const FontDesc& font, const wchar_t* text, std::size_t length);
  void* context;
};
