#include "tools/cli/output_file.h"

#include <cstdio>

#include "platform/write_file.h"
#include "tools/cli/cli.h"
#include "tools/cli/output_sink.h"

int WriteOutput(const std::string& path, const std::string& bytes) {
  if (path.empty() || path == "-") {
    WriteOut(bytes);
    return ExitOk;
  }
  std::string error;
  if (!WriteWholeFile(path, bytes, error)) {
    std::fprintf(stderr, "sorvel: cannot write %s: %s\n", path.c_str(), error.c_str());
    return ExitNotFound;
  }
  return ExitOk;
}
