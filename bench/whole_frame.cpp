/*
 * Draws the frames of a Demonstration one by one on the caller's canvas, without a panel or a
 * thread of its own. startWholeFrames picks a class by name, and its constructor draws the still
 * picture, prepares the curves and brings the time to the middle of the scene. Each call of next
 * then redraws the curves for the current time, hands the canvas to presentFrame and steps on,
 * returning to the middle after the last frame. The canvas is not stored, so the same one must be
 * given to the start and to each next, because erasing relies on what the previous frame left
 * there.
 */
#include "whole_frame.h"

#include <cmath>

#include "bound/bound_animation.h"
#include "bound/bound_curve_set.h"
#include "bound/bound_plot_layout.h"
#include "bound_frame_inputs.h"
#include "draw/palette.h"
#include "draw/segmented_redraw.h"
#include "draw/text_output.h"
#include "free/curve_rows.h"
#include "free/five_wave_animation.h"
#include "free/five_wave_frame.h"
#include "free/sixteen_wave_animation.h"
#include "free/sixteen_wave_frame.h"
#include "free/time_caption.h"
#include "free/two_wave_animation.h"
#include "free/two_wave_frame.h"
#include "raster/display.h"

namespace mv::bench {

namespace {

// The scene's frames from its middle on: the time summed frame by frame as the thread sums it.
template <typename Real>
Real timeAfter(int frames, Real step) {
    // Repeated addition in Real keeps the rounding that builds up over the frames; the product
    // frames * step could differ from it in the last digits.
    Real t = 0;
    for (int n = 0; n < frames; ++n) t += step;
    return t;
}

// The order array receives pointers into the curves array, so both must stay at the same address
// while frames are drawn. The owners meet this by living behind a unique_ptr.
template <int curveCount>
void prepareFreeCurves(draw::Curve (&curves)[curveCount], draw::Curve* (&order)[curveCount]) {
    for (int c = 0; c < curveCount; ++c) {
        draw::setCurveColumns(curves[c], free::freeFirstColumn, free::freeColumnStep);
        order[c] = &curves[c];
    }
}

class TwoWaveFrames final : public WholeFrames {
public:
    explicit TwoWaveFrames(raster::Canvas& dc) {
        draw::beginScene(dc);
        timeX_ = free::drawTwoWavePicture(dc);
        prepareFreeCurves(curves_, order_);
        draw::prepareOpaqueNumbers(dc);
    }
    void next(raster::Canvas& dc) override {
        const float t = free::twoWaveFrameTime(n_);
        // The time is cut toward zero, so 12.9 is written as 12, and only on frames where
        // twoWaveShowsTime agrees.
        if (free::twoWaveShowsTime(t)) draw::drawCanvasInteger(dc, timeX_, 442, static_cast<int>(std::trunc(t)), 6);
        free::computeTwoWaveRows(free::TwoWaveParameters, t, rows_);
        free::setCurveRows(curves_, rows_, free::twoWaveCurves);
        draw::redrawCurves(dc, order_, pens_, free::twoWaveCurves, erase_);
        raster::presentFrame(dc);
        // The first frame has no earlier curves to remove, so erasing starts with the second one.
        erase_ = true;
        // The last frame is still drawn before the count goes back. The time is derived from n_ on
        // each call, so there is no running sum to reset here.
        n_ = n_ == free::twoWaveLastFrame ? first : n_ + 1;
    }

private:
    static constexpr int first = free::twoWaveLastFrame / 2;
    draw::Curve curves_[free::twoWaveCurves];
    draw::Curve* order_[free::twoWaveCurves];
    const raster::Pen pens_[free::twoWaveCurves] = {draw::Palette.penGreen2, draw::Palette.penGreen2,
                                                    draw::Palette.penRed1, draw::Palette.penBlue1};
    free::TwoWaveRows rows_;
    int timeX_ = 0;
    int n_ = first;
    bool erase_ = false;
};

// Five and sixteen waves share the frame: time label, rows, redraw, hand-over.
template <int curveCount, typename Record, typename Rows>
class FreeSceneFrames final : public WholeFrames {
public:
    using Scene = int (*)(raster::Canvas&, float);
    using Compute = void (*)(const Record&, float, float, Rows&);
    // The record is held by reference and must outlive this object, while the pens are copied
    // because the caller's array is a local one.
    FreeSceneFrames(raster::Canvas& dc, Record& parameters, Scene scene, const free::ScaledSceneLayout& layout,
                    Compute compute, const raster::Pen (&pens)[curveCount])
        : parameters_(parameters), compute_(compute) {
        for (int c = 0; c < curveCount; ++c) pens_[c] = pens[c];
        // The scale is read once, since the scene, its lines and the curves must all use the same
        // one; a later change of the record is not followed.
        scale_ = parameters.horizontalScale.load(std::memory_order_relaxed);
        const float step = parameters.timeStep.load(std::memory_order_relaxed);
        draw::beginScene(dc);
        timeX_ = scene(dc, scale_);
        free::prepareSceneLines(lines_, layout, scale_);
        prepareFreeCurves(curves_, order_);
        draw::prepareOpaqueNumbers(dc);
        middle_ = timeAfter(free::sceneLastFrame / 2, step);
        t_ = middle_;
        // One below the whole part of t_, so that the first label call finds a value different
        // from the last shown: a t_ of 12.9 gives 11.
        lastShown_ = static_cast<int>(std::trunc(t_)) - 1;
    }
    void next(raster::Canvas& dc) override {
        free::showElapsedTime(dc, timeX_, t_, lastShown_);
        // The step is read afresh on each frame and added only after the drawing, so a changed
        // step first shows in the time of the following frame. middle_ keeps the step found at
        // construction.
        const float timeStep = parameters_.timeStep.load(std::memory_order_relaxed);
        compute_(parameters_, scale_, t_, rows_);
        free::setCurveRows(curves_, rows_, curveCount);
        draw::redrawCurves(dc, order_, pens_, curveCount, erase_, free::restoreSceneLines, &lines_,
                           free::sceneCurveOrder(*lines_.layout, n_));
        raster::presentFrame(dc);
        erase_ = true;
        t_ += timeStep;
        // Frame number and time go back together, otherwise the curve order taken from n_ would no
        // longer belong to t_. erase_ stays true, as the curves of the last frame are still on the
        // canvas.
        if (++n_ > free::sceneLastFrame) {
            n_ = free::sceneLastFrame / 2;
            t_ = middle_;
        }
    }

private:
    Record& parameters_;
    Compute compute_;
    raster::Pen pens_[curveCount];
    free::SceneLines lines_;
    draw::Curve curves_[curveCount];
    draw::Curve* order_[curveCount];
    Rows rows_;
    float scale_ = 1, middle_ = 0, t_ = 0;
    int timeX_ = 0, lastShown_ = 0;
    int n_ = free::sceneLastFrame / 2;
    bool erase_ = false;
};

template <typename Real>
class BoundFrames final : public WholeFrames {
public:
    // The order matters: the grid gets its scale first, the solving set-up runs between the two
    // halves of the picture, and the middle time needs the frame step which that set-up returns.
    BoundFrames(raster::Canvas& dc, const bound::BoundVariant& variant) : variant_(variant) {
        // The variant is const, but its grid is reached through a pointer, so these two writes
        // change a shared record and remain after this object is gone.
        variant.grid->pixelsPerStep = bound::boundPixelsPerStep;
        variant.grid->pmPerPixel = variant.pmPerPixel;
        timeLabelX_ = bound::drawBoundPictureBeforeSetUp(dc, variant, curves_);
        bound::setCurveSetColumns(curves_, bound::boundPixelsPerStep);
        in_ = setUpBoundFrames<Real>(variant);
        bound::drawBoundPictureAfterSetUp(dc, variant, curves_);
        // The thread's own frame step, from the middle of a cycle.
        middle_ = timeAfter(variant.lastFrameIndex / 2, in_.timeStep);
        clock_.elapsedFs = middle_;
        // Here the time is rounded to the nearest whole number, not cut as for the free waves:
        // 12.6 gives 13, less one is 12, which differs from the value due on the first frame.
        clock_.shownWholeFs = static_cast<int>(std::lround(middle_)) - 1;
        frameIndex_ = variant.lastFrameIndex / 2;
    }
    void next(raster::Canvas& dc) override {
        bound::drawBoundFrame(dc, curves_, timeLabelX_, in_.phaseRate, in_.scales, clock_, erase_);
        raster::presentFrame(dc);
        erase_ = true;
        // Only the reset of elapsedFs is done here; next itself adds no time step.
        if (++frameIndex_ > variant_.lastFrameIndex) {
            frameIndex_ = variant_.lastFrameIndex / 2;
            clock_.elapsedFs = middle_;
        }
    }

private:
    const bound::BoundVariant& variant_;
    bound::BoundCurveSet curves_;
    BoundFrameInputs<Real> in_{};
    bound::BoundFrameClock<Real> clock_;
    Real middle_ = 0;
    int timeLabelX_ = 0, frameIndex_ = 0;
    bool erase_ = false;
};

// The precision of the time is a run-time property of the variant but a template argument of the
// class, so the choice is made once here and the frames run without testing it.
std::unique_ptr<WholeFrames> boundFrames(raster::Canvas& dc, const bound::BoundVariant& variant) {
    if (variant.singlePrecisionTime) return std::make_unique<BoundFrames<float>>(dc, variant);
    return std::make_unique<BoundFrames<double>>(dc, variant);
}

}  // namespace

// Names are compared whole and with their case, so "Box" does not find "box" and gives null.
std::unique_ptr<WholeFrames> startWholeFrames(std::string_view demo, raster::Canvas& dc) {
    if (demo == "two-waves") return std::make_unique<TwoWaveFrames>(dc);
    if (demo == "five-waves") {
        const raster::Pen pens[free::fiveWaveCurves] = {
            draw::Palette.penGreen2, draw::Palette.penGreen2, draw::Palette.penGreen2, draw::Palette.penGreen2,
            draw::Palette.penGreen2, draw::Palette.penRed1,   draw::Palette.penBlue1};
        using Frames = FreeSceneFrames<free::fiveWaveCurves, free::FiveWaveParametersRecord, free::FiveWaveRows>;
        // Naming the pointer type makes the compiler take the function with exactly this
        // signature.
        const Frames::Compute compute = free::computeFiveWaveRows;
        return std::make_unique<Frames>(dc, free::FiveWaveParameters, free::drawFiveWaveScene, free::fiveWaveLayout,
                                        compute, pens);
    }
    if (demo == "sixteen-waves") {
        const raster::Pen pens[free::sixteenWaveCurves] = {draw::Palette.penRed1, draw::Palette.penBlue1};
        using Frames =
            FreeSceneFrames<free::sixteenWaveCurves, free::SixteenWaveParametersRecord, free::SixteenWaveRows>;
        const Frames::Compute compute = free::computeSixteenWaveRows;
        return std::make_unique<Frames>(dc, free::SixteenWaveParameters, free::drawSixteenWaveScene,
                                        free::sixteenWaveLayout, compute, pens);
    }
    const struct {
        std::string_view name;
        const bound::BoundVariant* variant;
    } bound[] = {
        {"harmonic", &bound::harmonicVariant},    {"morse", &bound::morseVariant},
        {"morse2", &bound::morse2Variant},        {"box", &bound::boxVariant},
        {"double-box", &bound::doubleBoxVariant}, {"thin-wall-box", &bound::thinWallBoxVariant},
    };
    for (const auto& b : bound) {
        if (demo == b.name) return boundFrames(dc, *b.variant);
    }
    return nullptr;
}

}  // namespace mv::bench
