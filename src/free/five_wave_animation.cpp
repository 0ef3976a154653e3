#include "free/five_wave_animation.h"

#include "draw/palette.h"
#include "draw/segmented_redraw.h"
#include "free/curve_rows.h"
#include "free/five_wave_frame.h"
#include "free/scaled_scenes.h"

namespace mv {

const ScaledSceneLayout fiveWaveLayout{40, 660, 161, 700};

namespace {
Curve curves[fiveWaveCurves];
FiveWaveRows rows;

void computeFiveWaveFrame(float scale, float t) {
    computeFiveWaveRows(FiveWaveParameters, scale, t, rows);
    setCurveRows(curves, rows, fiveWaveCurves);
}
}  // namespace

int drawFiveWaveScene(Canvas& dc, float scale) {
    return drawScaledScene(dc, scale, fiveWaveLayout);
}

unsigned fiveWaveThread(void*) {
    const Pen pens[fiveWaveCurves] = {Palette.penGreen2, Palette.penGreen2, Palette.penGreen2, Palette.penGreen2,
                                      Palette.penGreen2, Palette.penRed1,   Palette.penBlue1};
    Curve* const order[fiveWaveCurves] = {&curves[0], &curves[1], &curves[2], &curves[3],
                                          &curves[4], &curves[5], &curves[6]};
    const ScaledScenes demo = {&fiveWaveLayout, &FiveWaveParameters.horizontalScale, &FiveWaveParameters.timeStep, drawFiveWaveScene,
                               computeFiveWaveFrame, order, pens, fiveWaveCurves};
    return runScaledScenes(demo);
}

}  // namespace mv
