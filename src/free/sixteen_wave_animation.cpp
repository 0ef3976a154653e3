#include "free/sixteen_wave_animation.h"

#include "app/run_protocol.h"
#include "draw/palette.h"
#include "draw/segmented_redraw.h"
#include "draw/text_output.h"
#include "free/axis_ticks.h"
#include "free/curve_rows.h"
#include "free/free_axis.h"
#include "free/sixteen_wave_frame.h"
#include "free/time_caption.h"
#include "platform/display.h"

namespace mv {

namespace {
Curve curves[sixteenWaveCurves];
SixteenWaveRows rows;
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
    Canvas& dc = mainWindowCanvas();
    Curve* const order[sixteenWaveCurves] = {&curves[0], &curves[1]};
    const Pen pens[sixteenWaveCurves] = {Palette.penRed1, Palette.penBlue1};
    for (;;) {
        // The scene keeps its own copy of the scale; a change is noticed after each frame.
        const float scale = SixteenWaveParameters.horizontalScale.load(std::memory_order_relaxed);
        beginScene(dc);
        const int timeX = drawSixteenWaveScene(dc, scale);
        for (Curve& curve : curves) setCurveColumns(curve, freeFirstColumn, freeColumnStep);
        prepareOpaqueNumbers(dc);

        float t = 0.0f;
        int lastShown = 0;
        for (int n = 0;; ++n) {
            showElapsedTime(dc, timeX, t, lastShown);
            const float timeStep = SixteenWaveParameters.timeStep.load(std::memory_order_relaxed);
            computeSixteenWaveRows(SixteenWaveParameters, scale, t, rows);
            setCurveRows(curves, rows, sixteenWaveCurves);
            redrawCurves(dc, order, pens, sixteenWaveCurves, n != 0);
            presentFrame(dc);
            if (frameEndsRun(false)) return endAnimationThread(false);
            if (SixteenWaveParameters.horizontalScale.load(std::memory_order_relaxed) != scale || n == sceneLastFrame)
                break;
            t += timeStep;
        }
    }
}

}  // namespace mv
