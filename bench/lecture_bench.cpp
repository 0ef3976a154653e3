// What the key X adds to a frame: the expectation values from the frame's psi on the grid (bound
// states) or from the amplitudes (free particles), and the whole frame with them shown: the
// numbers' labels and, for bound states, <x> and its spread under the density.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bound/bound_expectations.h"
#include "bound/bound_numbers.h"
#include "bound/bound_plot_rows.h"
#include "bound/bound_run_parameters.h"
#include "bound/bound_variants.h"
#include "draw/lecture_marks.h"
#include "draw/palette.h"
#include "free/five_wave_parameters.h"
#include "free/free_expectations.h"
#include "free/sixteen_wave_parameters.h"
#include "free/two_wave_parameters.h"
#include "raster/canvas.h"
#include "whole_frame.h"

namespace mv {
namespace {

constexpr int canvasWidth = 1280, canvasHeight = 800;

raster::Canvas& lectureCanvas() {
    static raster::Canvas canvas(canvasWidth, canvasHeight);
    if (!draw::paletteExists()) draw::createPalette();
    return canvas;
}

struct BoundDemo {
    const char* name;
    const bound::BoundVariant* variant;
};
const BoundDemo boundDemos[] = {
    {"harmonic", &bound::harmonicVariant},    {"morse", &bound::morseVariant},
    {"morse2", &bound::morse2Variant},        {"box", &bound::boxVariant},
    {"double-box", &bound::doubleBoxVariant}, {"thin-wall-box", &bound::thinWallBoxVariant},
};

void setUp(const bound::BoundVariant& variant) {
    variant.grid->pixelsPerStep = bound::boundPixelsPerStep;
    variant.grid->pmPerPixel = variant.pmPerPixel;
    variant.setUp();
}

// BM_Expectations/<bound demo>: one frame's <x>, <p>, spreads and <E>, at times spread over a cycle.
void BM_BoundExpectations(benchmark::State& state, const bound::BoundVariant* variant) {
    setUp(*variant);
    float amplitude[states::stateCount];
    for (int n = 0; n < states::stateCount; ++n)
        amplitude[n] = bound::loadParameter(bound::BoundRunParameters.amplitude[n]);
    double rate[states::stateCount];
    bound::boundPhaseRates(states::EigenBasis, rate);
    double t = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bound::boundExpectations(amplitude, states::EigenBasis, rate, t, *variant->grid));
        t += 0.37;
    }
}

// BM_Expectations/<free demo>: from the amplitudes alone.
template <typename Record, free::FreeExpectations (*compute)(const Record&)>
void BM_FreeExpectations(benchmark::State& state, Record* parameters) {
    for (auto _ : state) benchmark::DoNotOptimize(compute(*parameters));
}

// BM_FrameWithExpectations/<bound demo>: the whole frame of BM_Frame, then what X draws after it:
// the numbers (set on every fourth frame, as the running animation does) and the mark, erased
// and drawn again.
void BM_FrameWithExpectations(benchmark::State& state, const BoundDemo* demo) {
    raster::Canvas& dc = lectureCanvas();
    const std::unique_ptr<bench::WholeFrames> frames = bench::startWholeFrames(demo->name, dc);
    float amplitude[states::stateCount];
    for (int n = 0; n < states::stateCount; ++n)
        amplitude[n] = bound::loadParameter(bound::BoundRunParameters.amplitude[n]);
    double rate[states::stateCount];
    bound::boundPhaseRates(states::EigenBasis, rate);
    draw::CanvasLabel labels[bound::expectationLineCount];
    for (int k = 0; k < bound::expectationLineCount; ++k) {
        labels[k].x = bound::expectationLabelX;
        labels[k].y = bound::expectationFirstY + k * bound::expectationLineStep;
        labels[k].small = true;
    }
    draw::SpreadMark mark;
    double t = 0.0;
    int frame = 0;
    for (auto _ : state) {
        draw::eraseSpreadMark(dc, mark);
        frames->next(dc);
        const bound::BoundExpectations e =
            bound::boundExpectations(amplitude, states::EigenBasis, rate, t, *demo->variant->grid);
        // The running animation sets the numbers' text on every fourth frame.
        if (frame++ % 4 == 0) {
            char lines[bound::expectationLineCount][48];
            bound::formatBoundExpectations(e, lines);
            for (int k = 0; k < bound::expectationLineCount; ++k) draw::updateLabel(dc, labels[k], lines[k]);
        }
        draw::drawSpreadMark(dc, mark, bound::boundColumnOfPosition(*demo->variant, e.meanX - e.deltaX),
                             bound::boundColumnOfPosition(*demo->variant, e.meanX),
                             bound::boundColumnOfPosition(*demo->variant, e.meanX + e.deltaX), bound::densityZeroLineY);
        (void)dc.takeDirtyRegion();
        t += 0.1;
    }
}

const bool registered = [] {
    for (const BoundDemo& d : boundDemos) {
        benchmark::RegisterBenchmark((std::string("BM_Expectations/") + d.name).c_str(), BM_BoundExpectations,
                                     d.variant)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("BM_FrameWithExpectations/") + d.name).c_str(),
                                     BM_FrameWithExpectations, &d)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("BM_Expectations/two-waves",
                                 BM_FreeExpectations<free::TwoWaveParametersRecord, free::twoWaveExpectations>,
                                 &free::TwoWaveParameters)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_Expectations/five-waves",
                                 BM_FreeExpectations<free::FiveWaveParametersRecord, free::fiveWaveExpectations>,
                                 &free::FiveWaveParameters)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_Expectations/sixteen-waves",
                                 BM_FreeExpectations<free::SixteenWaveParametersRecord, free::sixteenWaveExpectations>,
                                 &free::SixteenWaveParameters)
        ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
}  // namespace mv
