// The set-up of each grid Demonstration: its potential and the 20-pair DSTEVX solve, run once
// per drawing cycle before the animation starts.
#include <benchmark/benchmark.h>

#include "states/eigen_basis.h"
#include "states/potential_shapes.h"

namespace {

void BM_Solve(benchmark::State& state, void (*setUp)()) {
    for (auto _ : state) {
        setUp();
        benchmark::DoNotOptimize(mv::states::EigenBasis.energy[0]);
        benchmark::ClobberMemory();
    }
}

const bool registered = [] {
    const struct {
        const char* name;
        void (*setUp)();
    } demos[] = {
        {"BM_Solve/box", mv::states::setUpBox},
        {"BM_Solve/double-box", mv::states::setUpDoubleBox},
        {"BM_Solve/thin-wall-box", mv::states::setUpThinWallBox},
        {"BM_Solve/morse", mv::states::setUpMorse},
        {"BM_Solve/morse2", mv::states::setUpMorse2},
    };
    for (const auto& demo : demos)
        benchmark::RegisterBenchmark(demo.name, BM_Solve, demo.setUp)->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
