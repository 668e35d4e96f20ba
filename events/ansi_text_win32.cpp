/*
 * Converts event text through the Windows code page calls, asking first for the length and then
 * filling a string of that size. Decoding follows the system's ANSI code page, while encoding is
 * fixed to 932.
 */
#include "events/ansi_text.h"

#include <windows.h>

#include <climits>
#include <cstring>
#include <utility>

std::wstring WideFromAnsi(const char* bytes, std::size_t size) {
  if (size == 0 || size > static_cast<std::size_t>(INT_MAX)) return std::wstring();
  const int n = static_cast<int>(size);
  const int wide = MultiByteToWideChar(CP_ACP, 0, bytes, n, nullptr, 0);
  if (wide <= 0) return std::wstring();
  std::wstring text(static_cast<std::size_t>(wide), L'\0');
  MultiByteToWideChar(CP_ACP, 0, bytes, n, &text[0], wide);
  return text;
}

void AppendWideNamesFromAnsi(const char* bytes, std::size_t size, std::wstring& out) {
  const char* const end = bytes + size;
  while (bytes != end) {
    const auto* nul = static_cast<const char*>(std::memchr(bytes, '\0', static_cast<std::size_t>(end - bytes)));
    const std::size_t length = static_cast<std::size_t>((nul != nullptr ? nul : end) - bytes);
    // Each name is decoded alone, so a lead byte cut off at its end cannot take in the NUL or the
    // next name.
    out += WideFromAnsi(bytes, length);
    out.push_back(L'\0');
    // A last name without a NUL steps just to end, not past it.
    bytes += nul != nullptr ? length + 1 : length;
  }
}

bool AnsiFromWide(const std::wstring& text, std::string& out) {
  if (text.empty()) {
    out.clear();
    return true;
  }
  if (text.size() > static_cast<std::size_t>(INT_MAX)) return false;
  const int n = static_cast<int>(text.size());
  constexpr UINT ShiftJis = 932;
  BOOL lossy = FALSE;
  // Without best-fit matches, a character that has no exact code sets lossy instead of turning
  // into a lookalike.
  const int size = WideCharToMultiByte(ShiftJis, WC_NO_BEST_FIT_CHARS, text.data(), n, nullptr, 0, nullptr, &lossy);
  if (size <= 0 || lossy) return false;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(ShiftJis, WC_NO_BEST_FIT_CHARS, text.data(), n, &bytes[0], size, nullptr, nullptr);
  out = std::move(bytes);
  return true;
}
