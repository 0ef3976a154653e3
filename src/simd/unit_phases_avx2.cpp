// Built with -mavx2 (and used only where the processor runs it).
#include "simd/unit_phase_kernel.h"

#ifndef MV_LANES_AVX2
#define MV_LANES_AVX2 4
#endif

namespace mv::simd::unit_phase_blocks {

void unitPhasesAvx2(const float* angle, float* cosine, float* sine, int count) {
    unit_phase_kernel::unitPhasesInLanes<MV_LANES_AVX2>(angle, cosine, sine, count);
}

}  // namespace mv::simd::unit_phase_blocks
