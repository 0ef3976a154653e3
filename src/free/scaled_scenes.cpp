#include "free/scaled_scenes.h"

#include "app/run_protocol.h"
#include "draw/palette.h"
#include "draw/text_output.h"
#include "free/axis_ticks.h"
#include "free/free_axis.h"
#include "free/free_wave_constants.h"
#include "free/time_caption.h"
#include "platform/display.h"

namespace mv {

int drawScaledScene(Canvas& dc, float scale, const ScaledSceneLayout& layout) {
    const int timeX = drawTimeCaption(dc);
    dc.frameRect(Rect{48, layout.frameTop, 655, layout.frameBottom}, Palette.brushGreen);
    dc.selectPen(Palette.penLightGrey1);
    const Point zeroLine[2] = {{50, layout.zeroLineY}, {651, layout.zeroLineY}};
    dc.polyline(zeroLine, 2);
    AxisTickList ticks;
    scaledAxisTicks(scale, ticks);
    drawAxisTicks(dc, ticks, layout.frameBottom);
    drawCaption(dc, 270, layout.captionY, "X - coordinate (nm)");
    return timeX;
}

unsigned runScaledScenes(const ScaledScenes& demo) {
    Canvas& dc = mainWindowCanvas();
    for (;;) {
        // The scene keeps its own copy of the scale; a change is noticed after each frame.
        const float scale = demo.horizontalScale->load(std::memory_order_relaxed);
        // A window resized or rescaled meanwhile clears the picture: a new scene then starts too.
        const std::uint32_t canvasGeneration = dc.generation();
        beginScene(dc);
        const int timeX = demo.drawScene(dc, scale);
        for (int c = 0; c < demo.curveCount; ++c) setCurveColumns(*demo.curves[c], freeFirstColumn, freeColumnStep);
        prepareOpaqueNumbers(dc);

        float t = 0.0f;
        int lastShown = 0;
        for (int n = 0;; ++n) {
            showElapsedTime(dc, timeX, t, lastShown);
            const float timeStep = demo.timeStep->load(std::memory_order_relaxed);
            demo.computeFrame(scale, t);
            redrawCurves(dc, demo.curves, demo.pens, demo.curveCount, n != 0);
            presentFrame(dc);
            if (frameEndsRun(false)) return endAnimationThread(false);
            if (demo.horizontalScale->load(std::memory_order_relaxed) != scale || n == sceneLastFrame) break;
            if (dc.generation() != canvasGeneration) break;
            t += timeStep;
        }
    }
}

}  // namespace mv
