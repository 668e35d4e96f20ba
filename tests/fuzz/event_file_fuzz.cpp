// The event-file reader over arbitrary bytes: the first byte picks the year
// (inside and outside the lunar table), the rest is the file, read as every kind.
#include <cstddef>
#include <cstdint>

#include "events/event_file.h"
#include "events/event_file_parse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const int Years[] = {2010, 1900, 2100, 2101, 1899, -2147483647 - 1, 2147483647, 214748};
  const int year = Years[data[0] % 8];
  const char* bytes = reinterpret_cast<const char*>(data + 1);
  for (const int kind : {EventFileHoliday, EventFileUser, EventFileEveryYear}) {
    EventMap map{kind != EventFileEveryYear, {}};
    ParseEventFile(bytes, size - 1, year, kind, map);
  }
  return 0;
}
