// One frame of the sixteen-wave packet as screen rows: the real part of the sum of 17 plane
// waves and its probability density. No drawing, no allocation.
#pragma once
#include "free/free_wave_constants.h"
#include "free/sixteen_wave_parameters.h"
#include "simd/instruction_set.h"

namespace mv::free {

constexpr int sixteenWaveCurves = 2;
constexpr int sixteenWaveBaseline[sixteenWaveCurves] = {400, 250};
constexpr float sixteenWaveDensityScale = 0.01f;

using SixteenWaveRows = int[sixteenWaveCurves][states::gridPointCount];

// The rows at time t (fs) on a scene of scale pm per pixel. The mean momentum and the amplitudes
// are read once, so a panel change shows from the next frame on, never in part of one.
void computeSixteenWaveRows(const SixteenWaveParametersRecord& parameters, float scale, float t, SixteenWaveRows& rows);
// The same built for the given instruction set (see the two-wave frame).
void computeSixteenWaveRows(simd::InstructionSet set, const SixteenWaveParametersRecord& parameters, float scale,
                            float t, SixteenWaveRows& rows);

}  // namespace mv::free
