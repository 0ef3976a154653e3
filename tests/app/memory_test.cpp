// Many runs leave the heap where it was: once every Demonstration has run (and the toolkit has
// built the fonts and caches it keeps), 200 further runs with scroll-bar settings, START and STOP
// allocate nothing that stays. Leaks at exit are the leak sanitizer's part in the sanitizer build.
#include <gtest/gtest.h>

#include <malloc.h>

#include <cstddef>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers' allocators replace malloc; their own count of what is held, from their runtime.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "app/demonstration_table.h"
#include "app/headless_runner.h"
#include "draw/palette.h"
#include "run/run_flags.h"
#include "support/test_demonstration.h"
#include "test_environment.h"

namespace mv {
namespace {

// Bytes handed out by the allocator and not yet freed.
long long heapInUse() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks) + static_cast<long long>(info.hblkhd);
#endif
}

// One short run: a few bars set as a user would drag them, START or not, STOP after some frames.
void shortRun(const run::Demonstration& demo, raster::Canvas& canvas, std::mt19937& random) {
    app::HeadlessRun run;
    run.startAfterFirstFrame = std::uniform_int_distribution<int>(0, 3)(random) != 0;
    // Without START a waiting thread stays at its first frame until STOP.
    const bool frameZeroOnly = demo.entry.waitsForStart && !run.startAfterFirstFrame;
    run.stopAfterFrame = frameZeroOnly ? 0 : std::uniform_int_distribution<int>(0, 12)(random);
    for (int k = std::uniform_int_distribution<int>(0, 3)(random); k > 0 && !demo.fields.empty(); --k) {
        const run::ParameterField& field =
            demo.fields[std::uniform_int_distribution<int>(0, static_cast<int>(demo.fields.size()) - 1)(random)];
        const float v = std::uniform_real_distribution<float>(field.minimum, field.maximum)(random);
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", static_cast<double>(v));
        run.settings.emplace_back(field.name, text);
    }
    const app::HeadlessResult result = app::runHeadless(demo, canvas, run);
    ASSERT_TRUE(result.ok) << demo.renderName << ": " << result.error;
}

TEST(Memory, TwoHundredRunsAfterWarmUpLeaveTheHeapWhereItWas) {
    const std::vector<const run::Demonstration*> demos = test::programDemonstrations();
    ASSERT_FALSE(demos.empty());
    if (!draw::paletteExists()) draw::createPalette();
    raster::Canvas canvas(1024, 768);
    const unsigned seed = static_cast<unsigned>(test::environmentNumber("MAROVELIN_MEMORY_SEED", 5));
    const int runs = static_cast<int>(test::environmentNumber("MAROVELIN_MEMORY_RUNS", 200));
    // The same runs, with the same settings and the same number of frames each time.
    const auto script = [&] {
        std::mt19937 random(seed);
        for (int k = 0; k < runs && !::testing::Test::HasFatalFailure(); ++k) {
            shortRun(*demos[static_cast<std::size_t>(k) % demos.size()], canvas, random);
        }
    };

    // Warm-up: the same runs once. The toolkit's painter keeps the buffers it has grown for the
    // largest curves it has drawn and its caches of the glyphs it has shown; a first pass takes
    // them to what these runs need, so that only what a run fails to give back can show later.
    script();
    const long long before = heapInUse();
    script();
    const long long after = heapInUse();
    std::printf("heap in use after the warm-up %lld bytes, after %d further runs %lld bytes (%+lld)\n", before, runs,
                after, after - before);
    RecordProperty("heapGrowth", std::to_string(after - before));
    // Nothing a run allocates may stay: not even one byte per run.
    EXPECT_LT(after - before, runs) << "the heap grew over the runs";
    EXPECT_FALSE(run::RunFlags.runThread.joinable());
}

}  // namespace
}  // namespace mv
