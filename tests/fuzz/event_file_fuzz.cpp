// The event-file reader over arbitrary bytes: the first byte picks the year
// (inside and outside the lunar table), the rest is the file, read as every
// kind. What was read goes through the writer in both encodings: a file it
// writes reads back as the same entries, and a refusal names its entry and
// leaves the bytes alone.
#include <cstddef>
#include <cstdint>
#include <string>

#include "calendar/event_map.h"
#include "events/event_file.h"
#include "events/event_file_parse.h"
#include "events/event_file_write.h"

namespace {

void ExpectRoundTrip(const EventMap& map, int year, int kind) {
  for (const EventFileEncoding encoding : {EventFileEncoding::Cp932, EventFileEncoding::Utf8}) {
    const std::string untouched = "untouched";
    std::string bytes = untouched;
    std::wstring problem;
    if (!WriteEventFile(map, year, encoding, bytes, problem)) {
      if (problem.empty() || bytes != untouched) __builtin_trap();
      continue;
    }
    EventMap back{map.uniqueKeys, {}};
    ParseEventFile(bytes.data(), bytes.size(), year, kind, back);
    if (back.entries != map.entries) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const int Years[] = {2010, 1900, 2100, 2101, 1899, -2147483647 - 1, 2147483647, 214748};
  const int year = Years[data[0] % 8];
  const char* bytes = reinterpret_cast<const char*>(data + 1);
  for (const int kind : {EventFileHoliday, EventFileUser, EventFileEveryYear}) {
    EventMap map{kind != EventFileEveryYear, {}};
    ParseEventFile(bytes, size - 1, year, kind, map);
    ExpectRoundTrip(map, year, kind);
  }
  return 0;
}
