#include "platform/write_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

struct Folder {
  std::string dir;   // with its trailing slash, empty for the working folder
  std::string name;  // the last component
};

Folder SplitPath(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {"", path};
  return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// Follows symlinks to the path a rename must replace. A link into /proc
// (/dev/stdout, /dev/fd/N) names an open file, not a place: magic is set.
bool ResolveLinks(std::string path, std::string& out, bool& magic) {
  magic = false;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      out = path;
      return true;
    }
    std::string target(4096, '\0');
    const ssize_t n = readlink(path.c_str(), &target[0], target.size());
    if (n < 0 || static_cast<std::size_t>(n) >= target.size()) return false;
    target.resize(static_cast<std::size_t>(n));
    if (target.rfind("/proc/", 0) == 0) magic = true;
    path = target[0] == '/' ? target : SplitPath(path).dir + target;
  }
  errno = ELOOP;
  return false;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The temporaries of a target: ".NAME.sorvel-PID-XXXXXX", the name cut so
// that the whole stays a valid file name.
std::string TempPrefix(const std::string& name) {
  constexpr std::size_t Kept = 200;
  return "." + name.substr(0, Kept) + ".sorvel-";
}

// Removes the temporaries of this target whose writer no longer runs (a
// kill -9 leaves its temporary behind); a live writer's are left alone.
void RemoveStaleTemps(const Folder& folder) {
  const std::string prefix = TempPrefix(folder.name);
  DIR* dir = opendir(folder.dir.empty() ? "." : folder.dir.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    char* end = nullptr;
    const long pid = std::strtol(name.c_str() + prefix.size(), &end, 10);
    if (pid <= 0 || end == nullptr || *end != '-') continue;
    if (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) unlink((folder.dir + name).c_str());
  }
  closedir(dir);
}

bool Fail(std::string& error, int code) {
  error = std::strerror(code);
  return false;
}

