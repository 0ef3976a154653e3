// Momentum and energy of a free-particle Demonstration from the amplitudes of its plane waves
//   psi(x, t) = sum_j a_j exp(i (k_j x - omega_j t)),   omega_j = c (E_j + V),  E_j = (k_j / f)^2
// (f the wave number of a 1 eV electron, c the angular frequency of 1 eV). Each wave carries
// the weight a_j^2 / sum a^2, so the means need no grid. The sums of plane waves fill all space
// (five waves repeat in space, sixteen fill a cell), so no position is given.
#pragma once
#include "free/five_wave_parameters.h"
#include "free/sixteen_wave_parameters.h"
#include "free/two_wave_parameters.h"

namespace mv::free {

struct FreeWave {
    double waveNumber;   // k, 1/pm, signed by the direction
    double amplitude;    // a
    double totalEnergy;  // E + V, eV
};

struct FreeExpectations {
    bool defined = false;          // false when every amplitude is 0
    double meanP = 0, deltaP = 0;  // hbar per pm
    double meanEnergy = 0;         // eV, kinetic plus potential
    double groupVelocity = 0;      // pm/fs: the mean of d omega / d k = 2 c k / f^2, d<x>/dt of the packet
};

FreeExpectations freeExpectations(const FreeWave* wave, int count);

// The waves of each Demonstration as its frame code forms them (the two waves weigh alike).
FreeExpectations twoWaveExpectations(const TwoWaveParametersRecord& parameters);
FreeExpectations fiveWaveExpectations(const FiveWaveParametersRecord& parameters);
FreeExpectations sixteenWaveExpectations(const SixteenWaveParametersRecord& parameters);

// Two waves only: the speed of the carrier (omega1 + omega2) / (k1 + k2) in pm/fs, which the
// potential shifts; the beat moves at the group velocity (omega2 - omega1) / (k2 - k1).
double twoWaveCarrierVelocity(const TwoWaveParametersRecord& parameters);

}  // namespace mv::free
