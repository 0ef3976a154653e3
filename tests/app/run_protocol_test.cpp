// The run protocol through the test Demonstrations on the headless runner: STOP and START from
// the panel's side at the moments a user can give them.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "app/demonstration_table.h"
#include "app/headless_runner.h"
#include "draw/palette.h"
#include "platform/backend.h"
#include "raster/display.h"
#include "run/dialog_model.h"
#include "run/run_flags.h"
#include "run/run_protocol.h"
#include "support/test_demonstration.h"

namespace mv {
namespace {

using test::TestParameters;

class RunProtocol : public ::testing::Test {
protected:
    void SetUp() override {
        if (!draw::paletteExists()) draw::createPalette();
        raster::setMainWindowCanvas(&canvas);
        TestParameters.frameLimit = -1;
        TestParameters.framesDrawn = 0;
        threadsBefore = run::animationThreadCounts();
    }
    // After every run: the flags are idle, the event is closed, a thread ran and none is left.
    void TearDown() override {
        EXPECT_FALSE(run::isSet(run::RunFlags.stopRequested));
        EXPECT_EQ(run::RunFlags.startEvent.load(), nullptr);
        EXPECT_FALSE(run::RunFlags.runThread.joinable());
        const run::AnimationThreadCounts threads = run::animationThreadCounts();
        EXPECT_GT(threads.started, threadsBefore.started);
        EXPECT_EQ(threads.started, threads.ended);
    }
    raster::Canvas canvas{640, 400};
    run::AnimationThreadCounts threadsBefore{};
};

// The program's own backends hold no thread at a gate: the run itself keeps the thread from
// drawing until the panel has opened, since the panel's opening sets what frame 0 shows (a bound
// panel's Alpha and its preset amplitudes). A thread let loose at once would have drawn long
// before this panel's deliberately slow opening.
std::atomic<int> framesBeforePanelOpened{-1};

int openSlowlyThenStop(int, platform::DialogProcedure procedure, void*) {
    run::DialogModel dialog(procedure);
    for (int k = 0; k < 200 && test::TestParameters.framesDrawn.load() == 0; ++k) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    framesBeforePanelOpened.store(test::TestParameters.framesDrawn.load());
    dialog.init();
    dialog.command(platform::commandOk);
    return dialog.runMessages();
}

TEST_F(RunProtocol, TheThreadDrawsNothingBeforeItsPanelHasOpened) {
    const platform::Backend* previous = &platform::backend();
    platform::Backend ungated = *previous;
    ungated.runDialog = &openSlowlyThenStop;
    ungated.threadStarting = nullptr;
    ungated.threadEnded = nullptr;
    ungated.context = nullptr;
    platform::installBackend(&ungated);
    const run::Demonstration& demo = test::waitingTestDemonstration;
    run::runDemonstration(demo.entry, demo.dialogId, demo.panel);
    platform::installBackend(previous);
    EXPECT_EQ(framesBeforePanelOpened.load(), 0);
    EXPECT_GE(test::TestParameters.framesDrawn.load(), 1);  // frame 0 followed the opening
}

TEST_F(RunProtocol, StopBeforeStartReleasesTheWaitingThreadWithoutAnotherFrame) {
    app::HeadlessRun run;
    run.startAfterFirstFrame = false;
    run.stopAfterFrame = 0;
    const app::HeadlessResult result = app::runHeadless(test::waitingTestDemonstration, canvas, run);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.framesShown, 1);
    EXPECT_EQ(TestParameters.framesDrawn.load(), 1);
    EXPECT_FALSE(result.threadEndedItself);
}

// A headless run is a backend of its own for the length of the run: its frames reach its own
// presenter, its text is the installed backend's, and the installed record is back afterwards
// (a runner that left its record behind would leave a dangling presenter for the next thread).
TEST_F(RunProtocol, AHeadlessRunInstallsItsOwnBackendAndPutsThePreviousBack) {
    const platform::Backend* before = &platform::backend();
    struct Seen {
        const platform::Backend* before;
        std::atomic<int> ownPresenter{0}, sameText{0};
    } seen{before};
    app::HeadlessRun run;
    run.stopAfterFrame = 2;
    run.context = &seen;
    run.onFrame = [](int, raster::Canvas&, run::DialogModel&, void* context) {
        auto& s = *static_cast<Seen*>(context);
        const platform::Backend& now = platform::backend();
        if (&now != s.before && now.presenter != nullptr && now.presenter != s.before->presenter) ++s.ownPresenter;
        if (now.text == s.before->text) ++s.sameText;
    };
    const app::HeadlessResult result = app::runHeadless(test::waitingTestDemonstration, canvas, run);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.framesShown, 3);
    EXPECT_EQ(seen.ownPresenter.load(), 3);
    EXPECT_EQ(seen.sameText.load(), 3);
    EXPECT_EQ(&platform::backend(), before);
}

