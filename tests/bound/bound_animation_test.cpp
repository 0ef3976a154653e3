// The bound-state animation thread through the headless runner (the real launcher, thread and
// panel procedure), on test variants whose set-up writes a small fixture basis.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "app/headless_runner.h"
#include "bound/bound_animation.h"
#include "bound/bound_panel.h"
#include "bound/bound_panel_configs.h"
#include "bound/bound_parameter_fields.h"
#include "bound/bound_run_parameters.h"
#include "draw/palette.h"
#include "draw/text_output.h"
#include "resources/dialog_ids.h"
#include "run/run_flags.h"
#include "states/eigen_basis.h"

namespace mv {
namespace {

constexpr platform::Rgb orange = platform::rgb(255, 160, 80);
constexpr platform::Rgb violet = platform::rgb(170, 15, 255);
constexpr platform::Rgb green = platform::rgb(15, 255, 15);

std::atomic<int> setUpCalls{0};
states::SpatialGrid testGrid{0, 90, 0.0f};

// The potential lies on row 200 (459 pixels above the frame's bottom row at 780 pixels per eV);
// state 0 is -1/8 everywhere, so with amplitude 1 the real part at t = 0 lies on row 200 too.
void fixtureSetUp() {
    setUpCalls.fetch_add(1);
    states::EigenBasis = states::EigenBasisRecord{};
    for (int i = 0; i < states::gridPointCount; ++i) {
        states::EigenBasis.potential[i] = 459.0f / 780.0f;
        states::EigenBasis.eigenfunction[0][i] = -0.125f;
        states::EigenBasis.eigenfunction[1][i] = 0.1f;
    }
    for (int n = 0; n < states::stateCount; ++n) states::EigenBasis.energy[n] = 0.05f * static_cast<float>(n + 1);
}

bound::BoundVariant makeVariant(bool waitsForStart, bool singlePrecision, int lastFrameIndex) {
    return bound::BoundVariant{fixtureSetUp,
                               &testGrid,
                               waitsForStart,
                               0.3f,
                               90,
                               5,
                               780.0f,
                               2,
                               650,
                               nullptr,
                               true,
                               2400.0f,
                               300,
                               bound::StateCurvePens::turquoise,
                               false,
                               1600.0f,
                               160.0f,
                               lastFrameIndex,
                               singlePrecision};
}

const bound::BoundVariant waitingVariant = makeVariant(true, false, 80000);
const bound::BoundVariant shortCycleVariant = makeVariant(true, false, 3);
const bound::BoundVariant singleTimeVariant = makeVariant(false, true, 20000);

unsigned waitingThread(void*) { return bound::runBoundAnimation(waitingVariant); }
unsigned shortCycleThread(void*) { return bound::runBoundAnimation(shortCycleVariant); }
unsigned singleTimeThread(void*) { return bound::runBoundAnimation(singleTimeVariant); }

const run::Demonstration waitingDemo = {
    .renderName = "test-bound-waiting",
    .menuText = "",
    .command = 0,
    .dialogId = resources::boxDialogId,
    .entry = {.routine = waitingThread, .waitsForStart = true},
    .panel = bound::boxPanel,
    .fields = bound::boundParameterFields,
};
const run::Demonstration shortCycleDemo = {
    .renderName = "test-bound-short",
    .menuText = "",
    .command = 0,
    .dialogId = resources::boxDialogId,
    .entry = {.routine = shortCycleThread, .waitsForStart = true},
    .panel = bound::boxPanel,
    .fields = bound::boundParameterFields,
};
const run::Demonstration singleTimeDemo = {
    .renderName = "test-bound-single",
    .menuText = "",
    .command = 0,
    .dialogId = resources::harmonicDialogId,
    .entry = {.routine = singleTimeThread, .waitsForStart = false},
    .panel = bound::harmonicPanel,
    .fields = bound::boundParameterFields,
};

std::vector<std::pair<std::string, std::string>> allAmplitudes(const char* value) {
    std::vector<std::pair<std::string, std::string>> settings;
    settings.reserve(states::stateCount);
    for (int n = 0; n < states::stateCount; ++n) settings.emplace_back("amplitude[" + std::to_string(n) + "]", value);
    return settings;
}

// Pixels between "Time =" and "fs" that are not black: the time value, once drawn.
int timeValuePixels(raster::Canvas& canvas) {
    const int w = draw::captionWidth(canvas, "Time =");
    int count = 0;
    for (int y = 35; y < 59; ++y) {
        for (int x = w + 691; x < w + 756; ++x) count += canvas.pixel(x, y) != platform::rgb(0, 0, 0);
    }
    return count;
}

struct FrameLog {
    int timePixels[16] = {};
    int setUpCallsAt[16] = {};
    bool markerCleared[16] = {};
    bool wavesOnBaselines[16] = {};
};

bool wavesOnBaselines(raster::Canvas& canvas) {
    for (int x = 52; x <= 650; x += 7) {
        if (canvas.pixel(x, 180) != orange || canvas.pixel(x, 130) != violet) return false;
    }
    return true;
}

void logFrame(int frame, raster::Canvas& canvas, run::DialogModel&, void* context) {
    auto& log = *static_cast<FrameLog*>(context);
    if (frame >= 16) return;
    log.timePixels[frame] = timeValuePixels(canvas);
    log.setUpCallsAt[frame] = setUpCalls.load();
    log.markerCleared[frame] = canvas.pixel(20, 400) == platform::rgb(0, 0, 0);
    log.wavesOnBaselines[frame] = wavesOnBaselines(canvas);
    // A mark outside the picture: only clearing the canvas removes it.
    canvas.fillRect(platform::Rect{20, 400, 21, 401}, draw::Palette.brushLightGrey);
}

class BoundAnimation : public ::testing::Test {
protected:
    void SetUp() override { setUpCalls = 0; }
    void TearDown() override {
        EXPECT_FALSE(run::isSet(run::RunFlags.stopRequested));
        EXPECT_EQ(run::RunFlags.startEvent.load(), nullptr);
        EXPECT_FALSE(run::RunFlags.runThread.joinable());
    }
    raster::Canvas canvas{1000, 760};
};

TEST_F(BoundAnimation, WithAllAmplitudesZeroBothWaveCurvesLieOnTheirBaselines) {
    for (const run::Demonstration* demo : {&waitingDemo, &singleTimeDemo}) {
        SCOPED_TRACE(demo->renderName);
        FrameLog log;
        app::HeadlessRun run;
        run.stopAfterFrame = 4;
        run.settings = allAmplitudes("0");
        run.onFrame = logFrame;
        run.context = &log;
        const app::HeadlessResult result = app::runHeadless(*demo, canvas, run);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(result.framesShown, 5);
        for (int frame = 0; frame < 5; ++frame) EXPECT_TRUE(log.wavesOnBaselines[frame]) << frame;
        EXPECT_EQ(testGrid.pixelsPerStep, 2);
        EXPECT_EQ(testGrid.pmPerPixel, 0.3f);
    }
}

TEST_F(BoundAnimation, TimeValueIsFirstDrawnWhenTheTimeReachesHalfAFemtosecond) {
    // 0.25 fs per frame is exact in binary: frame 2 is at t = 0.5 exactly, which rounds up to 1.
    for (const run::Demonstration* demo : {&waitingDemo, &singleTimeDemo}) {
        SCOPED_TRACE(demo->renderName);
        FrameLog log;
        app::HeadlessRun run;
        run.stopAfterFrame = 3;
        run.settings = {{"timeStep", "0.25"}};
        run.onFrame = logFrame;
        run.context = &log;
        ASSERT_TRUE(app::runHeadless(*demo, canvas, run).ok);
        EXPECT_EQ(log.timePixels[0], 0);
        EXPECT_EQ(log.timePixels[1], 0);
        EXPECT_GT(log.timePixels[2], 0);
    }
}

TEST_F(BoundAnimation, AfterTheLastFrameOfACycleThePictureIsRebuiltAndTheTimeRestartsWithoutAWait) {
    FrameLog log;
    app::HeadlessRun run;
    run.stopAfterFrame = 7;  // frames 0..3 are the first cycle, 4..7 the second
    run.settings = {{"timeStep", "0.25"}};
    run.onFrame = logFrame;
    run.context = &log;
    const app::HeadlessResult result = app::runHeadless(shortCycleDemo, canvas, run);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.framesShown, 8);  // START was given once, after frame 0, and sufficed
    for (int frame = 0; frame < 4; ++frame) EXPECT_EQ(log.setUpCallsAt[frame], 1) << frame;
    for (int frame = 4; frame < 8; ++frame) EXPECT_EQ(log.setUpCallsAt[frame], 2) << frame;
    EXPECT_FALSE(log.markerCleared[3]);
    EXPECT_TRUE(log.markerCleared[4]);  // the canvas was cleared for the new cycle
    EXPECT_GT(log.timePixels[3], 0);
    // t = 0 again: the step read in the cycle's last frame is discarded.
    EXPECT_EQ(log.timePixels[4], 0);
    EXPECT_EQ(log.timePixels[5], 0);
    EXPECT_GT(log.timePixels[6], 0);
}

TEST_F(BoundAnimation, StopBeforeStartEndsTheThreadWithoutAnotherFrame) {
    app::HeadlessRun run;
    run.startAfterFirstFrame = false;
    run.stopAfterFrame = 0;
    const app::HeadlessResult result = app::runHeadless(waitingDemo, canvas, run);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.framesShown, 1);
    EXPECT_FALSE(result.threadEndedItself);
    // TearDown: the event is closed and stopRequested is false again.
}

