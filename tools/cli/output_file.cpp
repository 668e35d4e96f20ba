#include "tools/cli/output_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "tools/cli/cli.h"

namespace {

bool WriteAll(std::FILE* f, const std::string& bytes) {
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && written;
}

}  // namespace

int WriteOutput(const std::string& path, const std::string& bytes) {
  if (path.empty() || path == "-") {
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    return std::fflush(stdout) == 0 ? ExitOk : ExitNotFound;
  }
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr || !WriteAll(f, bytes)) {
    std::fprintf(stderr, "sorvel: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
    return ExitNotFound;
  }
  return ExitOk;
}

NewFileResult WriteNewFile(const std::string& path, const std::string& bytes) {
  // "x": fails when the file exists, checked and created in one step.
  std::FILE* f = std::fopen(path.c_str(), "wbx");
  if (f == nullptr) return errno == EEXIST ? NewFileResult::Exists : NewFileResult::Failed;
  if (WriteAll(f, bytes)) return NewFileResult::Written;
  // A cut-off file would be kept as the user's own on the next run.
  const int error = errno;
  std::remove(path.c_str());
  errno = error;
  return NewFileResult::Failed;
}
