// How a free-particle panel turns a scroll-bar position into a parameter value and back.
// value = offset + direction * (position - anchor) / unitsPerValue, worked in double and stored
// as a float. The thumb of a value is placed by truncating toward zero, so a single-precision
// value just below a step (1.8 is 1.7999999...) lands one position low.
#pragma once

namespace mv::free {

struct BarScale {
    int minimum, maximum;   // the bar's range
    int anchor;             // the position whose value is offset
    int direction;          // +1: the value grows with the position; -1: it falls (vertical bars, top high)
    double unitsPerValue;   // positions per unit of value
    double offset;
};

// Energies in eV over 0 to 5.00 in steps of 0.025.
constexpr BarScale kineticEnergyBarScale{1, 201, 1, +1, 40.0, 0.0};
// Vertical: top (1) +8.00 eV, bottom (201) -2.00 eV in steps of 0.05.
constexpr BarScale potentialEnergyBarScale{1, 201, 201, -1, 20.0, -2.0};
// Five-wave amplitudes 0 to 2.00 in steps of 0.01.
constexpr BarScale fiveWaveAmplitudeBarScale{1, 201, 1, +1, 100.0, 0.0};
// Sixteen-wave amplitudes -1.00 to +1.00 in steps of 0.01.
constexpr BarScale sixteenWaveAmplitudeBarScale{1, 201, 1, +1, 100.0, -1.0};
// Vertical: top +2.00, bottom -2.00 square root of eV in steps of 0.02.
constexpr BarScale meanMomentumBarScale{1, 201, 201, -1, 50.0, -2.0};
// 0.01 to 1.00 fs per frame.
constexpr BarScale timeStepBarScale{1, 100, 0, +1, 100.0, 0.0};
// 10 to 200 pm per pixel.
constexpr BarScale horizontalScaleBarScale{10, 200, 0, +1, 1.0, 0.0};

float barValue(const BarScale& bar, int position);
// The thumb position a panel gives a stored value (truncating).
int barPosition(const BarScale& bar, float value);
// The position, within the range, whose value is nearest to value.
int nearestBarPosition(const BarScale& bar, float value);

}  // namespace mv::free
