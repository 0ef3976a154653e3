// The frame path of the nine Demonstrations, each with the parameters the program starts with:
//   BM_FrameCompute/<demo>           the rows of one frame from the parameters (the frame code);
//   BM_FrameComputeReference/<demo>  the same rows exponential by exponential (the yardstick);
//   BM_FrameDraw/<demo>/<0|1|2>      the segmented redraw of the moving curves, 1280 x 800 canvas;
//   BM_Frame/<demo>/<0|1|2>          the whole frame (whole_frame.h), step for step as the animation thread makes
//                                    it: time label, parameters, rows, redraw and hand-over of the
//                                    drawn region, frame after frame from the middle of a scene,
//                                    and the bytes and cache lines one frame reads of the
//                                    rasterizers' tables (table_bytes, table_lines);
//   (<0|1|2>: the frame code forced onto x86-64, AVX2, AVX-512, where the processor runs it; the
//   drawing has one path, built for x86-64, so only the computation in it changes.)
//   BM_FirstFrame/<demo>             from the menu command to frame 0 handed over: panel, thread
//                                    start, set-up, static picture and frame 0 (the real thread);
//   BM_FrameComputeOn/<demo>/<0|1|2>  the frame code built for x86-64, AVX2, AVX-512;
//   BM_FrameComputeAfterPainter/<demo>/<0|1|2>  the computation alone, after a canvas call that
//                                    reaches the painter, after a direct painter call (below);
//   BM_FrameOnThread/<demo>          frames 1 to 199 of a run on the real animation thread, at its
//                                    low priority, with the run protocol (headless, unpaced).
// The rows benchmarked are spread over a whole scene (frame k = iteration * 7919 modulo the
// scene's length), so that the arguments of the exponentials range as widely as in a long run.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "app/demonstration_table.h"
#include "app/headless_runner.h"
#include "bound/bound_animation.h"
#include "bound/bound_curve_set.h"
#include "bound/bound_frame.h"
#include "bound/bound_plot_layout.h"
#include "bound/bound_plot_rows.h"
#include "bound/bound_run_parameters.h"
#include "bound/bound_variants.h"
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
#include "raster/line_rasterizer.h"
#include "raster/scaled_line_rasterizer.h"
#include "reference/frame_reference.h"
#include "resources/demonstration_catalog.h"
#include "states/eigen_basis.h"
#include "states/units.h"
#include "whole_frame.h"

