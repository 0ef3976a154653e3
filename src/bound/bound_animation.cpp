#include "bound/bound_animation.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "bound/bound_curve_set.h"
#include "bound/bound_expectations.h"
#include "bound/bound_frame.h"
#include "bound/bound_imaginary_row.h"
#include "bound/bound_numbers.h"
#include "bound/bound_plot_layout.h"
#include "bound/bound_plot_rows.h"
#include "bound/bound_run_parameters.h"
#include "draw/lecture_marks.h"
#include "draw/palette.h"
#include "draw/paused_frame_end.h"
#include "draw/text_output.h"
#include "raster/display.h"
#include "run/lecture_controls.h"
#include "run/run_flags.h"
#include "run/run_protocol.h"
#include "states/eigen_basis.h"
#include "states/units.h"

namespace mv::bound {

namespace {
// Per-run state of the one animation thread that can exist; static so no frame allocates.
BoundCurveSet curves;
BoundWaveRows waveRows;
// The amplitudes the last frame was computed from, for what is shown beside it.
float frameAmplitudes[states::stateCount];
// The imaginary part (key I), on the real part's baseline; its columns are the other curves'.
draw::Curve imaginaryPart;
std::int32_t imaginaryRow[states::gridPointCount];

enum class CycleEnd { stopped, lastFrameDrawn };

// What a teacher asked to see beside the picture.
struct BoundLectureMarks {
    int pauseX = 0;
    bool pauseShown = false;
    draw::CanvasLabel amplitudeSum;
    draw::CanvasLabel decimalTime;
    draw::CanvasLabel expectation[expectationLineCount];
    draw::SpreadMark spread;
};

// The static picture of a cycle; the set-up runs only the first time, a rebuild at the same
// time draws from the energies and states it left.
int drawStaticPicture(raster::Canvas& dc, const BoundVariant& variant, bool setUp, BoundLectureMarks& marks) {
    const int timeLabelX = drawBoundPictureBeforeSetUp(dc, variant, curves);
    setCurveSetColumns(curves, variant.grid->pixelsPerStep);
    if (setUp) variant.setUp();
    drawBoundPictureAfterSetUp(dc, variant, curves);
    publishLevelLines(variant);
    const int captionW = draw::captionWidth(dc, "Time =");
    marks.pauseX = captionW + timeUnitOffset + draw::captionWidth(dc, "fs") + 16;
    draw::forgetLabel(marks.amplitudeSum);
    marks.amplitudeSum.x = timeCaptionX;
    marks.amplitudeSum.y = amplitudeSumY;
    for (int k = 0; k < expectationLineCount; ++k) {
        draw::forgetLabel(marks.expectation[k]);
        marks.expectation[k].x = expectationLabelX;
        marks.expectation[k].y = expectationFirstY + k * expectationLineStep;
        marks.expectation[k].small = true;
    }
    draw::forgetSpreadMark(marks.spread);
    draw::forgetLabel(marks.decimalTime);
    // Right of the pause sign's place, in small text on the readout's row.
    marks.decimalTime.x = marks.pauseX + draw::captionWidth(dc, "paused") + 16;
    marks.decimalTime.y = timeRowY + 5;
    marks.decimalTime.small = true;
    if (run::numbersShown()) {
        static LevelLabels labels;
        placeLevelLabels(variant, curves, labels);
        drawLevelLabels(dc, labels);
        static EnergyAxis axis;
        placeEnergyAxis(variant.energyPixelsPerEv, axis);
        drawEnergyAxis(dc, axis);
    }
    if (marks.pauseShown) draw::drawPauseSign(dc, marks.pauseX, timeRowY, true);
    return timeLabelX;
}

void showAmplitudeSum(raster::Canvas& dc, BoundLectureMarks& marks, double timeFs) {
    if (!run::numbersShown()) return;
    char time[48];
    draw::formatDecimalTime(time, timeFs);
    draw::updateLabel(dc, marks.decimalTime, time);
    float amplitude[states::stateCount];
    for (int n = 0; n < states::stateCount; ++n) amplitude[n] = loadParameter(BoundRunParameters.amplitude[n]);
    char text[48];
    formatAmplitudeSum(text, amplitude);
    draw::updateLabel(dc, marks.amplitudeSum, text);
}

// The numbers' text is set again on every numbersRefresh-th frame of a running cycle and on
// every frame drawn while paused, where they are read: four lines of text cost a frame three
// times what its curves do.
constexpr int numbersRefresh = 4;

// <x> and its spread as a mark under the density's zero line and the numbers beside the
// picture, from the amplitudes and the time of the frame just drawn: once a frame, after its
// curves, while the key asks for them.
template <typename Real>
void showExpectations(raster::Canvas& dc, const BoundVariant& variant, const Real (&phaseRate)[states::stateCount],
                      double timeFs, int frameIndex, BoundLectureMarks& marks) {
    if (!run::expectationsShown()) return;
    double rate[states::stateCount];
    for (int n = 0; n < states::stateCount; ++n) rate[n] = static_cast<double>(phaseRate[n]);
    const BoundExpectations e = boundExpectations(frameAmplitudes, states::EigenBasis, rate, timeFs, *variant.grid);
    const bool refresh = marks.expectation[0].shown[0] == '\0' || frameIndex % numbersRefresh == 0 ||
                         run::isSet(run::LectureControls.pauseRequested);
    if (refresh) {
        char lines[expectationLineCount][48];
        formatBoundExpectations(e, lines);
        for (int k = 0; k < expectationLineCount; ++k) draw::updateLabel(dc, marks.expectation[k], lines[k]);
    }
    if (!e.defined) return;
    draw::drawSpreadMark(dc, marks.spread, boundColumnOfPosition(variant, e.meanX - e.deltaX),
                         boundColumnOfPosition(variant, e.meanX), boundColumnOfPosition(variant, e.meanX + e.deltaX),
                         densityZeroLineY);
}

// One drawing cycle: static picture, set-up, then frames 0..lastFrameIndex. Real is the
// precision of the time and the phase rates.
template <typename Real>
CycleEnd runCycle(raster::Canvas& dc, const BoundVariant& variant) {
    variant.grid->pmPerPixel = variant.pmPerPixel;
    static BoundLectureMarks marks;
    marks.pauseShown = false;
    std::uint32_t canvasGeneration = dc.generation();
    int timeLabelX = drawStaticPicture(dc, variant, true, marks);

    // omega_n = E_n / hbar for every state, shown or not.
    Real phaseRate[states::stateCount];
    for (int n = 0; n < states::stateCount; ++n) {
        phaseRate[n] = static_cast<Real>(states::units::energyToAngularFrequency) *
                       static_cast<Real>(states::EigenBasis.energy[n]);
    }
    const BoundWaveScales scales{curves.baselineY[realPartCurveIndex], curves.baselineY[densityCurveIndex],
                                 variant.realPartScale, variant.densityScale};
    BoundFrameClock<Real> clock;
    // Frame 0 is drawn from the amplitudes as they are now: an earlier wish to redraw is met.
    run::takeRedrawRequest();
    for (int frameIndex = 0; frameIndex <= variant.lastFrameIndex; ++frameIndex) {
        bool erase = frameIndex != 0;
        if (dc.generation() != canvasGeneration) {
            // The window was resized or rescaled, which cleared the picture: it is drawn again
            // from the states of this cycle and the run goes on.
            canvasGeneration = dc.generation();
            timeLabelX = drawStaticPicture(dc, variant, false, marks);
            clock.shownWholeFs = -1;
            erase = false;
        }
        draw::eraseSpreadMark(dc, marks.spread);
        drawBoundFrame(dc, curves, timeLabelX, phaseRate, scales, clock, erase);
        showAmplitudeSum(dc, marks, static_cast<double>(clock.elapsedFs));
        showExpectations(dc, variant, phaseRate, static_cast<double>(clock.elapsedFs), frameIndex, marks);
        run::LectureControls.sceneFrame.store(frameIndex, std::memory_order_relaxed);
        raster::presentFrame(dc);
        for (;;) {
            const run::FrameEnd end =
                draw::frameEndShowingPause(dc, variant.waitsForStart, marks.pauseX, timeRowY, marks.pauseShown);
            if (end == run::FrameEnd::stop) return CycleEnd::stopped;
            if (end == run::FrameEnd::next) break;
            // The same time from a clean picture: amplitudes shaped before START, numbers
            // switched on or off.
            timeLabelX = drawStaticPicture(dc, variant, false, marks);
            // No step is taken; the time step is read afresh, as on every frame.
            clock.pendingStep = 0;
            clock.shownWholeFs = 0;
            drawBoundFrame(dc, curves, timeLabelX, phaseRate, scales, clock, false);
            showAmplitudeSum(dc, marks, static_cast<double>(clock.elapsedFs));
            showExpectations(dc, variant, phaseRate, static_cast<double>(clock.elapsedFs), 0, marks);
            raster::presentFrame(dc);
        }
    }
    return CycleEnd::lastFrameDrawn;
}
}  // namespace

template <typename Real>
void drawBoundFrame(raster::Canvas& dc, BoundCurveSet& curves, int timeLabelX,
                    const Real (&phaseRate)[states::stateCount], const BoundWaveScales& scales,
                    BoundFrameClock<Real>& clock, bool erase) {
    clock.elapsedFs += clock.pendingStep;
    // The time value appears at 0.5 fs and is redrawn only when it grows.
    const int wholeFs = static_cast<int>(std::lround(clock.elapsedFs));
    if (wholeFs > clock.shownWholeFs) {
        drawBoundTimeValue(dc, timeLabelX, wholeFs);
        clock.shownWholeFs = wholeFs;
    }
    float amplitudeSnapshot[states::stateCount];
    for (int n = 0; n < states::stateCount; ++n) amplitudeSnapshot[n] = loadParameter(BoundRunParameters.amplitude[n]);
    for (int n = 0; n < states::stateCount; ++n) frameAmplitudes[n] = amplitudeSnapshot[n];
    clock.pendingStep = static_cast<Real>(loadParameter(BoundRunParameters.timeStep));

    computeBoundWaveRows(amplitudeSnapshot, states::EigenBasis, phaseRate, clock.elapsedFs, scales, waveRows);
    for (int i = 0; i < states::gridPointCount; ++i) {
        curves.realPart.current[i].y = waveRows.realPart[i];
        curves.density.current[i].y = waveRows.density[i];
    }
    if (run::imaginaryShown()) {
        // Between the real part and the density, so that the density stays on top.
        computeBoundImaginaryRow(amplitudeSnapshot, states::EigenBasis, phaseRate, clock.elapsedFs,
                                 scales.realPartBaseline, scales.realPartScale, imaginaryRow);
        draw::setCurveColumns(imaginaryPart, curveLeftX, curves.realPart.current[1].x - curves.realPart.current[0].x);
        for (int i = 0; i < states::gridPointCount; ++i) imaginaryPart.current[i].y = imaginaryRow[i];
        // Its old strokes go first, so that they cut nothing of the real part drawn next; the
        // density comes last, on top, as without it.
        if (erase)
            draw::strokeSegments(dc, imaginaryPart.previous, draw::Palette.penBlackB, restorePotentialSegment, &curves);
        draw::Curve* const realPart[1] = {&curves.realPart};
        const raster::Pen realPen[1] = {draw::Palette.penOrange2};
        draw::redrawCurves(dc, realPart, realPen, 1, erase, restorePotentialSegment, &curves);
        draw::strokeSegments(dc, imaginaryPart.current, draw::imaginaryPartPen());
        std::memcpy(imaginaryPart.previous, imaginaryPart.current, sizeof imaginaryPart.current);
        draw::Curve* const density[1] = {&curves.density};
        const raster::Pen densityPen[1] = {draw::Palette.penViolet2};
        draw::redrawCurves(dc, density, densityPen, 1, erase, restorePotentialSegment, &curves);
        return;
    }
    draw::Curve* const waveCurves[2] = {&curves.realPart, &curves.density};
    const raster::Pen wavePens[2] = {draw::Palette.penOrange2, draw::Palette.penViolet2};
    draw::redrawCurves(dc, waveCurves, wavePens, 2, erase, restorePotentialSegment, &curves);
}

template void drawBoundFrame<float>(raster::Canvas&, BoundCurveSet&, int, const float (&)[states::stateCount],
                                    const BoundWaveScales&, BoundFrameClock<float>&, bool);
template void drawBoundFrame<double>(raster::Canvas&, BoundCurveSet&, int, const double (&)[states::stateCount],
                                     const BoundWaveScales&, BoundFrameClock<double>&, bool);

unsigned runBoundAnimation(const BoundVariant& variant) {
    // awaitingStart and startEvent are already in place: the launcher prepares them before the
    // thread starts, so START or STOP can never come too early.
    variant.grid->pixelsPerStep = boundPixelsPerStep;
    raster::Canvas& dc = raster::mainWindowCanvas();
    for (;;) {
        const CycleEnd end = variant.singlePrecisionTime ? runCycle<float>(dc, variant) : runCycle<double>(dc, variant);
        if (end == CycleEnd::stopped) break;
        // After the last frame the picture is rebuilt and the time restarts at 0, without a wait.
    }
    return run::endAnimationThread(variant.waitsForStart);
}

}  // namespace mv::bound
