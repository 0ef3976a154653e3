#include "free/scaled_scenes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "draw/lecture_marks.h"
#include "draw/palette.h"
#include "draw/paused_frame_end.h"
#include "draw/text_output.h"
#include "free/axis_ticks.h"
#include "free/free_axis.h"
#include "free/free_expectation_labels.h"
#include "free/free_wave_constants.h"
#include "free/time_caption.h"
#include "raster/display.h"
#include "run/lecture_controls.h"
#include "run/run_protocol.h"

namespace mv::free {

namespace {
constexpr int frameLeft = 48, frameRight = 655;        // the frame's outer columns, right exclusive
constexpr int zeroLineLeft = 50, zeroLineRight = 651;  // the zero line's end points
// The erase pen is two pixels wide: its stroke reaches one pixel beyond the points it joins.
constexpr int eraseReach = 1;

// Calls draw(left, right) for each run of columns, in [lo, hi], where the erase stroke through
// the points came within reach of row y.
template <typename Draw>
void forCrossings(const platform::Point* erased, int count, int y, int lo, int hi, Draw draw) {
    int runLeft = 0, runRight = -1;
    for (int i = 0; i + 1 < count; ++i) {
        const platform::Point a = erased[i], b = erased[i + 1];
        if (y < std::min(a.y, b.y) - eraseReach || y > std::max(a.y, b.y) + eraseReach) continue;
        const int left = std::max(std::min(a.x, b.x) - eraseReach, lo);
        const int right = std::min(std::max(a.x, b.x) + eraseReach, hi);
        if (left > right) continue;
        if (runRight >= runLeft && left <= runRight + 1) {
            runRight = std::max(runRight, right);
        } else {
            if (runRight >= runLeft) draw(runLeft, runRight);
            runLeft = left;
            runRight = right;
        }
    }
    if (runRight >= runLeft) draw(runLeft, runRight);
}
}  // namespace

draw::CurveOrder sceneCurveOrder(const ScaledSceneLayout& layout, int frame) {
    // Every other frame backwards; a restore draws whole ticks below the frame's bottom edge.
    return draw::CurveOrder{.backwards = frame % 2 != 0, .restoreBelow = layout.frameBottom};
}

void prepareSceneLines(SceneLines& lines, const ScaledSceneLayout& layout, float scale) {
    lines.layout = &layout;
    scaledAxisTicks(scale, lines.ticks);
}

void restoreSceneLines(raster::Canvas& dc, const platform::Point* erased, int count, int, void* context) {
    const SceneLines& lines = *static_cast<const SceneLines*>(context);
    const ScaledSceneLayout& layout = *lines.layout;
    int top = erased[0].y, bottom = erased[0].y;
    for (int i = 1; i < count; ++i) {
        top = std::min(top, erased[i].y);
        bottom = std::max(bottom, erased[i].y);
    }
    top -= eraseReach;
    bottom += eraseReach;
    // A tick below the frame the stroke came down to: drawn again whole, with its own call.
    if (bottom >= layout.frameBottom) {
        const int left = erased[0].x - eraseReach - 1, right = erased[count - 1].x + eraseReach + 1;
        for (int k = 0; k < lines.ticks.count; ++k) {
            const AxisTick& tick = lines.ticks.tick[k];
            if (tick.x >= left && tick.x <= right) drawAxisTick(dc, tick, layout.frameBottom);
        }
    }
    // The frame's edges: the rows frameRect drew, as one-row rectangles of the same brush.
    for (const int edge : {layout.frameTop, layout.frameBottom - 1}) {
        if (edge < top || edge > bottom) continue;
        forCrossings(erased, count, edge, frameLeft, frameRight - 1, [&](int left, int right) {
            dc.fillRect(platform::Rect{left, edge, right + 1, edge + 1}, draw::Palette.brushGreen);
        });
    }
    // The zero line: a piece of the same line, its pixels a part of the whole line's.
    if (layout.zeroLineY >= top && layout.zeroLineY <= bottom) {
        bool penSelected = false;
        forCrossings(erased, count, layout.zeroLineY, zeroLineLeft, zeroLineRight, [&](int left, int right) {
            if (!penSelected) dc.selectPen(draw::Palette.penLightGrey1);
            penSelected = true;
            const platform::Point piece[2] = {{left, layout.zeroLineY},
                                              {std::min(right + 1, zeroLineRight), layout.zeroLineY}};
            dc.polyline(piece, 2);
        });
    }
}

int drawScaledScene(raster::Canvas& dc, float scale, const ScaledSceneLayout& layout) {
    const int timeX = drawTimeCaption(dc);
    dc.frameRect(platform::Rect{frameLeft, layout.frameTop, frameRight, layout.frameBottom}, draw::Palette.brushGreen);
    dc.selectPen(draw::Palette.penLightGrey1);
    const platform::Point zeroLine[2] = {{zeroLineLeft, layout.zeroLineY}, {zeroLineRight, layout.zeroLineY}};
    dc.polyline(zeroLine, 2);
    AxisTickList ticks;
    scaledAxisTicks(scale, ticks);
    drawAxisTicks(dc, ticks, layout.frameBottom);
    draw::drawCaption(dc, 270, layout.captionY, "X - coordinate (nm)");
    return timeX;
}

unsigned runScaledScenes(const ScaledScenes& demo) {
    raster::Canvas& dc = raster::mainWindowCanvas();
    bool pauseShown = false;
    for (;;) {
        // The scene keeps its own copy of the scale; a change is noticed after each frame.
        const float scale = demo.horizontalScale->load(std::memory_order_relaxed);
        int timeX = 0, pauseX = 0;
        SceneLines lines;
        static FreeExpectationLabels expectationLabels;
        static draw::CanvasLabel decimalTime;
        static draw::Curve imaginary;
        static std::int32_t imaginaryRow[states::gridPointCount];
        draw::setCurveColumns(imaginary, freeFirstColumn, freeColumnStep);
        // A window resized or rescaled meanwhile clears the picture: a new scene then starts.
        const std::uint32_t canvasGeneration = dc.generation();
        auto drawFixedPicture = [&] {
            draw::beginScene(dc);
            timeX = demo.drawScene(dc, scale);
            prepareSceneLines(lines, *demo.layout, scale);
            for (int c = 0; c < demo.curveCount; ++c)
                draw::setCurveColumns(*demo.curves[c], freeFirstColumn, freeColumnStep);
            draw::prepareOpaqueNumbers(dc);
            pauseX = timeX + 65 + draw::captionWidth(dc, "fs") + 16;
            if (pauseShown) draw::drawPauseSign(dc, pauseX, timeCaptionY, true);
            placeFreeExpectationLabels(expectationLabels, freeExpectationX, freeExpectationY);
            draw::forgetLabel(decimalTime);
            decimalTime.x = pauseX + draw::captionWidth(dc, "paused") + 16;
            decimalTime.y = timeCaptionY + 5;
            decimalTime.small = true;
        };
        drawFixedPicture();

        float t = 0.0f;
        int lastShown = -1;  // so that the time 0 is shown with the scene's first frame
        bool erase = false;  // nothing to erase on the first frame since the canvas was cleared
        for (int n = 0;;) {
            showElapsedTime(dc, timeX, t, lastShown);
            const float timeStep = demo.timeStep->load(std::memory_order_relaxed);
            demo.computeFrame(scale, t);
            const bool imaginaryOn = run::imaginaryShown() && demo.computeImaginary;
            if (imaginaryOn) {
                // Its old strokes go before the curves are redrawn, its new ones after them.
                demo.computeImaginary(scale, t, imaginaryRow);
                for (int i = 0; i < states::gridPointCount; ++i) imaginary.current[i].y = imaginaryRow[i];
                if (erase)
                    draw::strokeSegments(dc, imaginary.previous, draw::Palette.penBlackB, restoreSceneLines, &lines);
            }
            draw::redrawCurves(dc, demo.curves, demo.pens, demo.curveCount, erase, restoreSceneLines, &lines,
                               sceneCurveOrder(*demo.layout, n));
            if (imaginaryOn) {
                draw::strokeSegments(dc, imaginary.current, draw::thinImaginaryPartPen());
                std::memcpy(imaginary.previous, imaginary.current, sizeof imaginary.current);
            }
            if (run::numbersShown()) {
                demo.showEnergies(dc, !erase);
                char time[48];
                // Cut to tenths, as the readout cuts to whole femtoseconds.
                draw::formatDecimalTime(time, std::trunc(static_cast<double>(t) * 10.0) / 10.0);
                draw::updateLabel(dc, decimalTime, time);
            }
            if (run::expectationsShown() && demo.expectations)
                showFreeExpectations(dc, expectationLabels, demo.expectations());
            run::LectureControls.sceneFrame.store(n, std::memory_order_relaxed);
            raster::presentFrame(dc);
            const run::FrameEnd end = draw::frameEndShowingPause(dc, false, pauseX, timeCaptionY, pauseShown);
            if (end == run::FrameEnd::stop) return run::endAnimationThread(false);
            if (end == run::FrameEnd::redraw) {
                // The same time again on a clean picture.
                drawFixedPicture();
                if (lastShown >= 0) draw::drawCanvasInteger(dc, timeX, timeCaptionY, lastShown, 6);
                erase = false;
                continue;
            }
            if (demo.horizontalScale->load(std::memory_order_relaxed) != scale || n == sceneLastFrame) break;
            if (dc.generation() != canvasGeneration) break;
            t += timeStep;
            ++n;
            erase = true;
        }
    }
}

}  // namespace mv::free
