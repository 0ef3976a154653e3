// Pause and single steps, frame 0 shaped before START, and the numbers shown on request, through
// the headless runner: the real launcher, animation threads and panel procedures.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "app/demonstration_table.h"
#include "app/headless_runner.h"
#include "app/lecture_keys.h"
#include "app/scene_command.h"
#include "bound/alpha_presets.h"
#include "bound/bound_numbers.h"
#include "bound/bound_panel.h"
#include "bound/bound_parameter_fields.h"
#include "bound/bound_plot_rows.h"
#include "bound/bound_run_parameters.h"
#include "bound/bound_variants.h"
#include "platform/clipboard.h"
#include "raster/display.h"
#include "resources/demonstration_catalog.h"
#include "run/lecture_controls.h"
#include "run/run_flags.h"
#include "states/eigen_basis.h"

namespace mv {
namespace {

using Pixels = std::vector<std::uint32_t>;

// Copies the canvas out so that pictures can be compared with == after the canvas has moved on.
// Later tests turn a pixel's index into its column with k % 1000, so they rely on the pixels lying
// row after row at the canvas width.
Pixels snapshot(const raster::Canvas& canvas) {
    Pixels pixels;
    int w = 0, h = 0;
    canvas.copyPixels(pixels, &w, &h);
    return pixels;
}

// The name must be one the table knows, since the pointer is dereferenced whatever the check says.
// EXPECT is used because ASSERT returns without a value and cannot stand in a function that
// returns a reference.
const run::Demonstration& demo(const char* name) {
    const run::Demonstration* d = app::findDemonstrationByName(name);
    EXPECT_NE(d, nullptr) << name;
    return *d;
}

// Waits for a state of the thread's bookkeeping; the limit only guards against a hang.
bool waitFor(const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The condition is tested before the first sleep, so a state already reached returns at once.
    // After the limit the result is false, and the caller decides what that means.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

// Relaxed order is enough for the number itself, but it orders no other data. The tests therefore
// wait for holding() before they compare pictures.
int sceneFrame() { return run::LectureControls.sceneFrame.load(std::memory_order_relaxed); }
bool holding() { return run::isSet(run::LectureControls.holding); }

// The picture a run without any lecture key shows after frames 0..frames-1 of its scene.
Pixels plainPicture(const run::Demonstration& d, int frames, const app::HeadlessRun& like = app::HeadlessRun{}) {
    // The tests that compare with this picture draw on a canvas of the same 1000x760, otherwise
    // the pixel vectors could not be equal.
    raster::Canvas canvas(1000, 760);
    app::HeadlessRun run = like;
    // The argument is a count and stopAfterFrame an index: one frame stops after frame 0, 33
    // frames stop after frame 32.
    run.stopAfterFrame = frames - 1;
    // Settings and the numbers switch are kept from the given run, but its callback is dropped, so
    // that no script can pause or steer the reference run.
    run.onFrame = nullptr;
    EXPECT_TRUE(app::runHeadless(d, canvas, run).ok);
    return snapshot(canvas);
}

// ---- pause and step

struct PauseScript {
    int pauseAfterFrame = 0;  // P is pressed once this presentation is drawn
    // Written in the frame callback and read by the teacher thread, hence atomic. It stays null
    // until the first presentation.
    std::atomic<run::DialogModel*> panel{nullptr};
};

// The panel is stored before the pause is pressed, so a teacher who has seen the thread hold finds
// the pointer set. The frame here counts presentations, which go on counting after the pause, so
// the toggle is made once and not undone by a later call.
void pressPauseAt(int frame, raster::Canvas&, run::DialogModel& panel, void* context) {
    auto& script = *static_cast<PauseScript*>(context);
    script.panel.store(&panel);
    if (frame == script.pauseAfterFrame) run::togglePause();
}

struct PauseCase {
    const char* demo;
    int pauseAfterFrame;
};

// GoogleTest finds this by argument lookup and prints it for a failing parameter instead of the
// raw bytes of the struct.
void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.demo << " paused after frame " << c.pauseAfterFrame; }

class PauseAndStep : public ::testing::TestWithParam<PauseCase> {};

// Frames 0..K, the pause sign, one step (frame K+1), the sign taken away, then on to the end:
// while it holds neither the picture nor the frame moves, the step is exactly one frame, and
// the last picture is the one of a run that never paused.
TEST_P(PauseAndStep, HoldsThePictureStepsOneFrameAndGoesOnFromTheSameTime) {
    const PauseCase c = GetParam();
    const run::Demonstration& d = demo(c.demo);
    // Leaves 19 frames after the single step. For "box", K = 12: the last scene frame is 32 and
    // the run stops after presentation 34, because the sign shown and the sign removed each take
    // one presentation.
    const int lastSceneFrame = c.pauseAfterFrame + 20;

    raster::Canvas canvas(1000, 760);
    PauseScript script;
    script.pauseAfterFrame = c.pauseAfterFrame;
    app::HeadlessRun run;
    run.onFrame = pressPauseAt;
    run.context = &script;
    // Two presentations (the sign shown, the sign taken away) are not frames of the scene.
    run.stopAfterFrame = lastSceneFrame + 2;

    bool held = false, stepped = false, heldAgain = false;
    Pixels whileHeld, afterWait, afterStep;
    int heldFrame = -1, frameAfterWait = -1;
    // runHeadless blocks this thread until the run ends, so the keys have to come from another
    // one. It only records what it sees in the locals above; they are checked after join(), which
    // makes its writes visible here.
    std::thread teacher([&] {
        held = waitFor(holding);
        heldFrame = sceneFrame();
        whileHeld = snapshot(canvas);
        // Long enough for dozens of frames had the thread not held.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        frameAfterWait = sceneFrame();
        afterWait = snapshot(canvas);
        run::requestStep();
        // Both halves are needed. Right after the request holding() may still be true from before
        // the step, with the frame not yet moved; the frame number alone does not show that the
        // thread has come to rest again.
        stepped = waitFor([&] { return sceneFrame() == heldFrame + 1 && holding(); });
        afterStep = snapshot(canvas);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // A second look after the wait: a step that had released the pause would have moved past
        // heldFrame + 1 by now.
        heldAgain = sceneFrame() == heldFrame + 1 && holding();
        // Ends the pause, so that the run can reach stopAfterFrame and runHeadless can return;
        // otherwise the join below would never be reached.
        run::togglePause();
    });
    const app::HeadlessResult result = app::runHeadless(d, canvas, run);
    // Joined before the first ASSERT, which leaves the function on failure: destroying a thread
    // that is still joinable calls std::terminate.
    teacher.join();

    ASSERT_TRUE(result.ok);
    ASSERT_TRUE(held) << "the thread never held";
    EXPECT_EQ(heldFrame, c.pauseAfterFrame);
    EXPECT_EQ(frameAfterWait, heldFrame);
    EXPECT_TRUE(afterWait == whileHeld) << "the picture moved while paused";
    EXPECT_TRUE(stepped) << "'.' did not draw exactly one more frame";
    EXPECT_TRUE(heldAgain) << "after one step the animation went on by itself";
    EXPECT_FALSE(afterStep == whileHeld) << "the step drew nothing new";
    EXPECT_EQ(result.lastSceneFrame, lastSceneFrame);
    EXPECT_FALSE(run::isSet(run::LectureControls.pauseRequested));
    // The helper takes a count, so last scene frame 32 means 33 frames, 0..32. Equality here also
    // shows that the pause cost no scene time.
    EXPECT_TRUE(snapshot(canvas) == plainPicture(d, lastSceneFrame + 1))
        << "the run that paused does not end on the picture of one that did not";

    // While it holds, the picture is frame K with the pause sign beside the time, and nothing
    // else: no pixel of the curves' bands differs.
    const Pixels frameK = plainPicture(d, c.pauseAfterFrame + 1);
    ASSERT_EQ(frameK.size(), whileHeld.size());
    // The column k % 1000 chooses the counter to raise. Column plotRight itself still counts as
    // elsewhere, so the sign has to lie strictly to the right of it.
    int signPixels = 0, elsewhere = 0;
    for (std::size_t k = 0; k < frameK.size(); ++k) {
        if (frameK[k] != whileHeld[k]) (static_cast<int>(k % 1000) > bound::plotRight ? signPixels : elsewhere) += 1;
    }
    EXPECT_GT(signPixels, 0) << "no pause sign";
    EXPECT_EQ(elsewhere, 0);
}

INSTANTIATE_TEST_SUITE_P(Demonstrations, PauseAndStep,
                         ::testing::Values(PauseCase{"box", 12}, PauseCase{"harmonic", 7}, PauseCase{"two-waves", 25},
                                           PauseCase{"sixteen-waves", 9}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // "two-waves" becomes "two_waves".
                             std::string name = info.param.demo;
                             for (char& ch : name) ch = ch == '-' ? '_' : ch;
                             return name;
                         });

TEST(Pause, StopWhilePausedEndsTheRunWithoutAnotherFrame) {
    for (const char* name : {"double-box", "five-waves"}) {
        SCOPED_TRACE(name);
        raster::Canvas canvas(1000, 760);
        PauseScript script;
        script.pauseAfterFrame = 5;
        app::HeadlessRun run;
        run.onFrame = pressPauseAt;
        run.context = &script;
        run.stopAfterFrame = 100000;  // only the teacher's STOP ends it
        bool held = false;
        std::thread teacher([&] {
            held = waitFor(holding);
            // The pointer is set once the thread holds, because pressPauseAt stores it before it
            // pauses. In this panel commandOk acts as STOP, and commandCancel as START further
            // down.
            if (run::DialogModel* panel = script.panel.load())
                panel->post(platform::commandMessage(platform::commandOk));
            if (!held) run::togglePause();
        });
        const app::HeadlessResult result = app::runHeadless(demo(name), canvas, run);
        teacher.join();
        ASSERT_TRUE(result.ok);
        EXPECT_TRUE(held);
        // The pause came after frame 5, and STOP must not let the thread draw frame 6 on its way
        // out.
        EXPECT_EQ(result.lastSceneFrame, 5);
        EXPECT_EQ(result.framesShown, 7);  // frames 0..5 and the pause sign
    }
}

// Pause and step belong to one run; the numbers stay switched on from run to run.
TEST(Pause, ANewRunStartsUnpausedAndKeepsTheNumbers) {
    // The controls are global and shared by the tests in this process, so the numbers flag is
    // saved here and put back after the checks.
    const std::int32_t numbersBefore = run::LectureControls.showNumbers.load();
    run::setFlag(run::LectureControls.showNumbers, true);
    // Both requests are raised first, so that the reset has something to clear.
    run::togglePause();
    run::requestStep();
    run::resetLectureControlsForRun();
    EXPECT_FALSE(run::isSet(run::LectureControls.pauseRequested));
    EXPECT_FALSE(run::isSet(run::LectureControls.stepRequested));
    EXPECT_TRUE(run::numbersShown());
    run::LectureControls.showNumbers.store(numbersBefore);

    // The same once more through a real run: a pause left over from before must be cleared by the
    // start of the run, or it would hold instead of reaching frame 10.
    run::togglePause();
    run::requestStep();
    raster::Canvas canvas(1000, 760);
    app::HeadlessRun run;
    run.stopAfterFrame = 10;
    const app::HeadlessResult result = app::runHeadless(demo("five-waves"), canvas, run);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.lastSceneFrame, 10);
    EXPECT_FALSE(run::isSet(run::LectureControls.pauseRequested));
}

// ---- frame 0 while waiting for START

struct ShapeScript {
    // The bar and position are filled in by the test. The picture and frame number are filled in
    // by the callback and read after the run has returned; -1 remains if no second presentation
    // came.
    int bar = 0;
    int position = 0;
    Pixels redrawn;
    int sceneFrameOfRedraw = -1;
};

// Works on presentations, not scene frames. Presentation 0 is the first picture, and moving the
// bar there makes the waiting thread draw scene frame 0 again as presentation 1. That one is kept,
// then START is sent. Later presentations pass through untouched.
void shapeThenStart(int frame, raster::Canvas& canvas, run::DialogModel& panel, void* context) {
    auto& script = *static_cast<ShapeScript*>(context);
    if (frame == 0) {
        // The alpha bar reports vertical scrolling and the amplitude bars horizontal, so the
        // message kind has to follow the bar.
        const bool alpha = script.bar == bound::alphaBarId;
        panel.post(platform::scrollMessage(alpha ? platform::MessageKind::vScroll : platform::MessageKind::hScroll,
                                           script.bar, platform::scrollThumbPosition, script.position));
    } else if (frame == 1) {
        // Taken before START is posted, so the picture and the frame number belong to the waiting
        // state.
        script.redrawn = snapshot(canvas);
        script.sceneFrameOfRedraw = sceneFrame();
        panel.post(platform::commandMessage(platform::commandCancel));  // START
    }
}

TEST(ShapeBeforeStart, FrameZeroFollowsTheAmplitudesAndStartRunsFromThem) {
    // Each case gives one value twice: as a bar position for the run under test and as field text
    // for the reference run. The pictures can match only if the position leads back to the same
    // value, such as 0.75 for amplitude[3].
    struct Case {
        const char* demo;
        int bar, position;
        const char* field;
        const char* value;
    } cases[] = {
        {"box", bound::amplitudeBarIds[3], bound::amplitudePositionFromValue(0.75f), "amplitude[3]", "0.75"},
        {"double-box", bound::alphaBarId, bound::alphaPositionFromValue(0.25f), "alpha", "0.25"},
        {"morse", bound::amplitudeBarIds[0], bound::amplitudePositionFromValue(0.0f), "amplitude[0]", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.demo);
        const run::Demonstration& d = demo(c.demo);
        raster::Canvas canvas(1000, 760);
        ShapeScript script;
        script.bar = c.bar;
        script.position = c.position;
        app::HeadlessRun run;
        // The run must wait after its first frame, so that START comes from the script and the bar
        // is moved before it.
        run.startAfterFirstFrame = false;
        run.onFrame = shapeThenStart;
        run.context = &script;
        run.stopAfterFrame = 1 + 15;  // frame 0, frame 0 again, frames 1..15
        const app::HeadlessResult result = app::runHeadless(d, canvas, run);
        ASSERT_TRUE(result.ok);
        EXPECT_EQ(script.sceneFrameOfRedraw, 0) << "the time moved before START";
        EXPECT_EQ(result.lastSceneFrame, 15);

        // The reference run starts with the value already set and is never shaped. One frame gives
        // its frame 0, and 16 frames give frames 0..15, the same last scene frame as the shaped
        // run.
        app::HeadlessRun set;
        set.settings.emplace_back(c.field, c.value);
        EXPECT_TRUE(script.redrawn == plainPicture(d, 1, set)) << "frame 0 does not show the new amplitudes";
        EXPECT_TRUE(snapshot(canvas) == plainPicture(d, 16, set)) << "START did not run from the shaped state";
    }
}

// ---- numbers on request

// Everything inside the frames is the same picture with or without the numbers; the numbers are
// drawn right of the frames, and the bound states' energy axis left of theirs.
TEST(Numbers, NeverCoverACurveBand) {
    for (const resources::DemonstrationInfo& info : resources::demonstrationCatalog) {
        const char* name = info.renderName;
        SCOPED_TRACE(name);
        const run::Demonstration& d = demo(name);
        app::HeadlessRun with;
        with.showNumbers = true;
        // Both pictures are of scene frame 39, so the numbers switch is the one difference between
        // the two runs.
        const Pixels plain = plainPicture(d, 40);
        const Pixels numbers = plainPicture(d, 40, with);
        ASSERT_EQ(plain.size(), numbers.size());
        int differentRight = 0, differentInside = 0, differentLeft = 0;
        for (std::size_t k = 0; k < plain.size(); ++k) {
            if (plain[k] == numbers[k]) continue;
            // Columns from plotLeft up to but not including plotRight are inside; column plotRight
            // already counts as right, where the numbers may stand.
            const int x = static_cast<int>(k % 1000);
            (x < bound::plotLeft ? differentLeft : x < bound::plotRight ? differentInside : differentRight) += 1;
        }
        EXPECT_EQ(differentInside, 0);
        EXPECT_GT(differentRight, 0) << "no numbers were drawn";
        // The bound states are recognised by the field table they share, compared by address, and
        // not by a list of names. A new one using that table is therefore expected to draw an
        // energy axis too.
        const bool bound = d.fields.data() == bound::boundParameterFields;
        if (bound) {
            EXPECT_GT(differentLeft, 0) << "no energy axis was drawn";
        } else {
            EXPECT_EQ(differentLeft, 0);
        }
    }
    // The loop switched the numbers on for one run per Demonstration, and each of those must have
    // put the global flag back.
    EXPECT_FALSE(run::numbersShown()) << "a run's --numbers must not outlive it";
}

TEST(Numbers, LevelLabelsAreTheSolversEnergiesInOrderWithoutOverlap) {
    for (const bound::BoundVariant* variant : {&bound::boxVariant, &bound::doubleBoxVariant, &bound::thinWallBoxVariant,
                                               &bound::morseVariant, &bound::harmonicVariant}) {
        // The grid's scale is set before setUp(). The energies below are read from
        // states::EigenBasis, which all variants share, so each variant's checks must be done
        // before the next one is set up.
        variant->grid->pixelsPerStep = bound::boundPixelsPerStep;
        variant->grid->pmPerPixel = variant->pmPerPixel;
        variant->setUp();
        bound::BoundCurveSet curves{};
        const int shown = variant->shownStateCount;
        // Gives the label placement the row of each shown level, from the same energies that the
        // label texts are checked against below.
        for (int n = 0; n < shown; ++n)
            curves.baselineY[n] = bound::levelRow(variant->energyPixelsPerEv, states::EigenBasis.energy[n]);
        bound::LevelLabels labels;
        bound::placeLevelLabels(*variant, curves, labels);
        ASSERT_GT(labels.count, 0);
        for (int k = 0; k < labels.count; ++k) {
            // Labels may be fewer than levels, so label k is not state k; labels.state leads back
            // to the state whose energy it must show.
            const int n = labels.state[k];
            const double energy = states::EigenBasis.energy[n];
            char* unit = nullptr;
            // strtod stops after the number, so unit points at the rest, with its space: "7.25
            // meV" gives 7.25 and " meV".
            const double shownValue = std::strtod(labels.text[k], &unit);
            const bool milli = std::string(unit) == " meV";
            EXPECT_TRUE(milli || std::string(unit) == " eV") << labels.text[k];
            // Half a percent is the largest rounding error of three significant digits, met near
            // 1.00. An energy of 0.0304567 shown as 0.0305 is off by about 0.00004, where 0.00015
            // is allowed.
            EXPECT_NEAR(milli ? shownValue / 1000.0 : shownValue, energy, 0.005 * std::fabs(energy)) << labels.text[k];
            EXPECT_GE(labels.y[k], bound::plotTop);
            EXPECT_LE(labels.y[k] + draw::smallTextHeight, bound::plotBottom);
            if (k > 0) {
                // States rise with k while rows count downwards, so each label has to end at or
                // above the top row of the one before it. Touching is allowed, overlapping is not.
                EXPECT_GT(n, labels.state[k - 1]);
                EXPECT_LE(labels.y[k] + draw::smallTextHeight, labels.y[k - 1])
                    << "labels " << k - 1 << " and " << k << " overlap";
            }
        }
    }
}

TEST(Numbers, FormatsOfEnergyAndAmplitudeSum) {
    // Three significant digits are expected, in eV from 0.01 upwards and in meV below, with zero
    // kept in eV. None of the texts is longer than nine characters: where a minus sign would make
    // ten, a digit goes, so -0.0004 reads "-0.40 meV" and not "-0.400 meV".
    struct EnergyCase {
        double energy;
        const char* text;
    } energies[] = {{0.0304567, "0.0305 eV"}, {1.234, "1.23 eV"},         {12.34, "12.3 eV"},
                    {0.01, "0.0100 eV"},      {0.00725, "7.25 meV"},      {0.0017925, "1.79 meV"},
                    {0.000123, "0.123 meV"},  {-0.005, "-5.00 meV"},      {0.0, "0.00 eV"},
                    {-0.5, "-0.500 eV"},      {-0.02499997, "-0.025 eV"}, {-0.0004, "-0.40 meV"},
                    {-0.975, "-0.975 eV"}};
    for (const EnergyCase& c : energies) {
        char buffer[24];
        draw::formatElectronVolts(buffer, c.energy);
        EXPECT_STREQ(buffer, c.text);
    }

    float amplitude[states::stateCount] = {};
    char text[48];
    bound::presetAmplitudes(bound::applyCoherentPreset, 1.2f, amplitude);  // weight beyond state 16 is negligible
    bound::formatAmplitudeSum(text, amplitude);
    EXPECT_STREQ(text, "Sum of a\xB2 = 1.00");
    // Each amplitude adds 0.5 * 0.5 = 0.25, and 17 states give 4.25. A sum that is not shown as
    // 1.00 must be marked as such.
    for (float& a : amplitude) a = 0.5f;
    bound::formatAmplitudeSum(text, amplitude);
    EXPECT_STREQ(text, "Sum of a\xB2 = 4.25 (not 1)");
}

// ---- the keys

class LectureKeys : public ::testing::Test {
protected:
    // The keys act on global state, so each test starts with cleared controls and its own main
    // window canvas. The numbers flag has to be saved separately, because the reset leaves it
    // alone.
    void SetUp() override {
        raster::setMainWindowCanvas(&canvas);
        run::resetLectureControlsForRun();
        numbersBefore = run::LectureControls.showNumbers.load();
    }
    // Undoes what a test left in the globals. The canvas is a member and dies with the fixture, so
    // its pointer must be withdrawn here.
    void TearDown() override {
        app::setRunningDemonstration(nullptr);
        run::resetLectureControlsForRun();
        run::LectureControls.showNumbers.store(numbersBefore);
        raster::setMainWindowCanvas(nullptr);
    }
    static platform::KeyPress key(int code, bool control = false, bool shift = false) {
        platform::KeyPress k;
        k.key = code;
        k.control = control;
        k.shift = shift;
        return k;
    }
    // This size reappears in the copied command as --size 1280x800.
    raster::Canvas canvas{1280, 800};
    std::int32_t numbersBefore = 0;
};

TEST_F(LectureKeys, EachKeyDoesItsOneThingAndOnlyWhileADemonstrationRuns) {
    EXPECT_FALSE(app::lectureKey(key('P'))) << "no Demonstration runs";
    EXPECT_FALSE(run::isSet(run::LectureControls.pauseRequested));

    app::setRunningDemonstration(&demo("box"));
    // The key counts as handled although it does nothing yet: true means that the dialog must not
    // see it, not that something changed.
    EXPECT_TRUE(app::lectureKey(key('.')));
    EXPECT_FALSE(run::isSet(run::LectureControls.stepRequested)) << "a step is only taken while paused";
    EXPECT_TRUE(app::lectureKey(key('P')));
    EXPECT_TRUE(run::isSet(run::LectureControls.pauseRequested));
    EXPECT_TRUE(app::lectureKey(key('.')));
    EXPECT_TRUE(run::isSet(run::LectureControls.stepRequested));
    // The Pause key works on the same toggle as P, so it ends the pause that P began.
    EXPECT_TRUE(app::lectureKey(key(platform::keyPause)));
    EXPECT_FALSE(run::isSet(run::LectureControls.pauseRequested));

    // Compared with the state found, not with a fixed value, because the numbers flag outlives
    // single runs and tests.
    const bool shown = run::numbersShown();
    EXPECT_TRUE(app::lectureKey(key('E')));
    EXPECT_NE(run::numbersShown(), shown);
    EXPECT_TRUE(run::isSet(run::LectureControls.redrawRequested));

    // Keys with other modifiers, and others, are left to the dialog.
    EXPECT_FALSE(app::lectureKey(key('P', false, true)));
    EXPECT_FALSE(app::lectureKey(key('E', true)));
    // Without Ctrl the letter C is not a lecture key; the next test covers it with Ctrl.
    EXPECT_FALSE(app::lectureKey(key('C')));
    EXPECT_FALSE(app::lectureKey(key(' ')));
}

TEST_F(LectureKeys, CtrlCCopiesTheRenderCommandAndTheAddress) {
    const run::Demonstration& box = demo("box");
    app::setRunningDemonstration(&box);
    // The scene frame is an index and --frames a count: frame 41 on the screen needs 42 frames,
    // 0..41, to be rendered again.
    run::LectureControls.sceneFrame.store(41);
    // Emptied first, so that text left from earlier cannot pass for the copy.
    platform::copyTextToClipboard("");
    EXPECT_TRUE(app::lectureKey(key('C', true)));
    app::SceneView view;
    view.frames = 42;
    view.width = 1280;
    view.height = 800;
    view.numbers = run::numbersShown();
    const std::string copied = platform::clipboardText();
    EXPECT_EQ(copied, app::sceneClipboardText(box, view));
    // rfind with position 0 can match only at the start, so this checks the beginning of the text.
    // The address has to follow on a line of its own.
    EXPECT_EQ(copied.rfind("marovelin-render box --frames 42 --size 1280x800", 0), 0u) << copied;
    EXPECT_NE(copied.find("\nmarovelin.html#demo=box"), std::string::npos) << copied;
}

}  // namespace
}  // namespace mv
