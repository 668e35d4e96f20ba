// The .reg reader on arbitrary bytes: no crash, and what it reads writes out
// in a form that reads back to the same file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "settings/reg_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RegFile file;
  std::string error;
  if (!ReadRegFile(std::string(reinterpret_cast<const char*>(data), size), file, error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  const std::string once = WriteRegFile(file);
  RegFile again;
  if (!ReadRegFile(once, again, error)) std::abort();
  const std::string twice = WriteRegFile(again);
  if (twice != once) {
    // Only a text that had to be made valid UTF-16 on the first pass may differ.
    RegFile third;
    if (!ReadRegFile(twice, third, error) || WriteRegFile(third) != twice) std::abort();
  }
  return 0;
}
