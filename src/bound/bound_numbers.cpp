#include "bound/bound_numbers.h"

#include <algorithm>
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

}  // namespace mv::bound
