#include "free/sixteen_wave_animation.h"

#include <cstdio>

#include "draw/lecture_marks.h"
#include "draw/palette.h"
#include "draw/segmented_redraw.h"
#include "free/curve_rows.h"
#include "free/sixteen_wave_frame.h"
#include "free/scaled_scenes.h"

namespace mv {

const ScaledSceneLayout sixteenWaveLayout{50, 520, 251, 565};

namespace {
Curve curves[sixteenWaveCurves];
SixteenWaveRows rows;

// The 17 kinetic energies (p_mean + offset)^2 in a column right of the frame, the highest
// momentum on top, under the unit.
CanvasLabel energyLabels[sixteenWaveComponents];
constexpr int energyColumnTop = 100;

void showSixteenWaveEnergies(Canvas& dc, bool fresh) {
    if (fresh) drawSmallCaption(dc, freeEnergyLabelX, energyColumnTop - smallTextHeight, "E (eV)");
    const float mean = SixteenWaveParameters.meanMomentum.load(std::memory_order_relaxed);
    for (int j = 0; j < sixteenWaveComponents; ++j) {
        CanvasLabel& label = energyLabels[j];
        if (fresh) {
            forgetLabel(label);
            label.x = freeEnergyLabelX;
            label.y = energyColumnTop + (sixteenWaveComponents - 1 - j) * smallTextHeight;
            label.small = true;
        }
        const double q = static_cast<double>(momentumOffset[j] + mean);
        char text[24];
        std::snprintf(text, sizeof text, "%.2f", q * q);
        updateLabel(dc, label, text);
    }
}

void computeSixteenWaveFrame(float scale, float t) {
    computeSixteenWaveRows(SixteenWaveParameters, scale, t, rows);
    setCurveRows(curves, rows, sixteenWaveCurves);
}
}  // namespace

int drawSixteenWaveScene(Canvas& dc, float scale) {
    return drawScaledScene(dc, scale, sixteenWaveLayout);
}

unsigned sixteenWaveThread(void*) {
    const Pen pens[sixteenWaveCurves] = {Palette.penRed1, Palette.penBlue1};
    Curve* const order[sixteenWaveCurves] = {&curves[0], &curves[1]};
    const ScaledScenes demo = {&sixteenWaveLayout, &SixteenWaveParameters.horizontalScale, &SixteenWaveParameters.timeStep, drawSixteenWaveScene,
                               computeSixteenWaveFrame, order, pens, sixteenWaveCurves, showSixteenWaveEnergies};
    return runScaledScenes(demo);
}

}  // namespace mv