namespace {

using namespace mv;

constexpr int canvasWidth = 1280, canvasHeight = 800;
using Clock = std::chrono::steady_clock;

int spreadFrame(std::int64_t iteration, int lastFrame) {
    return static_cast<int>((iteration * 7919) % (lastFrame + 1));
}

raster::Canvas& benchCanvas() {
    static raster::Canvas canvas(canvasWidth, canvasHeight);
    if (!draw::paletteExists()) draw::createPalette();
    return canvas;
}

// ---- the three free particles

float fiveWaveTime(int frame) {
    return static_cast<float>(frame) * free::FiveWaveParameters.timeStep.load(std::memory_order_relaxed);
}
float sixteenWaveTime(int frame) {
    return static_cast<float>(frame) * free::SixteenWaveParameters.timeStep.load(std::memory_order_relaxed);
}

template <bool reference>
void BM_TwoWaveCompute(benchmark::State& state) {
    free::TwoWaveRows rows;
    std::int64_t i = 0;
    for (auto _ : state) {
        const float t = free::twoWaveFrameTime(spreadFrame(i++, free::twoWaveLastFrame));
        if constexpr (reference) {
            reference::computeTwoWaveRows(free::TwoWaveParameters, t, rows);
        } else {
            free::computeTwoWaveRows(free::TwoWaveParameters, t, rows);
        }
        benchmark::DoNotOptimize(rows);
    }
}

template <bool reference>
void BM_FiveWaveCompute(benchmark::State& state) {
    free::FiveWaveRows rows;
    const float scale = free::FiveWaveParameters.horizontalScale.load();
    std::int64_t i = 0;
    for (auto _ : state) {
        const float t = fiveWaveTime(spreadFrame(i++, free::sceneLastFrame));
        if constexpr (reference) {
            reference::computeFiveWaveRows(free::FiveWaveParameters, scale, t, rows);
        } else {
            free::computeFiveWaveRows(free::FiveWaveParameters, scale, t, rows);
        }
        benchmark::DoNotOptimize(rows);
    }
}

template <bool reference>
void BM_SixteenWaveCompute(benchmark::State& state) {
    free::SixteenWaveRows rows;
    const float scale = free::SixteenWaveParameters.horizontalScale.load();
    std::int64_t i = 0;
    for (auto _ : state) {
        const float t = sixteenWaveTime(spreadFrame(i++, free::sceneLastFrame));
        if constexpr (reference) {
            reference::computeSixteenWaveRows(free::SixteenWaveParameters, scale, t, rows);
        } else {
            free::computeSixteenWaveRows(free::SixteenWaveParameters, scale, t, rows);
        }
        benchmark::DoNotOptimize(rows);
    }
}

// The rows of 64 consecutive frames from the middle of a scene; each redraw goes from one to the
// next, as the animation does (and once in 64 from the last back to the first); five and sixteen
// waves, as their scenes do, take every other frame's curves backwards where that gives the same
// picture (draw::CurveOrder).
constexpr int drawnFrames = 64;
int drawnFrame(int f, int lastFrame) { return lastFrame / 2 + f; }

template <int curveCount, typename Rows, typename Compute>
void redrawFreeCurves(benchmark::State& state, int (*picture)(raster::Canvas&), const raster::Pen (&pens)[curveCount],
                      int lastFrame, bool everyOtherBackwards, Compute compute) {
    raster::Canvas& dc = benchCanvas();
    draw::beginScene(dc);
    picture(dc);
    draw::prepareOpaqueNumbers(dc);
    static draw::Curve curves[curveCount];
    draw::Curve* order[curveCount];
    for (int c = 0; c < curveCount; ++c) {
        draw::setCurveColumns(curves[c], free::freeFirstColumn, free::freeColumnStep);
        order[c] = &curves[c];
    }
    std::vector<Rows> frames(drawnFrames);
    for (int f = 0; f < drawnFrames; ++f) compute(drawnFrame(f, lastFrame), frames[f]);
    free::setCurveRows(curves, frames[0], curveCount);
    draw::redrawCurves(dc, order, pens, curveCount, false);
    int f = 1;
    for (auto _ : state) {
        free::setCurveRows(curves, frames[f], curveCount);
        draw::redrawCurves(dc, order, pens, curveCount, true, nullptr, nullptr,
                           draw::CurveOrder{.backwards = everyOtherBackwards && f % 2 != 0});
        f = (f + 1) % drawnFrames;
    }
    (void)dc.takeDirtyRect();
}

void BM_TwoWaveDraw(benchmark::State& state) {
    const raster::Pen pens[free::twoWaveCurves] = {draw::Palette.penGreen2, draw::Palette.penGreen2,
                                                   draw::Palette.penRed1, draw::Palette.penBlue1};
    redrawFreeCurves<free::twoWaveCurves, free::TwoWaveRows>(
        state, free::drawTwoWavePicture, pens, free::twoWaveLastFrame, false, [](int frame, free::TwoWaveRows& rows) {
            free::computeTwoWaveRows(free::TwoWaveParameters, free::twoWaveFrameTime(frame), rows);
        });
}

void BM_FiveWaveDraw(benchmark::State& state) {
    benchCanvas();
    const raster::Pen pens[free::fiveWaveCurves] = {
        draw::Palette.penGreen2, draw::Palette.penGreen2, draw::Palette.penGreen2, draw::Palette.penGreen2,
        draw::Palette.penGreen2, draw::Palette.penRed1,   draw::Palette.penBlue1};
    const float scale = free::FiveWaveParameters.horizontalScale.load();
    redrawFreeCurves<free::fiveWaveCurves, free::FiveWaveRows>(
        state,
        [](raster::Canvas& dc) { return free::drawFiveWaveScene(dc, free::FiveWaveParameters.horizontalScale.load()); },
        pens, free::sceneLastFrame, true,
        [scale](int frame, free::FiveWaveRows& rows) {
            free::computeFiveWaveRows(free::FiveWaveParameters, scale, fiveWaveTime(frame), rows);
        });
}

void BM_SixteenWaveDraw(benchmark::State& state) {
    benchCanvas();
    const raster::Pen pens[free::sixteenWaveCurves] = {draw::Palette.penRed1, draw::Palette.penBlue1};
    const float scale = free::SixteenWaveParameters.horizontalScale.load();
    redrawFreeCurves<free::sixteenWaveCurves, free::SixteenWaveRows>(
        state,
        [](raster::Canvas& dc) {
            return free::drawSixteenWaveScene(dc, free::SixteenWaveParameters.horizontalScale.load());
        },
        pens, free::sceneLastFrame, true,
        [scale](int frame, free::SixteenWaveRows& rows) {
            free::computeSixteenWaveRows(free::SixteenWaveParameters, scale, sixteenWaveTime(frame), rows);
        });
}

// ---- the six bound states

using bench::BoundFrameInputs;
using bench::setUpBoundFrames;

template <typename Real, bool reference>
void BM_BoundComputeIn(benchmark::State& state, const bound::BoundVariant& variant) {
    const BoundFrameInputs<Real> in = setUpBoundFrames<Real>(variant);
    bound::BoundWaveRows rows;
    std::int64_t i = 0;
    for (auto _ : state) {
        const Real t = static_cast<Real>(spreadFrame(i++, variant.lastFrameIndex)) * in.timeStep;
        if constexpr (reference) {
            reference::computeBoundWaveRows(in.amplitude, states::EigenBasis, in.phaseRate, t, in.scales, rows);
        } else {
            bound::computeBoundWaveRows(in.amplitude, states::EigenBasis, in.phaseRate, t, in.scales, rows);
        }
        benchmark::DoNotOptimize(rows);
    }
}

template <bool reference>
void BM_BoundCompute(benchmark::State& state, const bound::BoundVariant* variant) {
    if (variant->singlePrecisionTime) {
        BM_BoundComputeIn<float, reference>(state, *variant);
    } else {
        BM_BoundComputeIn<double, reference>(state, *variant);
    }
}

template <typename Real>
void BM_BoundDrawIn(benchmark::State& state, const bound::BoundVariant& variant) {
    raster::Canvas& dc = benchCanvas();
    static bound::BoundCurveSet curves;
    variant.grid->pixelsPerStep = bound::boundPixelsPerStep;
    variant.grid->pmPerPixel = variant.pmPerPixel;
    bound::drawBoundPictureBeforeSetUp(dc, variant, curves);
    bound::setCurveSetColumns(curves, bound::boundPixelsPerStep);
    const BoundFrameInputs<Real> in = setUpBoundFrames<Real>(variant);
    bound::drawBoundPictureAfterSetUp(dc, variant, curves);
    std::vector<bound::BoundWaveRows> frames(drawnFrames);
    for (int f = 0; f < drawnFrames; ++f) {
        const Real t = static_cast<Real>(drawnFrame(f, variant.lastFrameIndex)) * in.timeStep;
        bound::computeBoundWaveRows(in.amplitude, states::EigenBasis, in.phaseRate, t, in.scales, frames[f]);
    }
    draw::Curve* const waveCurves[2] = {&curves.realPart, &curves.density};
    const raster::Pen wavePens[2] = {draw::Palette.penOrange2, draw::Palette.penViolet2};
    const auto setRows = [&](const bound::BoundWaveRows& rows) {
        for (int i = 0; i < states::gridPointCount; ++i) {
            curves.realPart.current[i].y = rows.realPart[i];
            curves.density.current[i].y = rows.density[i];
        }
    };
    setRows(frames[0]);
    draw::redrawCurves(dc, waveCurves, wavePens, 2, false, bound::restorePotentialSegment, &curves);
    int f = 1;
    for (auto _ : state) {
        setRows(frames[f]);
        draw::redrawCurves(dc, waveCurves, wavePens, 2, true, bound::restorePotentialSegment, &curves);
        f = (f + 1) % drawnFrames;
    }
    (void)dc.takeDirtyRect();
}

void BM_BoundDraw(benchmark::State& state, const bound::BoundVariant* variant) {
    if (variant->singlePrecisionTime) {
        BM_BoundDrawIn<float>(state, *variant);
    } else {
        BM_BoundDrawIn<double>(state, *variant);
    }
}

// ---- whole frames, composed of the calls the animation threads make

// The region each frame hands over to be shown, as the window presents it: the mean area in pixels
// of its rectangles ("dirty_px"), and of the one box around them ("box_px").
struct DirtyArea {
    double sum = 0, boxSum = 0;
    long frames = 0;
    void add(const raster::DirtyRegion& region) {
        const platform::Rect r = region.bounds();
        sum += static_cast<double>(region.area());
        boxSum += static_cast<double>(r.right - r.left) * (r.bottom - r.top);
        ++frames;
    }
    void report(benchmark::State& state) const {
        state.counters["dirty_px"] = frames ? sum / static_cast<double>(frames) : 0.0;
        state.counters["box_px"] = frames ? boxSum / static_cast<double>(frames) : 0.0;
    }
};

// The tables one frame's drawing reads (the rasterizers' step offsets and shapes, with their
// filled flags), as the rasterizer reports them entry by entry: the distinct bytes and the
// 64-byte cache lines they lie in ("table_bytes", "table_lines"); and the 64-byte lines of the
// picture that the curves drawn from those tables store to ("picture_lines": the picture's
// own share of the frame's working set, which no table changes).
class TableWorkingSet final : public raster::TableReadRecorder {
public:
    void read(const void* at, std::size_t bytes) override {
        const auto first = reinterpret_cast<std::uintptr_t>(at);
        for (std::uintptr_t b = first; b < first + bytes; ++b) tableBytes_.insert(b);
    }
    void write(const void* at, std::size_t bytes) override {
        const auto first = reinterpret_cast<std::uintptr_t>(at);
        for (std::uintptr_t line = first / 64; line <= (first + bytes - 1) / 64; ++line) pictureLines_.insert(line);
    }
    void report(benchmark::State& state) const {
        std::unordered_set<std::uintptr_t> lines;
        for (const std::uintptr_t b : tableBytes_) lines.insert(b / 64);
        state.counters["table_bytes"] = static_cast<double>(tableBytes_.size());
        state.counters["table_lines"] = static_cast<double>(lines.size());
        state.counters["picture_lines"] = static_cast<double>(pictureLines_.size());
    }

private:
    std::unordered_set<std::uintptr_t> tableBytes_, pictureLines_;
};

// The instruction set of state.range(index): 0 x86-64, 1 AVX2 with FMA, 2 AVX-512; false (the
// benchmark skipped) where the processor does not run it.
bool chooseInstructionSet(benchmark::State& state, simd::InstructionSet& set, int index = 0) {
    set = simd::instructionSets[state.range(index)];
    state.SetLabel(simd::instructionSetName(set));
    if (simd::processorRuns(set)) return true;
    state.SkipWithError("the processor does not run this instruction set");
    return false;
}

// The frame code made to run one instruction set while it lives.
class ForcedInstructionSet {
public:
    explicit ForcedInstructionSet(simd::InstructionSet set) : before_(simd::forceFrameInstructionSet(set)) {}
    ~ForcedInstructionSet() { simd::forceFrameInstructionSet(before_); }
    ForcedInstructionSet(const ForcedInstructionSet&) = delete;
    ForcedInstructionSet& operator=(const ForcedInstructionSet&) = delete;

private:
    simd::InstructionSet before_;
};

// The whole frame of bench/whole_frame, the hand-over's region counted; then, where `tables` is
// given, one more frame's table working set.
void wholeFrames(benchmark::State& state, const char* demo, TableWorkingSet* tables) {
    raster::Canvas& dc = benchCanvas();
    const std::unique_ptr<bench::WholeFrames> frames = bench::startWholeFrames(demo, dc);
    DirtyArea dirty;
    for (auto _ : state) {
        frames->next(dc);
        dirty.add(dc.takeDirtyRegion());
    }
    dirty.report(state);
    if (!tables) return;
    raster::recordTableReads(tables);
    frames->next(dc);
    raster::recordTableReads(nullptr);
    (void)dc.takeDirtyRegion();
    tables->report(state);
}

void BM_Frame(benchmark::State& state, const char* demo) { wholeFrames(state, demo, nullptr); }

// BM_Frame/<demo>/<set>: the whole frame with the frame code on instruction set <set>, and the
// working set of one frame's tables.
void BM_FrameOn(benchmark::State& state, const char* demo) {
    simd::InstructionSet set;
    if (!chooseInstructionSet(state, set)) return;
    const ForcedInstructionSet forced(set);
    TableWorkingSet tables;
    wholeFrames(state, demo, &tables);
}

// ---- pieces a frame draws now and then, and what showing it costs

// The time value: six characters of text on an opaque background, through the toolkit's painter
// (every 5th frame of five and sixteen waves, every 20th of the others).
void BM_TimeLabel(benchmark::State& state) {
    raster::Canvas& dc = benchCanvas();
    draw::beginScene(dc);
    draw::prepareOpaqueNumbers(dc);
    int value = 0;
    for (auto _ : state) draw::drawCanvasInteger(dc, 700, 42, ++value, 6);
    (void)dc.takeDirtyRect();
}

// Showing a frame: the window copies the region a frame drew from the picture into its own
// buffer (what its paint event does) before the window system takes that buffer to the screen.
// A region of width x height pixels; 1920 x 1080 is the whole screen.
void BM_PresentRegion(benchmark::State& state) {
    static QImage picture(1920, 1080, QImage::Format_RGB32);
    static QImage window(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::darkGreen);
    const QRect region(0, 0, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QPainter painter(&window);
    for (auto _ : state) painter.drawImage(region, picture, region);
    state.counters["px"] = static_cast<double>(region.width()) * region.height();
}

// ---- the computation on each instruction set

// BM_FrameComputeOn/<demo>/<set>: the frame code built for instruction set 0 (x86-64), 1 (AVX2)
// or 2 (AVX-512), where the processor runs it. Every set gives the same rows.
void BM_FrameComputeOnFree(benchmark::State& state, const char* name) {
    simd::InstructionSet set;
    if (!chooseInstructionSet(state, set)) return;
    const std::string demo = name;
    std::int64_t i = 0;
    if (demo == "two-waves") {
        free::TwoWaveRows rows;
        for (auto _ : state) {
            free::computeTwoWaveRows(set, free::TwoWaveParameters,
                                     free::twoWaveFrameTime(spreadFrame(i++, free::twoWaveLastFrame)), rows);
            benchmark::DoNotOptimize(rows);
        }
    } else if (demo == "five-waves") {
        static free::FiveWaveRows rows;
        const float scale = free::FiveWaveParameters.horizontalScale.load();
        for (auto _ : state) {
            free::computeFiveWaveRows(set, free::FiveWaveParameters, scale,
                                      fiveWaveTime(spreadFrame(i++, free::sceneLastFrame)), rows);
            benchmark::DoNotOptimize(rows);
        }
    } else {
        free::SixteenWaveRows rows;
        const float scale = free::SixteenWaveParameters.horizontalScale.load();
        for (auto _ : state) {
            free::computeSixteenWaveRows(set, free::SixteenWaveParameters, scale,
                                         sixteenWaveTime(spreadFrame(i++, free::sceneLastFrame)), rows);
            benchmark::DoNotOptimize(rows);
        }
    }
}

template <typename Real>
void boundComputeOn(benchmark::State& state, simd::InstructionSet set, const bound::BoundVariant& variant) {
    const BoundFrameInputs<Real> in = setUpBoundFrames<Real>(variant);
    bound::BoundWaveRows rows;
    std::int64_t i = 0;
    for (auto _ : state) {
        const Real t = static_cast<Real>(spreadFrame(i++, variant.lastFrameIndex)) * in.timeStep;
        bound::computeBoundWaveRows(set, in.amplitude, states::EigenBasis, in.phaseRate, t, in.scales, rows);
        benchmark::DoNotOptimize(rows);
    }
}

void BM_FrameComputeOnBound(benchmark::State& state, const bound::BoundVariant* variant) {
    simd::InstructionSet set;
    if (!chooseInstructionSet(state, set)) return;
    if (variant->singlePrecisionTime) {
        boundComputeOn<float>(state, set, *variant);
    } else {
        boundComputeOn<double>(state, set, *variant);
    }
}

// ---- the computation right after a painter call

// The frame's computation timed alone (0), right after a canvas call that reaches the painter (1),
// and right after the same painter call made directly on an image (2), which leaves the upper
// halves of the vector registers in use as the canvas no longer does. 0 and 1 should agree; 2
// shows the penalty the canvas avoids. The computation is the one built for plain x86-64, as all
// our other code is (the rasterizer, the redraw): code built for AVX does not pay the penalty.
template <typename Compute>
void computeAfterPainter(benchmark::State& state, Compute compute) {
    raster::Canvas& dc = benchCanvas();
    static QImage image(canvasWidth, canvasHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    const platform::Rect box{600, 30, 700, 50};
    const raster::Brush brush = draw::Palette.brushBlack;
    const long before = state.range(0);
    std::int64_t i = 0;
    for (auto _ : state) {
        if (before == 1) dc.fillRect(box, brush);
        if (before == 2) painter.fillRect(QRect(box.left, box.top, 100, 20), Qt::black);
        const Clock::time_point start = Clock::now();
        compute(i++);
        const std::chrono::duration<double> span = Clock::now() - start;
        state.SetIterationTime(span.count());
    }
    (void)dc.takeDirtyRect();
}

void BM_FrameComputeAfterPainterFree(benchmark::State& state, const char* name) {
    const std::string demo = name;
    if (demo == "two-waves") {
        free::TwoWaveRows rows;
        computeAfterPainter(state, [&](std::int64_t i) {
            free::computeTwoWaveRows(simd::InstructionSet::baseline, free::TwoWaveParameters,
                                     free::twoWaveFrameTime(spreadFrame(i, free::twoWaveLastFrame)), rows);
            benchmark::DoNotOptimize(rows);
        });
    } else if (demo == "five-waves") {
        static free::FiveWaveRows rows;
        const float scale = free::FiveWaveParameters.horizontalScale.load();
        computeAfterPainter(state, [&](std::int64_t i) {
            free::computeFiveWaveRows(simd::InstructionSet::baseline, free::FiveWaveParameters, scale,
                                      fiveWaveTime(spreadFrame(i, free::sceneLastFrame)), rows);
            benchmark::DoNotOptimize(rows);
        });
    } else {
        free::SixteenWaveRows rows;
        const float scale = free::SixteenWaveParameters.horizontalScale.load();
        computeAfterPainter(state, [&](std::int64_t i) {
            free::computeSixteenWaveRows(simd::InstructionSet::baseline, free::SixteenWaveParameters, scale,
                                         sixteenWaveTime(spreadFrame(i, free::sceneLastFrame)), rows);
            benchmark::DoNotOptimize(rows);
        });
    }
}

template <typename Real>
void boundComputeAfterPainter(benchmark::State& state, const bound::BoundVariant& variant) {
    const BoundFrameInputs<Real> in = setUpBoundFrames<Real>(variant);
    bound::BoundWaveRows rows;
    computeAfterPainter(state, [&](std::int64_t i) {
        const Real t = static_cast<Real>(spreadFrame(i, variant.lastFrameIndex)) * in.timeStep;
        bound::computeBoundWaveRows(simd::InstructionSet::baseline, in.amplitude, states::EigenBasis, in.phaseRate, t,
                                    in.scales, rows);
        benchmark::DoNotOptimize(rows);
    });
}

void BM_FrameComputeAfterPainterBound(benchmark::State& state, const bound::BoundVariant* variant) {
    if (variant->singlePrecisionTime) {
        boundComputeAfterPainter<float>(state, *variant);
    } else {
        boundComputeAfterPainter<double>(state, *variant);
    }
}

// ---- whole frames on the animation thread itself

struct FrameClock {
    int lastFrame = 0;
    Clock::time_point first, second, last;
};

// Frames 0..framesPerRun-1 of one run; the time from frame 1 to the last frame handed over, per
// frame, is the iteration's time (frame 1 of a waiting Demonstration follows START).
constexpr int framesPerRun = 200;

void BM_FrameOnThread(benchmark::State& state, const char* name) {
    const run::Demonstration* demo = app::findDemonstrationByName(name);
    raster::Canvas canvas(canvasWidth, canvasHeight);
    for (auto _ : state) {
        FrameClock clock;
        app::HeadlessRun run;
        run.stopAfterFrame = framesPerRun - 1;
        run.context = &clock;
        run.onFrame = [](int frame, raster::Canvas&, run::DialogModel&, void* context) {
            auto& c = *static_cast<FrameClock*>(context);
            const Clock::time_point now = Clock::now();
            if (frame == 1) c.second = now;
            c.last = now;
            c.lastFrame = frame;
        };
        (void)app::runHeadless(*demo, canvas, run);
        const std::chrono::duration<double> span = clock.last - clock.second;
        state.SetIterationTime(span.count() / (clock.lastFrame - 1));
    }
}

void BM_FirstFrame(benchmark::State& state, const char* name) {
    const run::Demonstration* demo = app::findDemonstrationByName(name);
    raster::Canvas canvas(canvasWidth, canvasHeight);
    for (auto _ : state) {
        FrameClock clock;
        app::HeadlessRun run;
        run.stopAfterFrame = 0;
        run.context = &clock;
        run.onFrame = [](int, raster::Canvas&, run::DialogModel&, void* context) {
            static_cast<FrameClock*>(context)->first = Clock::now();
        };
        const Clock::time_point start = Clock::now();
        (void)app::runHeadless(*demo, canvas, run);
        const std::chrono::duration<double> span = clock.first - start;
        state.SetIterationTime(span.count());
    }
}

// ---- a whole frame at a layout scale (eighths of a device pixel per layout pixel)

// Counters: besides BM_Frame's, the different steps of the curves the frames met at the scale
// (step_count), the different footprints among them (footprints: steps with the same stores share
// them) and the bytes of those stores in the picture's step table (step_KiB), counted by
// the table itself: the working set the frames draw from.
void BM_FrameAtScale(benchmark::State& state, const char* demo) {
    raster::Canvas& dc = benchCanvas();
    dc.resizeScaled(canvasWidth, canvasHeight, static_cast<int>(state.range(0)), 1.0);
    BM_Frame(state, demo);
    const raster::Canvas::ScaledStepUse use = dc.scaledStepUse();
    state.counters["step_count"] = use.steps;
    state.counters["footprints"] = use.footprints;
    state.counters["step_KiB"] = static_cast<double>(use.bytes) / 1024.0;
    dc.resizeScaled(canvasWidth, canvasHeight, 8, 1.0);
}

// The first frame after a change of scale to `eighths`: the picture cleared at the new scale,
// drawn again, and its first frame, with the step tables that every picture shares empty (as
// when the program meets the scale for the first time) and the canvas's own step offsets for
// another scale. Each run starts on a new canvas drawn at the eighth below, so that the larger
// picture needs new memory too.
void BM_FirstFrameAtScale(benchmark::State& state, const char* demo) {
    benchCanvas();
    const int eighths = static_cast<int>(state.range(0));
    for (auto _ : state) {
        raster::Canvas dc(canvasWidth, canvasHeight);
        dc.resizeScaled(canvasWidth, canvasHeight, eighths - 1, 1.0);
        bench::startWholeFrames(demo, dc)->next(dc);
        (void)dc.takeDirtyRegion();
        raster::forgetScaledStepTables();
        const Clock::time_point start = Clock::now();
        dc.resizeScaled(canvasWidth, canvasHeight, eighths, 1.0);
        bench::startWholeFrames(demo, dc)->next(dc);
        const std::chrono::duration<double> span = Clock::now() - start;
        state.SetIterationTime(span.count());
    }
}

// ---- registration, in the render tool's names

const bool registered = [] {
    using Fn = void (*)(benchmark::State&);
    const struct {
        const char* name;
        Fn compute, reference, draw;
    } freeDemos[] = {
        {"two-waves", BM_TwoWaveCompute<false>, BM_TwoWaveCompute<true>, BM_TwoWaveDraw},
        {"five-waves", BM_FiveWaveCompute<false>, BM_FiveWaveCompute<true>, BM_FiveWaveDraw},
        {"sixteen-waves", BM_SixteenWaveCompute<false>, BM_SixteenWaveCompute<true>, BM_SixteenWaveDraw},
    };
    const struct {
        const char* name;
        const bound::BoundVariant* variant;
    } boundDemos[] = {
        {"harmonic", &bound::harmonicVariant},    {"morse", &bound::morseVariant},
        {"morse2", &bound::morse2Variant},        {"box", &bound::boxVariant},
        {"double-box", &bound::doubleBoxVariant}, {"thin-wall-box", &bound::thinWallBoxVariant},
    };
    const auto named = [](const char* kind, const char* demo) { return std::string(kind) + "/" + demo; };
    // A benchmark run with the frame code on the instruction set of its argument.
    const auto onSet = [](auto body) {
        return [body](benchmark::State& state) {
            simd::InstructionSet set;
            if (!chooseInstructionSet(state, set)) return;
            const ForcedInstructionSet forced(set);
            body(state);
        };
    };
    for (const auto& d : freeDemos) {
        benchmark::RegisterBenchmark(named("BM_FrameCompute", d.name).c_str(), d.compute)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(named("BM_FrameComputeReference", d.name).c_str(), d.reference)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(named("BM_FrameDraw", d.name).c_str(), onSet(d.draw))
            ->DenseRange(0, 2)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(named("BM_Frame", d.name).c_str(), BM_FrameOn, d.name)
            ->DenseRange(0, 2)
            ->Unit(benchmark::kMicrosecond);
    }
    for (const auto& d : boundDemos) {
        benchmark::RegisterBenchmark(named("BM_FrameCompute", d.name).c_str(), BM_BoundCompute<false>, d.variant)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(named("BM_FrameComputeReference", d.name).c_str(), BM_BoundCompute<true>,
                                     d.variant)
            ->Unit(benchmark::kMicrosecond);
        const bound::BoundVariant* variant = d.variant;
        benchmark::RegisterBenchmark(named("BM_FrameDraw", d.name).c_str(),
                                     onSet([variant](benchmark::State& state) { BM_BoundDraw(state, variant); }))
            ->DenseRange(0, 2)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(named("BM_Frame", d.name).c_str(), BM_FrameOn, d.name)
            ->DenseRange(0, 2)
            ->Unit(benchmark::kMicrosecond);
    }
    for (const auto& d : freeDemos) {
        benchmark::RegisterBenchmark(named("BM_FrameComputeOn", d.name).c_str(), BM_FrameComputeOnFree, d.name)
            ->DenseRange(0, 2)
            ->Unit(benchmark::kMicrosecond);
    }
    for (const auto& d : boundDemos) {
        benchmark::RegisterBenchmark(named("BM_FrameComputeOn", d.name).c_str(), BM_FrameComputeOnBound, d.variant)
            ->DenseRange(0, 2)
            ->Unit(benchmark::kMicrosecond);
    }
    for (const auto& d : freeDemos) {
        benchmark::RegisterBenchmark(named("BM_FrameComputeAfterPainter", d.name).c_str(),
                                     BM_FrameComputeAfterPainterFree, d.name)
            ->DenseRange(0, 2)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    for (const auto& d : boundDemos) {
        benchmark::RegisterBenchmark(named("BM_FrameComputeAfterPainter", d.name).c_str(),
                                     BM_FrameComputeAfterPainterBound, d.variant)
            ->DenseRange(0, 2)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    for (const auto& info : resources::demonstrationCatalog) {
        const char* name = info.renderName;
        benchmark::RegisterBenchmark(named("BM_FrameOnThread", name).c_str(), BM_FrameOnThread, name)
            ->UseManualTime()
            ->Iterations(20)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(named("BM_FirstFrame", name).c_str(), BM_FirstFrame, name)
            ->UseManualTime()
            ->Iterations(20)
            ->Unit(benchmark::kMicrosecond);
    }
    // Scale 1 (8 eighths), every eighth up to 2, and 0.75 and 3 beside them.
    for (const auto& info : resources::demonstrationCatalog) {
        benchmark::RegisterBenchmark(named("BM_FrameAtScale", info.renderName).c_str(), BM_FrameAtScale,
                                     info.renderName)
            ->DenseRange(8, 16)
            ->Arg(6)
            ->Arg(24)
            ->Unit(benchmark::kMicrosecond);
    }
    for (const auto& info : resources::demonstrationCatalog) {
        benchmark::RegisterBenchmark(named("BM_FirstFrameAtScale", info.renderName).c_str(), BM_FirstFrameAtScale,
                                     info.renderName)
            ->Arg(8)
            ->Arg(9)
            ->Arg(10)
            ->Arg(12)
            ->Arg(15)
            ->Arg(16)
            ->Arg(24)
            ->UseManualTime()
            ->Iterations(10)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("BM_TimeLabel", BM_TimeLabel)->Unit(benchmark::kMicrosecond);
    // The regions of a bound-state frame, of five waves, and the whole screen.
    benchmark::RegisterBenchmark("BM_PresentRegion", BM_PresentRegion)
        ->Args({610, 260})
        ->Args({610, 560})
        ->Args({1920, 1080})
        ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
