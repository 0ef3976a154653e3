#include "free/five_wave_animation.h"

#include "draw/palette.h"
#include "draw/segmented_redraw.h"
#include "draw/text_output.h"
#include "free/axis_ticks.h"
#include "free/curve_rows.h"
#include "free/five_wave_frame.h"
#include "free/free_axis.h"
#include "free/scaled_scenes.h"
#include "free/time_caption.h"

namespace mv {

namespace {
Curve curves[fiveWaveCurves];
FiveWaveRows rows;

void computeFiveWaveFrame(float scale, float t) {
    computeFiveWaveRows(FiveWaveParameters, scale, t, rows);
    setCurveRows(curves, rows, fiveWaveCurves);
}
}  // namespace

int drawFiveWaveScene(Canvas& dc, float scale) {
    const int timeX = drawTimeCaption(dc);
    dc.frameRect(Rect{48, 40, 655, 660}, Palette.brushGreen);
    dc.selectPen(Palette.penLightGrey1);
    const Point zeroLine[2] = {{50, 161}, {651, 161}};
    dc.polyline(zeroLine, 2);
    AxisTickList ticks;
    scaledAxisTicks(scale, ticks);
    drawAxisTicks(dc, ticks, 660);
    drawCaption(dc, 270, 700, "X - coordinate (nm)");
    return timeX;
}

unsigned fiveWaveThread(void*) {
    const Pen pens[fiveWaveCurves] = {Palette.penGreen2, Palette.penGreen2, Palette.penGreen2, Palette.penGreen2,
                                      Palette.penGreen2, Palette.penRed1,   Palette.penBlue1};
    Curve* const order[fiveWaveCurves] = {&curves[0], &curves[1], &curves[2], &curves[3],
                                          &curves[4], &curves[5], &curves[6]};
    const ScaledScenes demo = {&FiveWaveParameters.horizontalScale, &FiveWaveParameters.timeStep, drawFiveWaveScene,
                               computeFiveWaveFrame, order, pens, fiveWaveCurves};
    return runScaledScenes(demo);
}

}  // namespace mv