TEST_F(RunProtocol, StartReleasesTheThreadAndStopEndsItAfterTheFrameInProgress) {
    struct Case {
        const run::Demonstration* demo;
        int stopAfter;
    } cases[] = {{&test::waitingTestDemonstration, 0},
                 {&test::waitingTestDemonstration, 7},
                 {&test::freeTestDemonstration, 0},
                 {&test::freeTestDemonstration, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.demo->renderName);
        TestParameters.framesDrawn = 0;
        app::HeadlessRun run;
        run.stopAfterFrame = c.stopAfter;
        const app::HeadlessResult result = app::runHeadless(*c.demo, canvas, run);
        ASSERT_TRUE(result.ok);
        EXPECT_EQ(result.framesShown, c.stopAfter + 1);
        EXPECT_FALSE(run::isSet(run::RunFlags.stopRequested));
    }
}

TEST_F(RunProtocol, StopAfterTheThreadEndedByItselfClosesThePanelAtOnce) {
    TestParameters.frameLimit = 4;
    app::HeadlessRun run;
    run.stopAfterFrame = -1;  // the runner gives STOP only once the thread has ended
    const run::AnimationThreadCounts before = run::animationThreadCounts();
    const app::HeadlessResult result = app::runHeadless(test::freeTestDemonstration, canvas, run);
    const run::AnimationThreadCounts after = run::animationThreadCounts();
    ASSERT_TRUE(result.ok);
    EXPECT_TRUE(result.threadEndedItself);
    EXPECT_EQ(result.framesShown, 5);
    EXPECT_EQ(after.started, before.started + 1);
    EXPECT_EQ(after.ended, after.started);

    // The next run animates normally: a late STOP left nothing behind.
    TestParameters.frameLimit = -1;
    app::HeadlessRun next;
    next.stopAfterFrame = 3;
    EXPECT_EQ(app::runHeadless(test::freeTestDemonstration, canvas, next).framesShown, 4);
}

// Enter presses the default button (command 1, STOP); Esc is command 2, START where the panel
// has START and nothing where it has not.
TEST_F(RunProtocol, EnterStopsAndEscStartsOnlyWhereThePanelHasStart) {
    struct Script {
        std::atomic<int> enterAt{5};
    } script;
    app::HeadlessRun run;
    run.stopAfterFrame = 1000;
    run.startAfterFirstFrame = true;  // the runner's START is Esc's command 2
    run.context = &script;
    run.onFrame = [](int frame, raster::Canvas&, run::DialogModel& panel, void* ctx) {
        if (frame != static_cast<Script*>(ctx)->enterAt.load()) return;
        panel.post(platform::commandMessage(platform::commandOk));
        // Let the key arrive while this frame is still in progress.
        while (!run::isSet(run::RunFlags.stopRequested)) std::this_thread::yield();
    };
    const app::HeadlessResult waiting = app::runHeadless(test::waitingTestDemonstration, canvas, run);
    EXPECT_EQ(waiting.framesShown, 6);  // released by command 2, stopped by command 1 after frame 5

    run::DialogModel freePanel(test::freeTestDemonstration.panel);
    freePanel.init();
    EXPECT_FALSE(freePanel.command(platform::commandCancel));
    EXPECT_FALSE(freePanel.ended());
    EXPECT_FALSE(run::isSet(run::RunFlags.stopRequested));
}

// STOP or START given before the thread has run at all still find awaitingStart and the event
// in place, because the launcher prepares them before the thread starts.
TEST_F(RunProtocol, StopGivenBeforeTheThreadRunsIsNotLost) {
    static std::binary_semaphore release{0};
    // The installed backend with a start gate that holds the thread until the panel has acted.
    const platform::Backend& previous = platform::backend();
    platform::Backend gated = previous;
    gated.threadStarting = [](void*) { release.acquire(); };
    platform::installBackend(&gated);
    run::startAnimationThread(test::waitingTestDemonstration.entry);
    EXPECT_TRUE(run::isSet(run::RunFlags.awaitingStart));
    ASSERT_NE(run::RunFlags.startEvent.load(), nullptr);

    run::DialogModel panel(test::waitingTestDemonstration.panel);
    panel.init();
    panel.command(platform::commandOk);  // STOP while the thread has not taken a single step
    EXPECT_TRUE(panel.ended());
    EXPECT_FALSE(run::isSet(run::RunFlags.awaitingStart));
    release.release();
    run::RunFlags.runThread.join();
    platform::installBackend(&previous);
    EXPECT_EQ(TestParameters.framesDrawn.load(), 1);  // frame 0, then it saw the stop
}

