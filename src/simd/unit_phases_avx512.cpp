// Built with -mavx512f (and used only where the processor runs it).
// g++ 12, in the sanitizer builds, takes the deliberately undefined vector that its own
// _mm512_undefined_pd (inside _mm512_cvtps_pd) starts from for an uninitialised read; every
// lane of it is overwritten, so the warning is about the compiler's header, not about this code.
#pragma GCC diagnostic ignored "-Wuninitialized"
#include "simd/unit_phase_kernel.h"

namespace mv::simd::unit_phase_blocks {

void unitPhasesAvx512(const float* angle, float* cosine, float* sine, int count) {
    unit_phase_kernel::unitPhasesInLanes<8>(angle, cosine, sine, count);
}

}  // namespace mv::simd::unit_phase_blocks
