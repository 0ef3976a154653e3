// The imaginary part of a bound superposition as pixel rows, for the key I: the sum
//   Im psi(x_i, t) = sum_n a_n phi_n(x_i) Im exp(-i omega_n t)
// formed term by term in the frame's own precision and order, so that it belongs to the same psi
// as the frame's real part and density, and rounded as the real part is.
#pragma once
#include <cstdint>

#include "bound/bound_frame.h"

namespace mv::bound {

// baseline: the row of zero; scale: pixels per unit of Im psi (the real part's).
void computeBoundImaginaryRow(const float (&amplitudeSnapshot)[states::stateCount],
                              const states::EigenBasisRecord& basis, const double (&phaseRate)[states::stateCount],
                              double timeFs, std::int32_t baseline, float scale,
                              std::int32_t (&row)[states::gridPointCount]);
void computeBoundImaginaryRow(const float (&amplitudeSnapshot)[states::stateCount],
                              const states::EigenBasisRecord& basis, const float (&phaseRate)[states::stateCount],
                              float timeFs, std::int32_t baseline, float scale,
                              std::int32_t (&row)[states::gridPointCount]);

}  // namespace mv::bound
