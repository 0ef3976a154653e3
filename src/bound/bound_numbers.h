// The numbers a bound-state picture shows on request: each shown level's energy right of the
// frame at its level line, and the sum of the squared amplitudes under the time readout.
#pragma once
#include "bound/bound_curve_set.h"
#include "bound/bound_expectations.h"
#include "bound/bound_plot_rows.h"
#include "bound/bound_variant.h"
#include "draw/lecture_marks.h"
#include "raster/canvas.h"

namespace mv::bound {

// Labels start right of the frame, outside every curve's band, and end left of the panel's
// border (x 719).
constexpr int levelLabelX = 658;
constexpr int amplitudeSumY = 63;

struct LevelLabels {
    int count = 0;  // shown states whose level line lies inside the frame, lowest first
    int state[states::stateCount];
    int y[states::stateCount];
    char text[states::stateCount][24];
};

// From the set-up's energies and the level rows of the shown states. A label is centred on its
// line; where levels lie closer than a line of small text, the higher one moves up just so far
// that the labels do not overlap.
void placeLevelLabels(const BoundVariant& variant, const BoundCurveSet& curves, LevelLabels& labels);
void drawLevelLabels(raster::Canvas& dc, const LevelLabels& labels);

// "Sum of a\xB2 = 1.00", followed by " (not 1)" when the two decimals differ from 1.00.
void formatAmplitudeSum(char (&buffer)[48], const float (&amplitude)[states::stateCount]);

// An energy axis in eV left of the frame, shown with the levels' energies: ticks on the frame's
// left edge at whole multiples of a step of 1, 2 or 5 times a power of ten (the smallest whose
// ticks lie energyAxisMinimumGap pixels apart or more), labelled right-aligned beside them in
// small text, and the unit above them. It runs beside the levels only: from the frame's bottom up
// to energyAxisTop, below the two wave curves.
constexpr int energyAxisMinimumGap = 36;
constexpr int energyAxisTop = realPartBaselineY + 50;
constexpr int energyAxisRight = 42;  // labels end here; the ticks run from 43 to the frame's border
struct EnergyAxis {
    double step = 0;  // eV
    int count = 0;
    int row[64];
    char text[64][12];
};
void placeEnergyAxis(float energyPixelsPerEv, EnergyAxis& axis);
void drawEnergyAxis(raster::Canvas& dc, const EnergyAxis& axis);

// The level lines as drawn: row and first and last column of each shown state's line, from the
// set-up's energies (states whose line lies outside the frame get row -1).
struct LevelLines {
    int count = 0;
    int row[states::stateCount], left[states::stateCount], right[states::stateCount];
};
void levelLinesOf(const BoundVariant& variant, LevelLines& lines);

// The state whose level line passes within levelHitRows rows of (x, y) and spans x (two columns
// of slack at its ends), the nearest if several; -1 for none.
constexpr int levelHitRows = 3;
int levelAtPoint(const LevelLines& lines, int x, int y);
inline int levelAtPoint(const BoundVariant& variant, int x, int y) {
    LevelLines lines;
    levelLinesOf(variant, lines);
    return levelAtPoint(lines, x, y);
}

// The lines of the picture on the screen, for clicks: the animation thread publishes them after
// each set-up (the states are its own then), the main thread reads them; nothing before the
// first set-up of a run.
void publishLevelLines(const BoundVariant& variant);
void forgetPublishedLevelLines();
int publishedLevelAtPoint(int x, int y);

// The expectation values on request, one line each, under the amplitude sum: position and
// momentum as mean +- spread, their product in units of hbar/2, and the mean energy.
constexpr int expectationLineCount = 4;
constexpr int expectationLabelX = 730;  // right of the level labels' column
constexpr int expectationFirstY = 95, expectationLineStep = 18;
void formatBoundExpectations(const BoundExpectations& e, char (&lines)[expectationLineCount][48]);

// The column of a position x (pm) on the picture's axis, kept inside the frame.
int boundColumnOfPosition(const BoundVariant& variant, double x);

}  // namespace mv::bound
