#include "free/sixteen_wave_animation.h"

#include "draw/palette.h"
#include "draw/segmented_redraw.h"
#include "draw/text_output.h"
#include "free/axis_ticks.h"
#include "free/curve_rows.h"
#include "free/free_axis.h"
#include "free/sixteen_wave_frame.h"
#include "free/scaled_scenes.h"
#include "free/time_caption.h"

namespace mv {

namespace {
Curve curves[sixteenWaveCurves];
SixteenWaveRows rows;

void computeSixteenWaveFrame(float scale, float t) {
    computeSixteenWaveRows(SixteenWaveParameters, scale, t, rows);
    setCurveRows(curves, rows, sixteenWaveCurves);
}
}  // namespace

int drawSixteenWaveScene(Canvas& dc, float scale) {
    const int timeX = drawTimeCaption(dc);
    dc.frameRect(Rect{48, 50, 655, 520}, Palette.brushGreen);
    dc.selectPen(Palette.penLightGrey1);
    const Point zeroLine[2] = {{50, 251}, {651, 251}};
    dc.polyline(zeroLine, 2);
    AxisTickList ticks;
    scaledAxisTicks(scale, ticks);
    drawAxisTicks(dc, ticks, 520);
    drawCaption(dc, 270, 565, "X - coordinate (nm)");
    return timeX;
}

unsigned sixteenWaveThread(void*) {
    const Pen pens[sixteenWaveCurves] = {Palette.penRed1, Palette.penBlue1};
    Curve* const order[sixteenWaveCurves] = {&curves[0], &curves[1]};
    const ScaledScenes demo = {&SixteenWaveParameters.horizontalScale, &SixteenWaveParameters.timeStep, drawSixteenWaveScene,
                               computeSixteenWaveFrame, order, pens, sixteenWaveCurves};
    return runScaledScenes(demo);
}

}  // namespace mv
