/*
 * Builds folder paths from the environment and from the running program's own path, with an empty
 * string for none; IsFolder alone tests whether a folder is there.
 */
#include "tools/cli/data_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

std::string UserDataFolder() {
  // Relative values are ignored, as the XDG base directories want.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/sorvel";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/share/sorvel";
  return "";
}

// PREFIX/share/sorvel for the program PREFIX/bin/sorvel.
std::string InstalledDataFolder() {
  char buffer[4096];
  // readlink adds no terminating zero, so the string is built from the returned length.
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return "";
  std::string exe(buffer, static_cast<std::size_t>(n));
  const std::size_t slash = exe.rfind('/');
  if (slash == std::string::npos) return "";
  // /usr/bin/sorvel is cut to /usr/bin, then to /usr, giving /usr/share/sorvel.
  const std::string bin = exe.substr(0, slash);
  const std::size_t up = bin.rfind('/');
  if (up == std::string::npos) return "";
  return bin.substr(0, up) + "/share/sorvel";
}

bool IsFolder(const std::string& path) {
  struct stat info {};
  // stat follows symbolic links, so a link to a folder counts.
  return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string DefaultDataFolder() {
  const std::string user = UserDataFolder();
  return user.empty() ? InstalledDataFolder() : user;
}
