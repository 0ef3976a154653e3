// Dialog units to logical pixels. The panels were laid out for a dialog font whose base units
// are 6 by 13 pixels: one horizontal unit is 6/4 pixel, one vertical unit 13/8 pixel, rounded
// to the nearest pixel with halves away from zero.
#pragma once

namespace mv::platform {

constexpr int mulDivRounded(int value, int numerator, int denominator) {
    const int scaled = value * numerator;
    return (scaled >= 0 ? scaled + denominator / 2 : scaled - denominator / 2) / denominator;
}
constexpr int dialogUnitsToPixelsX(int units) { return mulDivRounded(units, 6, 4); }
constexpr int dialogUnitsToPixelsY(int units) { return mulDivRounded(units, 13, 8); }

// A dialog whose font is larger than the panels' 8 points has base units larger in proportion
// (the About box's 10 points: 7.5 by 16.25 pixels), as the font's base units were.
constexpr int dialogUnitsToPixelsX(int units, int fontPoints) { return mulDivRounded(units, 6 * fontPoints, 4 * 8); }
constexpr int dialogUnitsToPixelsY(int units, int fontPoints) { return mulDivRounded(units, 13 * fontPoints, 8 * 8); }

}  // namespace mv::platform
