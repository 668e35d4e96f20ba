/*
 * Replaces control characters one at a time, in wide text and in UTF-8. The wide form keeps its
 * length; the UTF-8 form can grow, since U+FFFD takes three bytes.
 */
#include "tools/cli/printable_text.h"

namespace {

bool IsControl(unsigned c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace

std::wstring PrintableText(const std::wstring& text) {
  std::wstring out = text;
  for (wchar_t& ch : out) {
    const auto c = static_cast<unsigned>(ch);
    // The TAB is tested first because IsControl covers it too.
    if (c == L'\t') {
      ch = L' ';
    } else if (IsControl(c)) {
      ch = L'\xFFFD';
    }
  }
  return out;
}

std::string PrintableUtf8(const std::string& text) {
  static const char Replacement[] = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b == '\t') {
      out += ' ';
    } else if (b < 0x20 || b == 0x7F) {
      out += Replacement;
    } else if (b == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
      // U+0080..U+009F, the C1 controls (ESC's 8-bit CSI among them).
      out += Replacement;
      // The pair is one character, so its second byte is skipped: C2 9B gives a single U+FFFD.
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}
