// One frame of a bound-state animation: the superposition
//   psi(x_i, t) = sum_n a_n phi_n(x_i) exp(-i omega_n t),   n = 0..16,
// turned into the pixel rows of its real part and its probability density on the 301 grid
// points. Plain computation, no drawing and no allocation.
#pragma once
#include <cstdint>

#include "simd/instruction_set.h"
#include "states/eigen_basis.h"

namespace mv::bound {

// Baselines (pixel rows of zero) and pixels per unit of the two wave curves.
struct BoundWaveScales {
    std::int32_t realPartBaseline;
    std::int32_t densityBaseline;
    float realPartScale;
    float densityScale;
};

struct BoundWaveRows {
    std::int32_t realPart[states::gridPointCount];
    std::int32_t density[states::gridPointCount];
};

// Time, phase rates (rad/fs) and the complex exponential in double precision.
void computeBoundWaveRows(const float (&amplitudeSnapshot)[states::stateCount], const states::EigenBasisRecord& basis,
                          const double (&phaseRate)[states::stateCount], double timeFs, const BoundWaveScales& scales,
                          BoundWaveRows& rows);
// The same in single precision throughout (the harmonic Demonstration).
void computeBoundWaveRows(const float (&amplitudeSnapshot)[states::stateCount], const states::EigenBasisRecord& basis,
                          const float (&phaseRate)[states::stateCount], float timeFs, const BoundWaveScales& scales,
                          BoundWaveRows& rows);

// Both built for the given instruction set, which the processor must run (the ones above use the
// widest it has). Every set gives the same rows.
void computeBoundWaveRows(simd::InstructionSet set, const float (&amplitudeSnapshot)[states::stateCount],
                          const states::EigenBasisRecord& basis, const double (&phaseRate)[states::stateCount],
                          double timeFs, const BoundWaveScales& scales, BoundWaveRows& rows);
void computeBoundWaveRows(simd::InstructionSet set, const float (&amplitudeSnapshot)[states::stateCount],
                          const states::EigenBasisRecord& basis, const float (&phaseRate)[states::stateCount],
                          float timeFs, const BoundWaveScales& scales, BoundWaveRows& rows);

}  // namespace mv::bound
