/*
 * Sends output to standard output or to a file, either in one call or in parts, and turns a file
 * failure into a message and ExitNotFound. A stream goes through OpenOutput, then WriteOutputPart,
 * then CloseOutput; the parts return no status, so a caller has to look at what CloseOutput
 * returns.
 */
#include "tools/cli/output_file.h"

#include <cstdio>

#include "platform/write_file.h"
#include "tools/cli/cli.h"
#include "tools/cli/output_sink.h"

namespace {

bool ToStandardOutput(const std::string& path) { return path.empty() || path == "-"; }

int CannotWrite(const std::string& path, const std::string& error) {
  std::fprintf(stderr, "sorvel: cannot write %s: %s\n", path.c_str(), error.c_str());
  return ExitNotFound;
}

}  // namespace

int WriteOutput(const std::string& path, const std::string& bytes) {
  if (ToStandardOutput(path)) {
    WriteOut(bytes);
    return ExitOk;
  }
  std::string error;
  return WriteWholeFile(path, bytes, error) ? ExitOk : CannotWrite(path, error);
}

int OpenOutput(const std::string& path, OutputStream& out) {
  // The path is stored even for standard output, because the later calls test it again to choose
  // their route.
  out = OutputStream{path, WholeFileStream{}};
  if (ToStandardOutput(path)) return ExitOk;
  std::string error;
  return BeginWholeFile(path, out.file, error) ? ExitOk : CannotWrite(path, error);
}

void WriteOutputPart(OutputStream& out, const std::string& bytes) {
  if (ToStandardOutput(out.path)) {
    WriteOut(bytes);
  } else {
    AppendWholeFile(out.file, bytes.data(), bytes.size());
  }
}

int CloseOutput(OutputStream& out) {
  if (ToStandardOutput(out.path)) return ExitOk;
  std::string error;
  return FinishWholeFile(out.file, error) ? ExitOk : CannotWrite(out.path, error);
}
