// Writes the manual page and the bash completion of the sorvel tool, from the
// same words as its --help: sorvel_docs MAN_FILE COMPLETION_FILE.
#include <cstdio>
#include <string>

#include "tools/cli/help_text.h"

namespace {

bool WriteText(const char* path, const std::string& text) {
  std::FILE* f = std::fopen(path, "wb");
  if (f == nullptr) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return std::fclose(f) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: sorvel_docs MAN_FILE COMPLETION_FILE\n");
    return 2;
  }
  if (!WriteText(argv[1], ManPage()) || !WriteText(argv[2], BashCompletion())) {
    std::fprintf(stderr, "sorvel_docs: cannot write %s or %s\n", argv[1], argv[2]);
    return 1;
  }
  return 0;
}
