// Built with -mavx2 -mfma (and used only where the processor runs both).
#include "simd/unit_phase_kernel.h"

namespace mv::simd::unit_phase_blocks {

void unitPhasesAvx2(const float* angle, float* cosine, float* sine, int count) {
    unit_phase_kernel::unitPhasesInLanes<4, 8>(angle, cosine, sine, count);
}

}  // namespace mv::simd::unit_phase_blocks
