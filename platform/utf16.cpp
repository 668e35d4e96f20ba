/*
 * Converts between wide text and UTF-16, as units or as little-endian bytes. The byte functions
 * only split or join units and leave surrogates to the unit functions, whose work depends on the
 * width of wchar_t.
 */
#include "platform/utf16.h"

std::wstring WideFromUtf16(const std::uint16_t* units, std::size_t count) {
  std::wstring out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t u = units[i];
    if constexpr (sizeof(wchar_t) == 2) {
      out.push_back(static_cast<wchar_t>(u));
    } else if (u >= 0xD800 && u < 0xDC00 && i + 1 < count && units[i + 1] >= 0xDC00 &&
               units[i + 1] < 0xE000) {
      // Takes the second unit too: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
      const std::uint32_t low = units[++i];
      out.push_back(static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00)));
    } else if (u >= 0xD800 && u < 0xE000) {
      out.push_back(static_cast<wchar_t>(0xFFFD));
    } else {
      out.push_back(static_cast<wchar_t>(u));
    }
  }
  return out;
}

std::vector<std::uint16_t> Utf16FromWide(const std::wstring& text) {
  std::vector<std::uint16_t> out;
  out.reserve(text.size());
  for (const wchar_t c : text) {
    const auto u = static_cast<std::uint32_t>(c);
    if (u > 0xFFFF && u <= 0x10FFFF) {
      // The pair made from the 20 bits above 0x10000: U+1F600 leaves 0xF600, so D83D and then
      // DE00.
      out.push_back(static_cast<std::uint16_t>(0xD800 + ((u - 0x10000) >> 10)));
      out.push_back(static_cast<std::uint16_t>(0xDC00 + ((u - 0x10000) & 0x3FF)));
    } else if (u > 0x10FFFF || (sizeof(wchar_t) > 2 && u >= 0xD800 && u < 0xE000)) {
      // A 16-bit wchar_t is itself a UTF-16 unit, so its surrogates pass through below unchanged.
      out.push_back(0xFFFD);
    } else {
      out.push_back(static_cast<std::uint16_t>(u));
    }
  }
  return out;
}

std::wstring WideFromUtf16Le(const unsigned char* bytes, std::size_t size) {
  // Halving rounds down, which keeps bytes[2 * i + 1] inside the input.
  std::vector<std::uint16_t> units(size / 2);
  for (std::size_t i = 0; i < units.size(); ++i) {
    units[i] = static_cast<std::uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  }
  return WideFromUtf16(units.data(), units.size());
}

std::string Utf16LeFromWide(const std::wstring& text) {
  std::string out;
  for (const std::uint16_t u : Utf16FromWide(text)) {
    out.push_back(static_cast<char>(u & 0xFF));
    out.push_back(static_cast<char>(u >> 8));
  }
  return out;
}
