/*
 * Tests for AVX once, during static initialization, and runs vzeroupper only where the processor
 * has it.
 */
#include "raster/vector_upper_state.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace mv::raster {

#if defined(__x86_64__) || defined(__i386__)
namespace {

const bool hasAvx = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx") != 0;
}();

// Only this function is compiled for AVX; hasAvx must be checked before calling it.
__attribute__((target("avx"))) void zeroUpper() { _mm256_zeroupper(); }

}  // namespace

void clearUpperVectorState() {
    if (hasAvx) zeroUpper();
}
#else
// Other machines (WebAssembly) have no such penalty.
void clearUpperVectorState() {}
#endif

}  // namespace mv::raster
