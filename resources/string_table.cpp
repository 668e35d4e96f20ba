/*
 * Serves one string table in two forms: wide texts from an array indexed by number, and the narrow
 * literals themselves, found by a linear search. Both draw on the same entries, which the include
 * expands through SORVEL_STRING.
 */
#include "resources/string_table.h"

#include <array>
#include <string>

#include "platform/utf8.h"
#include "resources/resource_ids.h"

// The table's literals are narrow UTF-8; a compiler with another execution
// character set would garble every Japanese text.
static_assert(sizeof("明") == 4, "narrow string literals must be UTF-8");

namespace {

constexpr int StringCount = IDS_VERSION;

struct StringEntry {
  int id;
  const char* text;
};

constexpr StringEntry StringEntries[] = {
#define SORVEL_STRING(id, text) {id, text},
#include "resources/strings.inc"
#undef SORVEL_STRING
};

using WideTable = std::array<std::wstring, StringCount + 1>;

// The array has one slot more than the highest number, so an id is its own index; slot 0 stays
// empty.
WideTable DecodeStringTable() {
  WideTable table;
  for (const StringEntry& entry : StringEntries) {
    if (entry.id >= 1 && entry.id <= StringCount) {
      table[static_cast<std::size_t>(entry.id)] = WideFromUtf8(entry.text);
    }
  }
  return table;
}

}  // namespace

const wchar_t* StringResource(int id) {
  // Decoded on the first call and kept until exit, so returned pointers stay valid.
  static const WideTable table = DecodeStringTable();
  if (id < 1 || id > StringCount) return L"";
  return table[static_cast<std::size_t>(id)].c_str();
}

const char* StringResourceUtf8(int id) {
  for (const StringEntry& entry : StringEntries) {
    if (entry.id == id && id >= 1 && id <= StringCount) return entry.text;
  }
  return "";
}
