// One frame of the five-wave picture as screen rows: the five components, the real part of the
// sum and its probability density. No drawing, no allocation.
#pragma once
#include "free/five_wave_parameters.h"
#include "free/free_wave_constants.h"
#include "simd/instruction_set.h"

namespace mv::free {

constexpr int fiveWaveCurves = 7;
// Components 1 to 5 (component 1 lowest), then the real part of the sum and the density.
constexpr int fiveWaveBaseline[fiveWaveCurves] = {600, 540, 480, 420, 360, 260, 160};
constexpr float fiveWaveDensityScale = 0.01f;

using FiveWaveRows = int[fiveWaveCurves][states::gridPointCount];

// The rows at time t (fs) on a scene of scale pm per pixel. Energies, the potential and the
// amplitudes are read once, so a panel change shows from the next frame on, never in part of one.
void computeFiveWaveRows(const FiveWaveParametersRecord& parameters, float scale, float t, FiveWaveRows& rows);
// The same built for the given instruction set (see the two-wave frame).
void computeFiveWaveRows(simd::InstructionSet set, const FiveWaveParametersRecord& parameters, float scale, float t,
                         FiveWaveRows& rows);

}  // namespace mv::free
