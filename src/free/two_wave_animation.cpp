#include "free/two_wave_animation.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "draw/lecture_marks.h"
#include "draw/palette.h"
#include "draw/paused_frame_end.h"
#include "draw/segmented_redraw.h"
#include "draw/text_output.h"
#include "free/axis_ticks.h"
#include "free/curve_rows.h"
#include "free/free_axis.h"
#include "free/free_expectation_labels.h"
#include "free/free_imaginary_rows.h"
#include "free/two_wave_frame.h"
#include "free/two_wave_parameters.h"
#include "raster/display.h"
#include "run/lecture_controls.h"
#include "run/run_protocol.h"

namespace mv::free {

namespace {
constexpr int timeY = 442;

// The curves live as long as the program: the frame path allocates nothing.
draw::Curve curves[twoWaveCurves];
TwoWaveRows rows;

// One caption piece in its own font; returns its width in that font.
int piece(raster::Canvas& dc, raster::Font font, int x, int y, const char* text) {
    dc.selectFont(font);
    draw::drawCaption(dc, x, y, text);
    return draw::captionWidth(dc, text);
}
}  // namespace

int drawTwoWavePicture(raster::Canvas& dc) {
    const raster::Font large = draw::Palette.fontLarge;
    const raster::Font small = draw::Palette.fontSmall;
    const raster::Font symbol = draw::Palette.fontSymbol;
    draw::drawCaption(dc, 98, 40, "Phase Velocity vs Group Velocity Demo");

    // |Psi| squared: bars and Psi from the symbol font, the superscript two raised a little.
    const int wa = piece(dc, large, 670, 190, "Probability Density");
    const int wb = piece(dc, symbol, 674 + wa, 190,
                         "\xBD"
                         "Y"
                         "\xBD");
    piece(dc, large, 673 + wa + wb, 183, "\xB2");

    // Psi = phi1 + phi2 with small subscripts.
    const int wd = piece(dc, large, 670, 272, "Real Part of");
    const int we = piece(dc, symbol, 678 + wd, 269, "Y = j");
    const int xf = 680 + wd + we;
    const int wf = piece(dc, small, xf, 282, "1");
    const int xg = xf + wf + 8;
    const int wg = piece(dc, symbol, xg, 269, "+  j");
    piece(dc, small, xg + wg + 2, 282, "2");

    const int wi = piece(dc, large, 670, 342, "Component Wave");
    const int wj = piece(dc, symbol, 678 + wi, 339, "j");
    piece(dc, small, 680 + wi + wj, 352, "2");

    const int wl = piece(dc, large, 670, 392, "Component Wave");
    const int wm = piece(dc, symbol, 678 + wl, 389, "j");
    piece(dc, small, 680 + wl + wm, 402, "1");

    // From here on everything is in the large font.
    const int wo = piece(dc, large, 670, timeY, "Time =");
    draw::drawCaption(dc, 748 + wo, timeY, "fs");

    dc.frameRect(platform::Rect{48, 130, 655, 460}, draw::Palette.brushGreen);
    dc.selectPen(draw::Palette.penLightGrey1);
    const platform::Point zeroLine[2] = {{50, 211}, {651, 211}};
    dc.polyline(zeroLine, 2);

    AxisTickList ticks;
    twoWaveAxisTicks(ticks);
    drawAxisTicks(dc, ticks, 460);
    draw::drawCaption(dc, 270, 500, "X - coordinate (nm)");
    return 683 + wo;
}

namespace {
// The components' total energies beside their captions, on request.
draw::CanvasLabel energyLabels[2];
FreeExpectationLabels expectationLabels;
draw::CanvasLabel decimalTime;
// The imaginary part (key I) on the real part's baseline.
draw::Curve imaginary;
std::int32_t imaginaryRow[states::gridPointCount];

void showTwoWaveExpectations(raster::Canvas& dc) {
    if (!run::expectationsShown()) return;
    const double carrier = twoWaveCarrierVelocity(TwoWaveParameters);
    showFreeExpectations(dc, expectationLabels, twoWaveExpectations(TwoWaveParameters), &carrier);
}

void showTwoWaveEnergies(raster::Canvas& dc) {
    if (!run::numbersShown()) return;
    const float v = TwoWaveParameters.potentialEnergy.load(std::memory_order_relaxed);
    const float kinetic[2] = {TwoWaveParameters.kineticEnergy2.load(std::memory_order_relaxed),
                              TwoWaveParameters.kineticEnergy1.load(std::memory_order_relaxed)};
    for (int k = 0; k < 2; ++k) {
        char number[24], text[48];
        draw::formatElectronVolts(number, static_cast<double>(kinetic[k]) + static_cast<double>(v));
        std::snprintf(text, sizeof text, "E = %s", number);
        draw::updateLabel(dc, energyLabels[k], text);
    }
}

// The fixed picture of the scene; returns the x of the time value and sets the pause sign's.
int drawTwoWaveScene(raster::Canvas& dc, int& pauseX) {
    draw::beginScene(dc);
    const int timeX = drawTwoWavePicture(dc);
    for (draw::Curve& curve : curves) draw::setCurveColumns(curve, freeFirstColumn, freeColumnStep);
    draw::setCurveColumns(imaginary, freeFirstColumn, freeColumnStep);
    draw::prepareOpaqueNumbers(dc);
    // "fs" stands 65 pixels right of the time value.
    pauseX = timeX + 65 + draw::captionWidth(dc, "fs") + 16;
    const int labelY[2] = {342, 392};  // the captions of the second and the first component
    for (int k = 0; k < 2; ++k) {
        draw::forgetLabel(energyLabels[k]);
        energyLabels[k].x = 880;
        energyLabels[k].y = labelY[k];
    }
    placeFreeExpectationLabels(expectationLabels, 670, 480);
    draw::forgetLabel(decimalTime);
    decimalTime.x = pauseX + draw::captionWidth(dc, "paused") + 16;
    decimalTime.y = timeY + 5;
    decimalTime.small = true;
    return timeX;
}
}  // namespace

unsigned twoWaveThreadFrom(int firstFrame) {
    raster::Canvas& dc = raster::mainWindowCanvas();
    int pauseX = 0;
    bool pauseShown = false;
    std::uint32_t canvasGeneration = dc.generation();
    int timeX = drawTwoWaveScene(dc, pauseX);

    draw::Curve* const order[twoWaveCurves] = {&curves[0], &curves[1], &curves[2], &curves[3]};
    const raster::Pen pens[twoWaveCurves] = {draw::Palette.penGreen2, draw::Palette.penGreen2, draw::Palette.penRed1,
                                             draw::Palette.penBlue1};
    int shownTime = -1;  // the whole femtoseconds on the canvas, -1 before the first
    for (int n = firstFrame; n <= twoWaveLastFrame; ++n) {
        bool erase = n != firstFrame;
        if (dc.generation() != canvasGeneration) {
            // The window was resized or rescaled, which cleared the picture: a new scene starts.
            canvasGeneration = dc.generation();
            timeX = drawTwoWaveScene(dc, pauseX);
            if (pauseShown) draw::drawPauseSign(dc, pauseX, timeY, true);
            n = 0;
            shownTime = -1;
            erase = false;
        }
        for (;;) {
            const float t = twoWaveFrameTime(n);
            // Every 20 frames; the opaque field covers the previous number.
            if (twoWaveShowsTime(t)) shownTime = static_cast<int>(std::trunc(t));
            if (twoWaveShowsTime(t) || (!erase && shownTime >= 0))
                draw::drawCanvasInteger(dc, timeX, timeY, shownTime, 6);
            computeTwoWaveRows(TwoWaveParameters, t, rows);
            setCurveRows(curves, rows, twoWaveCurves);
            const bool imaginaryOn = run::imaginaryShown();
            if (imaginaryOn) {
                // Its old strokes go before the curves are redrawn, its new ones after them.
                computeTwoWaveImaginaryRow(TwoWaveParameters, t, twoWaveBaseline[2], imaginaryRow);
                for (int i = 0; i < states::gridPointCount; ++i) imaginary.current[i].y = imaginaryRow[i];
                if (erase) draw::strokeSegments(dc, imaginary.previous, draw::Palette.penBlackB);
            }
            draw::redrawCurves(dc, order, pens, twoWaveCurves, erase);
            if (imaginaryOn) {
                draw::strokeSegments(dc, imaginary.current, draw::thinImaginaryPartPen());
                std::memcpy(imaginary.previous, imaginary.current, sizeof imaginary.current);
            }
            showTwoWaveEnergies(dc);
            if (run::numbersShown()) {
                char time[48];
                // Cut to tenths, as the readout cuts to whole femtoseconds.
                draw::formatDecimalTime(time, std::trunc(static_cast<double>(t) * 10.0) / 10.0);
                draw::updateLabel(dc, decimalTime, time);
            }
            showTwoWaveExpectations(dc);
            run::LectureControls.sceneFrame.store(n, std::memory_order_relaxed);
            raster::presentFrame(dc);
            const run::FrameEnd end = draw::frameEndShowingPause(dc, false, pauseX, timeY, pauseShown);
            if (end == run::FrameEnd::stop) return run::endAnimationThread(false);
            if (end == run::FrameEnd::next) break;
            // The same frame again on a clean picture.
            timeX = drawTwoWaveScene(dc, pauseX);
            if (pauseShown) draw::drawPauseSign(dc, pauseX, timeY, true);
            erase = false;
        }
    }
    return run::endAnimationThread(false);
}

unsigned twoWaveThread(void*) { return twoWaveThreadFrom(0); }

}  // namespace mv::free
