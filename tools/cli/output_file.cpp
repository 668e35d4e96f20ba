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

int OpenOutput(const std::string& path, OutputStream& out) {
  out = OutputStream{path, std::string()};
  return ExitOk;
}

void WriteOutputPart(OutputStream& out, const std::string& bytes) {
  if (out.path.empty() || out.path == "-") {
    WriteOut(bytes);
  } else {
    out.held += bytes;
  }
}

int CloseOutput(OutputStream& out) {
  if (out.path.empty() || out.path == "-") return ExitOk;
  const int status = WriteOutput(out.path, out.held);
  out.held.clear();
  return status;
}
