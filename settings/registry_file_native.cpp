// The native registry's load from and save to a registry export file.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/read_file.h"
#include "settings/registry_native.h"

int LoadRegistryFile(const std::string& path, std::string& error) {
  std::string bytes;
  const ReadFileResult read = ReadWholeFile(path.c_str(), bytes);
  if (read != ReadFileResult::Ok) {
    error = ReadFileProblem(read);
    return 0;
  }
  RegFile file;
  if (!ReadRegFile(bytes, file, error)) return 0;
  NativeRegistry() = std::move(file);
  return 1;
}

namespace {

// The mode a new file gets, or the one the target already has.
mode_t ModeFor(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) == 0) return info.st_mode & 07777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

int WriteRegistryFile(const std::string& path, const RegFile& file, std::string& error) {
  // A temporary file beside the target, renamed over it once it is whole on
  // disk: a failed write (disk full, size limit) leaves the old file as it was.
  const std::size_t slash = path.rfind('/');
  std::string temp = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) +
                     ".sorvel-export-XXXXXX";
  const int fd = mkstemp(&temp[0]);
  if (fd < 0) {
    error = std::strerror(errno);
    return 0;
  }
  const std::string bytes = WriteRegFile(file);
  bool ok = fchmod(fd, ModeFor(path)) == 0 && WriteAll(fd, bytes) && fsync(fd) == 0;
  int saved = errno;
  if (close(fd) != 0 && ok) {
    ok = false;
    saved = errno;
  }
  if (ok && rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    saved = errno;
  }
  if (!ok) {
    unlink(temp.c_str());
    error = std::strerror(saved);
    return 0;
  }
  return 1;
}
