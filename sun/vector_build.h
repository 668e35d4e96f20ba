#pragma once
// Where the loader can pick a function by the processor (ELF on x86-64), the
// sun's hot functions also get a build for the newer instruction set (256-bit
// vectors, rounding in one instruction). Products are never fused (see
// CMakeLists.txt), so both builds give the same bits (SORVEL_NO_CLONES
// builds the plain one alone, to show it).
#if defined(__x86_64__) && defined(__ELF__) && defined(__GNUC__) && !defined(__clang__) && !defined(SORVEL_NO_CLONES)
#define SUN_SERIES_CLONES __attribute__((target_clones("arch=x86-64-v3", "default")))
// What the clones call goes into each of them, or it would run the plain build.
#define SUN_CLONED_INLINE [[gnu::always_inline]] inline
#else
#define SUN_SERIES_CLONES
// Built for size (the DLL), the compiler chooses.
#define SUN_CLONED_INLINE inline
#endif
