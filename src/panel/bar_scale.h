// How a panel turns a scroll-bar position into a parameter value and back.
// value = offset + direction * (position - anchor) / unitsPerValue, worked in double and stored
// as a float. The thumb of a value is placed by truncating toward zero, so a single-precision
// value just below a step (1.8 is 1.7999999...) lands one position low.
#pragma once

namespace mv::panel {

struct BarScale {
    int minimum, maximum;  // the bar's range
    int anchor;            // the position whose value is offset
    int direction;         // +1: the value grows with the position; -1: it falls (vertical bars, top high)
    double unitsPerValue;  // positions per unit of value
    double offset;
};

float barValue(const BarScale& bar, int position);
// The thumb position a panel gives a stored value (truncating).
int barPosition(const BarScale& bar, float value);
// The position, within the range, whose value is nearest to value.
int nearestBarPosition(const BarScale& bar, float value);

}  // namespace mv::panel
