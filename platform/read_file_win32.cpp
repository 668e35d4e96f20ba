/*
 * Reads a whole regular file through the C runtime's streams. Both overloads count the call, open
 * in binary mode and pass the stream to ReadOpened, which owns it from then on, checks its type
 * and size and collects the bytes in a local string.
 */
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "platform/read_file.h"

namespace {

struct File {
  std::FILE* f;
  ~File() {
    // A failed open arrives here as null, which fclose does not accept.
    if (f != nullptr) std::fclose(f);
  }
};

ReadFileResult ReadOpened(std::FILE* opened, std::string& bytes, std::size_t limit) {
  File file{opened};
  if (file.f == nullptr) return ReadFileResult::CannotOpen;
  // Before the first read: a console, a pipe or a device would wait for input.
  struct _stat64 info {};
  if (_fstat64(_fileno(file.f), &info) != 0) return ReadFileResult::CannotRead;
  if ((info.st_mode & _S_IFMT) != _S_IFREG) return ReadFileResult::NotRegular;
  if (info.st_size < 0 || static_cast<unsigned long long>(info.st_size) > limit) {
    return ReadFileResult::TooLarge;
  }
  std::string read;
  read.reserve(static_cast<std::size_t>(info.st_size));
  char chunk[4096];
  std::size_t n = 0;
  while ((n = std::fread(chunk, 1, sizeof chunk, file.f)) > 0) {
    // Checked again for each chunk, as the file may have grown since its size was taken.
    if (read.size() + n > limit) return ReadFileResult::TooLarge;
    read.append(chunk, n);
  }
  // fread returns 0 both at the end and on an error; only ferror tells them apart.
  if (std::ferror(file.f) != 0) return ReadFileResult::CannotRead;
  bytes.swap(read);
  return ReadFileResult::Ok;
}

}  // namespace

ReadFileResult ReadWholeFile(const char* path, std::string& bytes, std::size_t limit) {
  ++WholeFileReads;
  return ReadOpened(std::fopen(path, "rb"), bytes, limit);
}

ReadFileResult ReadWholeFile(const std::wstring& path, std::string& bytes, std::size_t limit) {
  ++WholeFileReads;
  if (path.find(L'\0') != std::wstring::npos) {
    errno = EINVAL;
    return ReadFileResult::CannotOpen;
  }
  return ReadOpened(_wfopen(path.c_str(), L"rb"), bytes, limit);
}
