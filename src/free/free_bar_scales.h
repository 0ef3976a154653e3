// The scales of the free-particle panels' bars.
#pragma once
#include "panel/bar_scale.h"

namespace mv::free {

// Energies in eV over 0 to 5.00 in steps of 0.025.
constexpr panel::BarScale kineticEnergyBarScale{1, 201, 1, +1, 40.0, 0.0};
// Vertical: top (1) +8.00 eV, bottom (201) -2.00 eV in steps of 0.05.
constexpr panel::BarScale potentialEnergyBarScale{1, 201, 201, -1, 20.0, -2.0};
// Five-wave amplitudes 0 to 2.00 in steps of 0.01.
constexpr panel::BarScale fiveWaveAmplitudeBarScale{1, 201, 1, +1, 100.0, 0.0};
// Sixteen-wave amplitudes -1.00 to +1.00 in steps of 0.01.
constexpr panel::BarScale sixteenWaveAmplitudeBarScale{1, 201, 1, +1, 100.0, -1.0};
// Vertical: top +2.00, bottom -2.00 square root of eV in steps of 0.02.
constexpr panel::BarScale meanMomentumBarScale{1, 201, 201, -1, 50.0, -2.0};
// 0.01 to 1.00 fs per frame.
constexpr panel::BarScale timeStepBarScale{1, 100, 0, +1, 100.0, 0.0};
// 10 to 200 pm per pixel.
constexpr panel::BarScale horizontalScaleBarScale{10, 200, 0, +1, 1.0, 0.0};

}  // namespace mv::free
