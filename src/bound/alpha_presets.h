// The two presets that fill all 17 amplitudes from the panel's Alpha bar.
#pragma once
#include "states/eigen_basis.h"

namespace mv::bound {

// Coherent state of parameter alpha: amplitude[n] = exp(-alpha^2/2) alpha^n / sqrt(n!), so the
// weights follow a Poisson distribution of mean alpha^2. Not renormalised: the weight beyond
// state 16 is simply left out. Reads alpha, writes amplitude[0..16] in ascending order.
void applyCoherentPreset();

// A fixed packet of even states only, whatever alpha is; leaves alpha alone.
void applyEvenStatePreset();

// The amplitudes a preset (one of the two above) gives for alpha, without storing them.
void presetAmplitudes(void (*preset)(), float alpha, float (&amplitude)[states::stateCount]);

}  // namespace mv::bound
