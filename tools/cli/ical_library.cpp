#include "tools/cli/ical_library.h"

#include <dlfcn.h>

namespace {

IcalFunctions Functions{};
const IcalFunctions* Ready = nullptr;  // &Functions once all are loaded

// The soname the build was configured against (from CMake).
constexpr const char* LibraryName = SORVEL_LIBICAL_SONAME;

}  // namespace

const IcalFunctions* LoadIcalLibrary(std::string& error) {
  if (Ready != nullptr) return Ready;
  // Kept loaded for the rest of the process: the calendar it builds is freed
  // before exit, and nothing else unloads it.
  void* library = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* why = dlerror();
    error = std::string("cannot load ") + LibraryName + (why != nullptr ? std::string(": ") + why : "");
    return nullptr;
  }
  IcalFunctions loaded{};
#define SORVEL_ICAL_LOAD(name)                                                 \
  loaded.name = reinterpret_cast<decltype(loaded.name)>(dlsym(library, #name)); \
  if (loaded.name == nullptr) {                                                \
    error = std::string(LibraryName) + " has no " #name;                       \
    dlclose(library);                                                          \
    return nullptr;                                                            \
  }
  SORVEL_ICAL_FUNCTIONS(SORVEL_ICAL_LOAD)
#undef SORVEL_ICAL_LOAD
  Functions = loaded;
  Ready = &Functions;
  return Ready;
}
