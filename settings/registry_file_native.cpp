// The native registry's load from and save to a registry export file.
#include <cerrno>
#include <cstring>
#include <fstream>
#include <utility>

#include "platform/read_file.h"
#include "settings/registry_native.h"

int LoadRegistryFile(const std::string& path, std::string& error) {
  std::string bytes;
  switch (ReadWholeFile(path.c_str(), bytes)) {
    case ReadFileResult::Ok:
      break;
    case ReadFileResult::CannotOpen:
      error = std::strerror(errno);
      return 0;
    case ReadFileResult::CannotRead:
      error = "read error";
      return 0;
  }
  RegFile file;
  if (!ReadRegFile(bytes, file, error)) return 0;
  NativeRegistry() = std::move(file);
  return 1;
}

int WriteRegistryFile(const std::string& path, const RegFile& file, std::string& error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = std::strerror(errno);
    return 0;
  }
  const std::string bytes = WriteRegFile(file);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    error = "write error";
    return 0;
  }
  return 1;
}