TEST_F(RunProtocol, ScrollBarChangesReachTheNextFrame) {
    app::HeadlessRun run;
    run.stopAfterFrame = 3;
    run.settings = {{"level", "40"}};
    ASSERT_TRUE(app::runHeadless(test::freeTestDemonstration, canvas, run).ok);
    EXPECT_FLOAT_EQ(TestParameters.level.load(), 40.0f);
    // Frame 3 lies at 300 - 40 - 3.
    EXPECT_NE(canvas.pixel(200, 257), canvas.pixel(200, 100));
}

TEST(HeadlessRunner, RefusesUnknownFieldsAndValuesOutsideTheRange) {
    raster::Canvas canvas(64, 64);
    struct Case {
        const char* name;
        const char* value;
        const char* expectedWords;
    } cases[] = {
        {"nosuch", "1", "not a field"},   {"level", "101", "outside"},     {"level", "-0.5", "outside"},
        {"level", "abc", "not a number"}, {"level", "5x", "not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + std::string("=") + c.value);
        app::HeadlessRun run;
        run.settings = {{c.name, c.value}};
        const app::HeadlessResult result = app::runHeadless(test::freeTestDemonstration, canvas, run);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find(c.expectedWords), std::string::npos) << result.error;
        EXPECT_EQ(result.framesShown, 0);
    }
    EXPECT_FALSE(run::RunFlags.runThread.joinable());
}

// What a setting stores never depends on where the thumb stood: a field set to the value its
// opened panel shows is stored as if it had been dragged there from the far end. (Bars that take
// a value only when their thumb moves used to keep an off-step start value.)
TEST(HeadlessRunner, ASettingIsStoredWhereverTheThumbStood) {
    int offStepStarts = 0;
    for (const run::Demonstration* found : test::programDemonstrations()) {
        const run::Demonstration& demo = *found;
        for (const run::ParameterField& field : demo.fields) {
            SCOPED_TRACE(std::string(demo.renderName) + " " + field.name);
            run::DialogModel atTheThumb(demo.panel);
            atTheThumb.init();
            char shown[32];
            std::snprintf(shown, sizeof shown, "%.9g", static_cast<double>(field.currentValue()));
            app::StoredSetting direct;
            ASSERT_EQ(app::applySetting(demo, atTheThumb, field.name, shown, &direct), "");
            EXPECT_EQ(direct.stored, field.currentValue());
            EXPECT_EQ(direct.name, field.name);
            offStepStarts += direct.differs;

            run::DialogModel fromTheEnd(demo.panel);
            fromTheEnd.init();
            const bool nearTheTop = field.positionForValue(field.maximum) == field.positionForValue(std::stof(shown));
            const std::string end = std::to_string(nearTheTop ? field.minimum : field.maximum);
            ASSERT_EQ(app::applySetting(demo, fromTheEnd, field.name, end), "");
            app::StoredSetting dragged;
            ASSERT_EQ(app::applySetting(demo, fromTheEnd, field.name, shown, &dragged), "");
            EXPECT_EQ(direct.stored, dragged.stored);
            EXPECT_EQ(atTheThumb.scrollPos(field.barId), fromTheEnd.scrollPos(field.barId));
        }
    }
    // The fault needs a start value between two steps of its bar; there are some.
    EXPECT_GT(offStepStarts, 0);
}

// The values the bar cannot give are reported as what was stored.
TEST(HeadlessRunner, ARunReportsTheValuesItsSettingsStored) {
    raster::Canvas canvas(320, 200);
    struct Case {
        const char* demo;
        const char* field;
        const char* value;
        float stored;
        bool differs;
    } cases[] = {
        {"sixteen-waves", "amplitude[5]", "0.45", 0.45f, false},
        {"sixteen-waves", "amplitude[5]", "0.446", 0.45f, true},
        {"five-waves", "kineticEnergy[3]", "1.4", 1.4f, false},
        {"box", "timeStep", "0.0123", 0.01f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.demo) + " " + c.field + "=" + c.value);
        app::HeadlessRun run;
        run.settings = {{c.field, c.value}};
        const app::HeadlessResult result = app::runHeadless(*app::findDemonstrationByName(c.demo), canvas, run);
        ASSERT_TRUE(result.ok) << result.error;
        ASSERT_EQ(result.settings.size(), 1u);
        EXPECT_EQ(result.settings[0].asked, c.value);
        EXPECT_NEAR(result.settings[0].stored, c.stored, 1e-6f);
        EXPECT_EQ(result.settings[0].differs, c.differs);
    }
}

}  // namespace
}  // namespace mv
