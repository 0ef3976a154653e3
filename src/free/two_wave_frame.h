// One frame of the two-wave picture as screen rows: the two component waves, the real part of
// their sum and its probability density at the 301 plot points. No drawing, no allocation.
#pragma once
#include "free/free_wave_constants.h"
#include "free/two_wave_parameters.h"
#include "simd/instruction_set.h"

namespace mv::free {

constexpr int twoWaveCurves = 4;
// Curve order: component 1, component 2, real part of the sum, probability density.
constexpr int twoWaveBaseline[twoWaveCurves] = {400, 350, 280, 210};
constexpr float twoWaveGridStep = 67.0f;      // pm between plot points
constexpr float twoWaveTimeStep = 0.05f;      // fs per frame
constexpr float twoWaveDensityScale = 0.03f;  // pixels per unit of the squared modulus
constexpr int twoWaveLastFrame = 100000;

using TwoWaveRows = int[twoWaveCurves][states::gridPointCount];

// The rows at time t (fs) for the energies in parameters, each read once.
void computeTwoWaveRows(const TwoWaveParametersRecord& parameters, float t, TwoWaveRows& rows);
// The same built for the given instruction set, which the processor must run (the one above uses
// the widest it has). Every set gives the same rows.
void computeTwoWaveRows(simd::InstructionSet set, const TwoWaveParametersRecord& parameters, float t,
                        TwoWaveRows& rows);

// Time of frame n, and whether the frame falls on a whole femtosecond (the label is redrawn).
inline float twoWaveFrameTime(int n) { return static_cast<float>(n) * twoWaveTimeStep; }
bool twoWaveShowsTime(float t);

}  // namespace mv::free
