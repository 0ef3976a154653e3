/*
 * Holds the shared basis record; samples are classified after narrowing, since 1e-40 is normal as
 * a double but subnormal as a float.
 */
#include "states/eigen_basis.h"

#include <cmath>

namespace mv::states {

EigenBasisRecord EigenBasis{};

float eigenfunctionSample(double value) {
    const float sample = static_cast<float>(value);
    return std::fpclassify(sample) == FP_SUBNORMAL ? 0.0f : sample;
}

}  // namespace mv::states
