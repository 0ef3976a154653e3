// The energies the two-wave panel sets and its animation reads on every frame. One record for
// the whole program run, so a run starts with the values the previous one left.
#pragma once
#include <atomic>

namespace mv::free {

struct TwoWaveParametersRecord {
    std::atomic<float> kineticEnergy1{1.0f};   // eV
    std::atomic<float> kineticEnergy2{1.8f};   // eV
    std::atomic<float> potentialEnergy{0.0f};  // eV, shifts both frequencies alike
};

extern TwoWaveParametersRecord TwoWaveParameters;

}  // namespace mv::free