// A new temporary beside the target, open for writing, its mode and owner
// those the file will keep. Its path in temp.
int OpenTemp(const Folder& folder, const struct stat* old, std::string& temp, std::string& error) {
  temp = folder.dir + TempPrefix(folder.name) + std::to_string(getpid()) + "-XXXXXX";
  const int fd = mkostemp(&temp[0], O_CLOEXEC);
  if (fd < 0) {
    Fail(error, errno);
    return -1;
  }
  mode_t mode = 0;
  if (old != nullptr) {
    // The old owner too where we may (as root); a setuid bit does not carry over.
    if (fchown(fd, old->st_uid, old->st_gid) != 0) {
      errno = 0;
    }
    mode = old->st_mode & 07777 & ~static_cast<mode_t>(S_ISUID | S_ISGID);
  } else {
    const mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  if (fchmod(fd, mode) != 0) {
    const int saved = errno;
    close(fd);
    unlink(temp.c_str());
    Fail(error, saved);
    return -1;
  }
  return fd;
}

// Syncs and closes a temporary written so far (saved: the errno of a failed
// write, 0 if none); on any failure it is removed.
bool CloseTemp(int fd, const std::string& temp, int saved, std::string& error) {
  bool ok = saved == 0 && fsync(fd) == 0;
  if (saved == 0 && !ok) saved = errno;
  if (close(fd) != 0 && ok) {
    ok = false;
    saved = errno;
  }
  if (!ok) {
    unlink(temp.c_str());
    return Fail(error, saved);
  }
  return true;
}

// The bytes into a new temporary beside the target, synced. Its path in temp.
bool WriteTemp(const Folder& folder, const std::string& bytes, const struct stat* old, std::string& temp,
               std::string& error) {
  const int fd = OpenTemp(folder, old, temp, error);
  if (fd < 0) return false;
  return CloseTemp(fd, temp, WriteAll(fd, bytes.data(), bytes.size()) ? 0 : errno, error);
}

// The temporary being written, removed should the process be told to stop
// (Ctrl-C, a hang-up, a kill) before its rename: a long calendar takes
// seconds. One at a time; a signal the caller ignores stays ignored.
constexpr int StopSignals[3] = {SIGINT, SIGTERM, SIGHUP};
char PendingTemp[4096];
struct sigaction PreviousActions[3];
bool Guarded[3] = {};

extern "C" void RemovePendingTemp(int number) {
  unlink(PendingTemp);
  signal(number, SIG_DFL);
  raise(number);
}

void GuardTemp(const std::string& temp) {
  if (temp.size() >= sizeof PendingTemp) return;  // left for the next writer to remove
  std::memcpy(PendingTemp, temp.c_str(), temp.size() + 1);
  struct sigaction action {};
  action.sa_handler = RemovePendingTemp;
  sigemptyset(&action.sa_mask);
  for (int i = 0; i < 3; ++i) {
    Guarded[i] = sigaction(StopSignals[i], nullptr, &PreviousActions[i]) == 0 &&
                 PreviousActions[i].sa_handler == SIG_DFL && sigaction(StopSignals[i], &action, nullptr) == 0;
  }
}

void UnguardTemp() {
  for (int i = 0; i < 3; ++i) {
    if (Guarded[i]) sigaction(StopSignals[i], &PreviousActions[i], nullptr);
    Guarded[i] = false;
  }
}

void SyncFolder(const Folder& folder) {
  const int fd = open(folder.dir.empty() ? "." : folder.dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

bool BeginWholeFile(const std::string& path, WholeFileStream& stream, std::string& error) {
  stream = WholeFileStream{};
  std::string target;
  bool magic = false;
  if (!ResolveLinks(path, target, magic)) return Fail(error, errno);
  struct stat info {};
  const bool exists = stat(path.c_str(), &info) == 0;
  // /dev/stdout and its kind: the open file itself, as a shell's > or >> left it.
  if (magic || (exists && !S_ISREG(info.st_mode))) {
    if (!magic && S_ISDIR(info.st_mode)) return Fail(error, EISDIR);
    stream.fd = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (magic ? O_APPEND : 0));
    if (stream.fd < 0) return Fail(error, errno);
    stream.target = path;
    return true;
  }
  const Folder folder = SplitPath(target);
  RemoveStaleTemps(folder);
  stream.fd = OpenTemp(folder, exists ? &info : nullptr, stream.temp, error);
  if (stream.fd < 0) return false;
  GuardTemp(stream.temp);
  stream.target = target;
  stream.folder = folder.dir;
  return true;
}

void AppendWholeFile(WholeFileStream& stream, const char* data, std::size_t size) {
  // After a failure the rest is lost anyway; the first error is the one to tell.
  if (stream.fd < 0 || stream.error != 0) return;
  if (!WriteAll(stream.fd, data, size)) stream.error = errno != 0 ? errno : EIO;
}

bool FinishWholeFile(WholeFileStream& stream, std::string& error) {
  if (stream.fd < 0) return Fail(error, EBADF);
  const int fd = stream.fd;
  stream.fd = -1;
  if (stream.temp.empty()) {
    int saved = stream.error;
    if (close(fd) != 0 && saved == 0) saved = errno;
    return saved == 0 || Fail(error, saved);
  }
  const bool closed = CloseTemp(fd, stream.temp, stream.error, error);
  const bool renamed = closed && rename(stream.temp.c_str(), stream.target.c_str()) == 0;
  const int saved = errno;
  if (closed && !renamed) unlink(stream.temp.c_str());
  UnguardTemp();
  if (!closed) return false;
  if (!renamed) return Fail(error, saved);
  SyncFolder(Folder{stream.folder, std::string()});
  return true;
}

void AbandonWholeFile(WholeFileStream& stream) {
  if (stream.fd < 0) return;
  close(stream.fd);
  stream.fd = -1;
  if (!stream.temp.empty()) unlink(stream.temp.c_str());
  UnguardTemp();
}

bool WriteWholeFile(const std::string& path, const std::string& bytes, std::string& error) {
  WholeFileStream stream;
  if (!BeginWholeFile(path, stream, error)) return false;
  AppendWholeFile(stream, bytes.data(), bytes.size());
  return FinishWholeFile(stream, error);
}

NewFileResult CreateWholeFile(const std::string& path, const std::string& bytes, std::string& error) {
  struct stat info {};
  if (lstat(path.c_str(), &info) == 0) return NewFileResult::Exists;
  const Folder folder = SplitPath(path);
  RemoveStaleTemps(folder);
  std::string temp;
  if (!WriteTemp(folder, bytes, nullptr, temp, error)) return NewFileResult::Failed;
  // A hard link fails where anything has the name, checked and made in one step.
  int linked = link(temp.c_str(), path.c_str());
  int saved = errno;
  if (linked != 0 && (saved == EPERM || saved == EOPNOTSUPP)) {
    // No hard links here (a FAT card): a rename that refuses to replace.
    linked = renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE);
    saved = errno;
  }
  unlink(temp.c_str());
  if (linked == 0) {
    SyncFolder(folder);
    return NewFileResult::Written;
  }
  if (saved == EEXIST) return NewFileResult::Exists;
  Fail(error, saved);
  return NewFileResult::Failed;
}
