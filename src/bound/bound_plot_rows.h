// Where the bound-state picture puts things: fixed rows and columns of the plot and the rules
// that turn energies, potentials and state values into pixel rows. Plain arithmetic, no drawing.
#pragma once
#include <cstdint>

namespace mv::bound {

// The frame rectangle (right and bottom exclusive): border on columns 48 and 654, rows 10 and 659.
constexpr int plotLeft = 48, plotTop = 10, plotRight = 655, plotBottom = 660;
// Grid point i of every curve lies at x = curveLeftX + pixelsPerStep * i.
constexpr int curveLeftX = 52;
constexpr int boundPixelsPerStep = 2;
// Zero rows of the two wave curves; the density's zero line is drawn one row below its baseline.
constexpr int realPartBaselineY = plotTop + 170;
constexpr int densityBaselineY = plotTop + 120;
constexpr int densityZeroLineY = plotTop + 121;
// The time header.
constexpr int timeCaptionX = 690, timeRowY = 35;
constexpr int timeValueOffset = 691;  // the value sits at this plus the width of "Time ="
constexpr int timeUnitOffset = 756;   // "fs" sits at this plus the width of "Time ="
// The axis below the frame.
constexpr int firstTickIndex = -40;
constexpr int tickLeftLimit = 50, tickRightLimit = 650;
constexpr int axisCaptionX = 270, axisCaptionDrop = 40;
// Level lines start here unless they span the turning points.
constexpr int levelLineLeft = 50;
// Harmonic level lines run from turningLeftX - h to turningRightX + h.
constexpr int turningLeftX = 331, turningRightX = 371;
constexpr int harmonicWindowMargin = 64;
constexpr int harmonicCentrePoint = 150;

// Column of axis tick k: the quotient k * tickPm / pmPerPixel in double, truncated toward zero, so
// at 0.3 pm per pixel the tick for 15 pm lands 49 pixels right of the origin.
int axisTickColumn(std::int32_t originPixel, std::int32_t tickPm, float pmPerPixel, int k);

// The potential measured up from the frame's bottom row and cut at its top row.
int potentialRow(float energyPixelsPerEv, float potential);
// A level row, truncated and not clamped: a level above the frame is drawn above it.
int levelRow(float energyPixelsPerEv, float energy);
// A point of a state curve: up from its level row, clamped to the frame's top row.
int stateCurveRow(int levelY, float stateCurveScale, float value);
// Classical turning-point distance in pixels of a harmonic level: sqrt(2 E / k) / pmPerPixel.
int turningPointHalfWidth(float energy, float springConstant, float pmPerPixel);

// The grid points a harmonic state curve covers: a window around the centre point.
struct PointWindow {
    int first;
    int count;
};
PointWindow harmonicStateWindow(int halfWidth, int pixelsPerStep);

}  // namespace mv::bound
