/*
 * Runs vzeroupper behind a processor check made once during static initialisation.
 */
#include "platform/vector_upper_state.h"

#include <immintrin.h>

namespace mv::platform {

namespace {

const bool hasAvx = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx") != 0;
}();

// The attribute allows this one AVX instruction in a plain x86-64 build; call it only behind
// hasAvx.
__attribute__((target("avx"))) void zeroUpper() { _mm256_zeroupper(); }

}  // namespace

void clearUpperVectorState() {
    if (hasAvx) zeroUpper();
}

}  // namespace mv::platform
