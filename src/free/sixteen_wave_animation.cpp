#include "free/sixteen_wave_animation.h"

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
                               computeSixteenWaveFrame, order, pens, sixteenWaveCurves};
    return runScaledScenes(demo);
}

}  // namespace mv
