/*
 * Returns a named file's bytes through ReadWholeFile, or drains standard input in 64 KiB blocks,
 * setting bytes only once the stream ended without a read error.
 */
#include "tools/cli/input_file.h"

#include <cstdio>

ReadFileResult ReadInput(const std::string& path, std::string& bytes) {
  if (path != "-") return ReadWholeFile(path.c_str(), bytes);
  std::string read;
  char buffer[65536];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) read.append(buffer, n);
  if (std::ferror(stdin)) return ReadFileResult::CannotRead;
  bytes = read;
  return ReadFileResult::Ok;
}
