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

int OpenOutput(const std::string& path, OutputStream& out) {
  out = OutputStream{stdout, path, false};
  if (path.empty() || path == "-") return ExitOk;
  out.file = std::fopen(path.c_str(), "wb");
  if (out.file == nullptr) {
    std::fprintf(stderr, "sorvel: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
    return ExitNotFound;
  }
  return ExitOk;
}

void WriteOutputPart(OutputStream& out, const std::string& bytes) {
  if (out.failed) return;
  if (std::fwrite(bytes.data(), 1, bytes.size(), out.file) != bytes.size()) out.failed = true;
}

int CloseOutput(OutputStream& out) {
  int error = out.failed ? errno : 0;
  if (out.file == stdout) {
    if (std::fflush(stdout) != 0 && !out.failed) {
      out.failed = true;
      error = errno;
    }
    if (!out.failed) return ExitOk;
    std::fprintf(stderr, "sorvel: cannot write standard output: %s\n", std::strerror(error));
    return ExitNotFound;
  }
  if (std::fclose(out.file) != 0 && !out.failed) {
    out.failed = true;
    error = errno;
  }
  out.file = nullptr;
  if (!out.failed) return ExitOk;
  std::fprintf(stderr, "sorvel: cannot write %s: %s\n", out.path.c_str(), std::strerror(error));
  return ExitNotFound;
}