TEST_F(BoundAnimation, WithoutStartTheHarmonicKindRunsOnFromFrameZero) {
    app::HeadlessRun run;
    run.startAfterFirstFrame = false;
    run.stopAfterFrame = 5;
    const app::HeadlessResult result = app::runHeadless(singleTimeDemo, canvas, run);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.framesShown, 6);
}

struct RestoreLog {
    bool potentialShown[2][states::gridPointCount] = {};
};

void amplitudeOffAfterFrameZero(int frame, raster::Canvas& canvas, run::DialogModel& panel, void* context) {
    auto& log = *static_cast<RestoreLog*>(context);
    if (frame < 2) {
        for (int i = 0; i < states::gridPointCount - 1; ++i)
            log.potentialShown[frame][i] = canvas.pixel(52 + 2 * i + 1, 200) == green;
    }
    // After START, so that it is not a change made while waiting (which would draw frame 0 again
    // on a clean picture); frame 1 is drawn only once the panel has taken it.
    if (frame == 0) {
        panel.post(platform::commandMessage(platform::commandCancel));
        panel.post(platform::scrollMessage(platform::MessageKind::hScroll, bound::amplitudeBarIds[0],
                                           platform::scrollThumbPosition, 1));
        while (panel.scrollPos(bound::amplitudeBarIds[0]) != 1)
            std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
}

TEST_F(BoundAnimation, ErasingTheOldWaveRestoresOnlyTheFivePotentialSegmentsNearTheEnds) {
    RestoreLog log;
    app::HeadlessRun run;
    run.stopAfterFrame = 1;
    run.settings = allAmplitudes("0");
    run.settings.emplace_back("amplitude[0]", "1");
    run.onFrame = amplitudeOffAfterFrameZero;
    run.context = &log;
    ASSERT_TRUE(app::runHeadless(waitingDemo, canvas, run).ok);

    // Frame 0: the real part lies on row 200, over the potential.
    for (int i = 0; i < states::gridPointCount - 1; ++i) EXPECT_FALSE(log.potentialShown[0][i]) << i;
    // Frame 1: the wave has moved to row 180; where it was erased, the potential is back only in
    // the segments that start at points 8, 16, 24, 272 and 280.
    // Sampled between the points of a segment, away from the round pen ends at its joints.
    for (int i = 0; i < states::gridPointCount - 1; ++i) {
        if (i % 8 == 0 || i % 8 == 7) continue;
        const int s = i / 8 * 8;
        const bool restored = s == 8 || s == 16 || s == 24 || s == 272 || s == 280;
        EXPECT_EQ(log.potentialShown[1][i], restored) << "point " << i;
    }
    EXPECT_EQ(canvas.pixel(301, 180), orange);
}

}  // namespace
}  // namespace mv
