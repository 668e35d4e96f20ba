#include "tools/cli/output_sink.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "tools/cli/cli.h"

namespace {

std::string* Memory = nullptr;
int WriteError = 0;  // errno of the first failed write, 0 while all went well

}  // namespace

void WriteOut(const char* data, std::size_t size) {
  if (Memory != nullptr) {
    Memory->append(data, size);
    return;
  }
  // After a failure the rest is lost anyway; the first error is the one to tell.
  if (WriteError != 0 || size == 0) return;
  errno = 0;
  if (std::fwrite(data, 1, size, stdout) != size) WriteError = errno != 0 ? errno : EIO;
}

void WriteOutChar(char c) {
  if (Memory != nullptr) {
    Memory->push_back(c);
    return;
  }
  if (WriteError != 0) return;
  errno = 0;
  if (std::putc(c, stdout) == EOF) WriteError = errno != 0 ? errno : EIO;
}

void UseMemorySink(std::string* sink) {
  Memory = sink;
  WriteError = 0;
}

int FinishOutput() {
  if (Memory != nullptr) return ExitOk;
  errno = 0;
  if (std::fflush(stdout) != 0 && WriteError == 0) WriteError = errno != 0 ? errno : EIO;
  if (WriteError == 0 && std::ferror(stdout)) WriteError = EIO;
  if (WriteError == 0) return ExitOk;
  std::fprintf(stderr, "sorvel: cannot write standard output: %s\n", std::strerror(WriteError));
  WriteError = 0;
  std::clearerr(stdout);
  return ExitNotFound;
}
