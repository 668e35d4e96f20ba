// What sorvel.dll does when it cannot go on. Nothing in the item catches an
// exception, so one thrown inside it ends the host's process either way; the
// runtime's own handlers would link in the demangler, which prints the
// exception's type to a console the Today screen does not have, and string
// exception classes with their copy-on-write strings, for about 80 KB.
#include <cstdlib>
#include <exception>
#include <new>

namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx

// The container and string helpers' failures: an allocation failed or a size
// or index was past what can be held.
namespace std {
void __throw_bad_alloc() { throw std::bad_alloc(); }
void __throw_bad_array_new_length() { throw std::bad_alloc(); }
void __throw_length_error(const char*) { std::abort(); }
void __throw_logic_error(const char*) { std::abort(); }
void __throw_out_of_range_fmt(const char*, ...) { std::abort(); }
}  // namespace std
