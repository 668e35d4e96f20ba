// The native registry's load from and save to a registry export file.
#include <utility>

#include "platform/read_file.h"
#include "platform/write_file.h"
#include "settings/registry_native.h"

int LoadRegistryFile(const std::string& path, std::string& error) {
  std::string bytes;
  const ReadFileResult read = ReadWholeFile(path.c_str(), bytes);
  if (read != ReadFileResult::Ok) {
    error = ReadFileProblem(read);
    return 0;
  }
  // Parsed into a local first, so that a failure leaves the registry as it was. Open handles hold
  // paths, not pointers, and after the move they look up the newly loaded keys.
  RegFile file;
  if (!ReadRegFile(bytes, file, error)) return 0;
  NativeRegistry() = std::move(file);
  return 1;
}

int WriteRegistryFile(const std::string& path, const RegFile& file, std::string& error) {
  return WriteWholeFile(path, WriteRegFile(file), error) ? 1 : 0;
}
