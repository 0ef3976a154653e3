/*
 * Converts physical values to pixels, with rows counted downwards from the frame's inner bottom
 * row 659. Potentials and state values are rounded while levels are truncated, so equal energies
 * can land one row apart: a product of 100.6 gives row 558 for the potential and 559 for a level.
 */
#include "bound/bound_plot_rows.h"

#include <algorithm>
#include <cmath>

#include "bound/round_half_away.h"
#include "states/spatial_grid.h"

namespace mv::bound {

int axisTickColumn(std::int32_t originPixel, std::int32_t tickPm, float pmPerPixel, int k) {
    const double offset = static_cast<double>(k) * tickPm / static_cast<double>(pmPerPixel);
    return curveLeftX + originPixel + static_cast<int>(offset);
}

int potentialRow(float energyPixelsPerEv, float potential) {
    const int y = plotBottom - 1 - roundHalfAway(static_cast<double>(energyPixelsPerEv) * potential);
    return std::max(plotTop, y);
}

int levelRow(float energyPixelsPerEv, float energy) {
    return plotBottom - 1 - static_cast<int>(static_cast<double>(energyPixelsPerEv) * energy);
}

int stateCurveRow(int levelY, float stateCurveScale, float value) {
    return std::max(plotTop, levelY - roundHalfAway(static_cast<double>(stateCurveScale) * value));
}

int turningPointHalfWidth(float energy, float springConstant, float pmPerPixel) {
    const double distancePm = std::sqrt(2.0 * energy / static_cast<double>(springConstant));
    return roundHalfAway(distancePm / static_cast<double>(pmPerPixel));
}

// For a half width of 60 and 2 pixels per step, m is 62 and the window covers points 88 to 211.
// For 300, m is 182, the start is raised from -32 to 0 and the count is cut from 364 to the whole
// grid.
PointWindow harmonicStateWindow(int halfWidth, int pixelsPerStep) {
    const int m = (halfWidth + harmonicWindowMargin) / pixelsPerStep;
    int first = harmonicCentrePoint - m;
    if (first <= 0) first = 0;
    int count = 2 * m;
    if (first + count > states::gridPointCount) count = states::gridPointCount - first;
    return PointWindow{first, count};
}

}  // namespace mv::bound
