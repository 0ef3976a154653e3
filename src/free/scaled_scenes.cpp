#include "free/scaled_scenes.h"

#include "app/lecture_controls.h"
#include "app/run_protocol.h"
#include "draw/lecture_marks.h"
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
    bool pauseShown = false;
    for (;;) {
        // The scene keeps its own copy of the scale; a change is noticed after each frame.
        const float scale = demo.horizontalScale->load(std::memory_order_relaxed);
        int timeX = 0, pauseX = 0;
        auto drawFixedPicture = [&] {
            beginScene(dc);
            timeX = demo.drawScene(dc, scale);
            for (int c = 0; c < demo.curveCount; ++c) setCurveColumns(*demo.curves[c], freeFirstColumn, freeColumnStep);
            prepareOpaqueNumbers(dc);
            pauseX = timeX + 65 + captionWidth(dc, "fs") + 16;
            if (pauseShown) drawPauseSign(dc, pauseX, timeCaptionY, true);
        };
        drawFixedPicture();

        float t = 0.0f;
        int lastShown = 0;
        bool erase = false;  // nothing to erase on the first frame since the canvas was cleared
        for (int n = 0;;) {
            showElapsedTime(dc, timeX, t, lastShown);
            const float timeStep = demo.timeStep->load(std::memory_order_relaxed);
            demo.computeFrame(scale, t);
            redrawCurves(dc, demo.curves, demo.pens, demo.curveCount, erase);
            if (numbersShown()) demo.showEnergies(dc, !erase);
            LectureControls.sceneFrame.store(n, std::memory_order_relaxed);
            presentFrame(dc);
            FrameEnd end;
            while ((end = frameEnd(false, pauseShown)) == FrameEnd::showPause || end == FrameEnd::hidePause) {
                pauseShown = end == FrameEnd::showPause;
                drawPauseSign(dc, pauseX, timeCaptionY, pauseShown);
                presentFrame(dc);
            }
            if (end == FrameEnd::stop) return endAnimationThread(false);
            if (end == FrameEnd::redraw) {
                // The same time again on a clean picture.
                drawFixedPicture();
                if (lastShown > 0) drawCanvasInteger(dc, timeX, timeCaptionY, lastShown, 6);
                erase = false;
                continue;
            }
            if (demo.horizontalScale->load(std::memory_order_relaxed) != scale || n == sceneLastFrame) break;
            t += timeStep;
            ++n;
            erase = true;
        }
    }
}

}  // namespace mv
