// What the sixteen-wave panel sets and its animation reads: a packet of 17 plane waves whose
// momenta lie on an even ladder around the mean momentum. Component j (1 to 17) is index j - 1.
#pragma once
#include <atomic>

namespace mv::free {

constexpr int sixteenWaveComponents = 17;

// Offset of component j from the mean momentum, in square roots of eV (steps of 0.1).
extern const float momentumOffset[sixteenWaveComponents];

struct SixteenWaveParametersRecord {
    // Slightly heavier on the positive side, so the packet drifts right at mean momentum 0.
    std::atomic<float> amplitude[sixteenWaveComponents]{0.05f, 0.10f, 0.15f, 0.30f, 0.45f, 0.50f, 0.55f, 0.60f, 0.80f,
                                                        0.70f, 0.60f, 0.50f, 0.45f, 0.30f, 0.15f, 0.10f, 0.05f};
    std::atomic<float> meanMomentum{0.0f};      // square root of eV; its sign is the direction
    std::atomic<float> timeStep{0.2f};          // fs per frame
    std::atomic<float> horizontalScale{80.0f};  // pm per pixel
};

extern SixteenWaveParametersRecord SixteenWaveParameters;

}  // namespace mv::free
