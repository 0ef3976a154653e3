// The rows of one frame of every Demonstration computed straightforwardly from the formulas:
// every term its own complex exponential, 2 x 301 of them for two waves, 5 x 301 for five,
// 17 x 301 for sixteen waves and for the bound states. The free waves' e^(i phi) are the
// correctly rounded cos phi and sin phi (double precision of the widened angle, rounded once). The yardstick for the
// frame code: the identity tests require the same rows to the last pixel, and the benchmarks measure the frame code
// against it.
#pragma once
#include "bound/bound_frame.h"
#include "free/five_wave_frame.h"
#include "free/sixteen_wave_frame.h"
#include "free/two_wave_frame.h"

namespace mv::reference {

void computeTwoWaveRows(const free::TwoWaveParametersRecord& parameters, float t, free::TwoWaveRows& rows);
void computeFiveWaveRows(const free::FiveWaveParametersRecord& parameters, float scale, float t,
                         free::FiveWaveRows& rows);
void computeSixteenWaveRows(const free::SixteenWaveParametersRecord& parameters, float scale, float t,
                            free::SixteenWaveRows& rows);

// psi_i = sum over n of (a_n phi_n(x_i)) exp(-i omega_n t), each term stored as a single-precision
// complex number and summed from n = 0; time and exponential in double precision ...
void computeBoundWaveRows(const float (&amplitudeSnapshot)[states::stateCount], const states::EigenBasisRecord& basis,
                          const double (&phaseRate)[states::stateCount], double timeFs,
                          const bound::BoundWaveScales& scales, bound::BoundWaveRows& rows);
// ... or in single precision (the harmonic Demonstration).
void computeBoundWaveRows(const float (&amplitudeSnapshot)[states::stateCount], const states::EigenBasisRecord& basis,
                          const float (&phaseRate)[states::stateCount], float timeFs,
                          const bound::BoundWaveScales& scales, bound::BoundWaveRows& rows);

}  // namespace mv::reference
