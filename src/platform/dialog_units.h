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

// Window pixels per layout pixel: the layout scale of the main window's picture on its screen,
// which the dialogs follow so that a panel sits where the picture expects it. 1 until the main
// window sets it. Main thread only.
inline double dialogLayoutScaleValue = 1.0;
inline double dialogLayoutScale() { return dialogLayoutScaleValue; }
inline void setDialogLayoutScale(double scale) { dialogLayoutScaleValue = scale > 0 ? scale : 1.0; }
// Layout pixels in window pixels at that scale, to the nearest.
inline int scaledLayoutPixels(int pixels) {
    const double v = pixels * dialogLayoutScaleValue;
    return static_cast<int>(v >= 0 ? v + 0.5 : v - 0.5);
}

// A dialog whose font is larger than the panels' 8 points has base units larger in proportion
// (the About box's 10 points: 7.5 by 16.25 pixels), as the font's base units were.
constexpr int dialogUnitsToPixelsX(int units, int fontPoints) { return mulDivRounded(units, 6 * fontPoints, 4 * 8); }
constexpr int dialogUnitsToPixelsY(int units, int fontPoints) { return mulDivRounded(units, 13 * fontPoints, 8 * 8); }

}  // namespace mv::platform
