#include "free/five_wave_animation.h"

#include "app/run_protocol.h"
#include "draw/palette.h"
#include "draw/segmented_redraw.h"
#include "draw/text_output.h"
#include "free/axis_ticks.h"
#include "free/curve_rows.h"
#include "free/five_wave_frame.h"
#include "free/free_axis.h"
#include "free/time_caption.h"
#include "platform/display.h"

namespace mv {

namespace {
Curve curves[fiveWaveCurves];
FiveWaveRows rows;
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
    Canvas& dc = mainWindowCanvas();
    Curve* const order[fiveWaveCurves] = {&curves[0], &curves[1], &curves[2], &curves[3],
                                          &curves[4], &curves[5], &curves[6]};
    const Pen pens[fiveWaveCurves] = {Palette.penGreen2, Palette.penGreen2, Palette.penGreen2, Palette.penGreen2,
                                      Palette.penGreen2, Palette.penRed1,   Palette.penBlue1};
    for (;;) {
        // The scene keeps its own copy of the scale; a change is noticed after each frame.
        const float scale = FiveWaveParameters.horizontalScale.load(std::memory_order_relaxed);
        beginScene(dc);
        const int timeX = drawFiveWaveScene(dc, scale);
        for (Curve& curve : curves) setCurveColumns(curve, freeFirstColumn, freeColumnStep);
        prepareOpaqueNumbers(dc);

        float t = 0.0f;
        int lastShown = 0;
        for (int n = 0;; ++n) {
            showElapsedTime(dc, timeX, t, lastShown);
            const float timeStep = FiveWaveParameters.timeStep.load(std::memory_order_relaxed);
            computeFiveWaveRows(FiveWaveParameters, scale, t, rows);
            setCurveRows(curves, rows, fiveWaveCurves);
            redrawCurves(dc, order, pens, fiveWaveCurves, n != 0);
            presentFrame(dc);
            if (frameEndsRun(false)) return endAnimationThread(false);
            if (FiveWaveParameters.horizontalScale.load(std::memory_order_relaxed) != scale || n == sceneLastFrame)
                break;
            t += timeStep;
        }
    }
}

}  // namespace mv
