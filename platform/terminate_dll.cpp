// sorvel.dll's terminate handler. The runtime's default one prints the
// exception's type by name, which links its whole demangler into the DLL;
// an item on the Today screen has no console to print to.
#include <cstdlib>
#include <exception>

namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx
