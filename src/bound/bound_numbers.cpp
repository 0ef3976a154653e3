#include "bound/bound_numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "bound/bound_plot_rows.h"
#include "states/eigen_basis.h"

namespace mv::bound {

void placeLevelLabels(const BoundVariant& variant, const BoundCurveSet& curves, LevelLabels& labels) {
    labels.count = 0;
    const int shown = std::clamp(variant.shownStateCount, 0, states::stateCount);
    int limit = plotBottom;  // the lowest row the next label may reach
    for (int n = 0; n < shown; ++n) {
        const int line = curves.baselineY[n];
        if (line < plotTop || line >= plotBottom) continue;
        const int y = std::min(line - draw::smallTextHeight / 2, limit - draw::smallTextHeight);
        if (y < plotTop) break;
        const int k = labels.count++;
        labels.state[k] = n;
        labels.y[k] = y;
        draw::formatElectronVolts(labels.text[k], states::EigenBasis.energy[n]);
        limit = y;
    }
}

void drawLevelLabels(raster::Canvas& dc, const LevelLabels& labels) {
    for (int k = 0; k < labels.count; ++k) {
        draw::CanvasLabel label;
        label.x = levelLabelX;
        label.y = labels.y[k];
        label.small = true;
        draw::updateLabel(dc, label, labels.text[k]);
    }
}

void formatAmplitudeSum(char (&buffer)[48], const float (&amplitude)[states::stateCount]) {
    double sum = 0.0;
    for (float a : amplitude) sum += static_cast<double>(a) * static_cast<double>(a);
    char value[16];
    std::snprintf(value, sizeof value, "%.2f", sum);
    std::snprintf(buffer, sizeof buffer, "Sum of a\xB2 = %s%s", value, std::strcmp(value, "1.00") == 0 ? "" : " (not 1)");
}

namespace {
// Rounded to the decimals shown, without a minus sign in front of a zero.
double shownValue(double value, int decimals) {
    const double unit = std::pow(10.0, -decimals);
    return std::fabs(value) < 0.5 * unit ? 0.0 : value;
}
}  // namespace

void formatBoundExpectations(const BoundExpectations& e, char (&lines)[expectationLineCount][48]) {
    if (!e.defined) {
        std::snprintf(lines[0], sizeof lines[0], "%s", "<x>, <p>: all amplitudes 0");
        for (int k = 1; k < expectationLineCount; ++k) lines[k][0] = '\0';
        return;
    }
    std::snprintf(lines[0], sizeof lines[0], "<x> = %.2f \xB1 %.2f pm", shownValue(e.meanX, 2), e.deltaX);
    std::snprintf(lines[1], sizeof lines[1], "<p> = %.3f \xB1 %.3f hbar/pm", shownValue(e.meanP, 3), e.deltaP);
    std::snprintf(lines[2], sizeof lines[2], "dx \xB7 dp = %.3f hbar/2", e.uncertaintyProduct);
    char energy[24];
    draw::formatElectronVolts(energy, e.meanEnergy);
    std::snprintf(lines[3], sizeof lines[3], "<E> = %s", energy);
}

int boundColumnOfPosition(const BoundVariant& variant, double x) {
    const double column = curveLeftX + variant.originPixel + x / static_cast<double>(variant.pmPerPixel);
    return static_cast<int>(std::lround(std::clamp(column, 50.0, 651.0)));
}

}  // namespace mv::bound
