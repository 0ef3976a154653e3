// Built with -mavx512f (and used only where the processor runs it).
#include "simd/unit_phase_kernel.h"

namespace mv::simd::unit_phase_blocks {

void unitPhasesAvx512(const float* angle, float* cosine, float* sine, int count) {
    unit_phase_kernel::unitPhasesInLanes<8, 4>(angle, cosine, sine, count);
}

}  // namespace mv::simd::unit_phase_blocks
