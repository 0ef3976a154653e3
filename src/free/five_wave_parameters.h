// What the five-wave panel sets and its animation reads. Component j (1 to 5) is index j - 1.
#pragma once
#include <atomic>

namespace mv::free {

constexpr int fiveWaveComponents = 5;

struct FiveWaveParametersRecord {
    std::atomic<float> kineticEnergy[fiveWaveComponents]{1.0f, 1.2f, 1.4f, 1.6f, 1.8f};  // eV
    std::atomic<float> amplitude[fiveWaveComponents]{0.35f, 1.0f, 1.38f, 1.0f, 0.35f};
    std::atomic<float> potentialEnergy{0.0f};   // eV
    std::atomic<float> timeStep{0.2f};          // fs per frame
    std::atomic<float> horizontalScale{80.0f};  // pm per pixel
};

extern FiveWaveParametersRecord FiveWaveParameters;

}  // namespace mv::free
