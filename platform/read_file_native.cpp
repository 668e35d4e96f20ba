/*
 * Reads a whole regular file through POSIX descriptors. The wide overload turns its path into
 * UTF-8 and hands over to the narrow one, which opens first and then checks type and size on the
 * open descriptor, so that the checks and the reads concern the same file.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/read_file.h"
#include "platform/utf8.h"

namespace {

struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }
};

}  // namespace

ReadFileResult ReadWholeFile(const char* path, std::string& bytes, std::size_t limit) {
  ++WholeFileReads;
  // Non-blocking, so that a FIFO or a device opens at once and is refused.
  Descriptor file{open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (file.fd < 0) return ReadFileResult::CannotOpen;
  struct stat info {};
  if (fstat(file.fd, &info) != 0) return ReadFileResult::CannotRead;
  if (!S_ISREG(info.st_mode)) return ReadFileResult::NotRegular;
  if (info.st_size < 0 || static_cast<unsigned long long>(info.st_size) > limit) {
    return ReadFileResult::TooLarge;
  }
  std::string read;
  // Only a hint: the loop reads to the end of the file, whatever size fstat gave.
  read.reserve(static_cast<std::size_t>(info.st_size));
  char chunk[4096];
  while (true) {
    const ssize_t n = ::read(file.fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return ReadFileResult::CannotRead;
    if (n == 0) break;
    // The file may grow while it is read.
    if (read.size() + static_cast<std::size_t>(n) > limit) return ReadFileResult::TooLarge;
    read.append(chunk, static_cast<std::size_t>(n));
  }
  // Reached only after a complete read, which keeps the caller's bytes unchanged on every failure.
  bytes.swap(read);
  return ReadFileResult::Ok;
}

ReadFileResult ReadWholeFile(const std::wstring& path, std::string& bytes, std::size_t limit) {
  // c_str() would end at an embedded NUL and name a different file.
  if (path.find(L'\0') != std::wstring::npos) {
    errno = EINVAL;
    return ReadFileResult::CannotOpen;
  }
  return ReadWholeFile(Utf8FromWide(path).c_str(), bytes, limit);
}
