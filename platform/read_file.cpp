#include "platform/read_file.h"

#include <cstdio>

ReadFileResult ReadWholeFile(const char* path, std::string& bytes) {
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return ReadFileResult::CannotOpen;
  std::string read;
  char chunk[4096];
  std::size_t n = 0;
  while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) read.append(chunk, n);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return ReadFileResult::CannotRead;
  bytes.swap(read);
  return ReadFileResult::Ok;
}
