/*
 * Converts between scroll-bar positions and parameter values on a linear scale.
 */
#include "panel/bar_scale.h"

#include <algorithm>
#include <cmath>

namespace mv::panel {

float barValue(const BarScale& bar, int position) {
    return static_cast<float>(bar.offset + bar.direction * (position - bar.anchor) / bar.unitsPerValue);
}

// The result is not clamped: a value off the scale gives a position outside the range.
int barPosition(const BarScale& bar, float value) {
    const double steps = (static_cast<double>(value) - bar.offset) * bar.unitsPerValue;
    return bar.anchor + bar.direction * static_cast<int>(steps);
}

// Rounds where barPosition truncates: with offset 0, anchor 0, direction 1 and 10 units per value,
// 0.7f gives 7 here but 6 there.
int nearestBarPosition(const BarScale& bar, float value) {
    double steps = (static_cast<double>(value) - bar.offset) * bar.unitsPerValue;
    // Clamp in steps first: a huge value must not overflow the conversion to int.
    if (std::isnan(steps)) steps = 0.0;
    steps = std::clamp(steps, -1.0e6, 1.0e6);
    const int position = bar.anchor + bar.direction * static_cast<int>(std::lround(steps));
    return std::clamp(position, bar.minimum, bar.maximum);
}

}  // namespace mv::panel
