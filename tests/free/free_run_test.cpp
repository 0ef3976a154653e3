// Whole runs of the free-particle Demonstrations on the headless runner: how they are reached,
// the fields the render tool may set, new scenes and the end of a run.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "app/demonstration_table.h"
#include "app/headless_runner.h"
#include "draw/palette.h"
#include "draw/text_output.h"
#include "free/five_wave_animation.h"
#include "free/five_wave_panel.h"
#include "free/sixteen_wave_animation.h"
#include "free/sixteen_wave_panel.h"
#include "free/two_wave_panel.h"
#include "free_records.h"
#include "resources/dialog_ids.h"
#include "resources/templates.h"
#include "run/run_flags.h"

namespace mv {
namespace {

// Drives the two-, five- and sixteen-wave Demonstrations through app::runHeadless and judges them
// by the parameter records, the returned result and the pixels on a canvas. A test fills a
// HeadlessRun with settings and a last frame; where frames in between matter, an onFrame callback
// notes what it sees in a struct passed as context, and the test asserts on that struct after the
// run. Text, ticks and curves are recognised by isInk as pixels whose green is above 100 and more
// than twice the red and the blue. Parameter records, Palette and RunFlags are process-wide, so
// the fixtures restore or check them around each test.
bool isInk(platform::Rgb c) { return c.g > 100 && c.r < c.g / 2 && c.b < c.g / 2; }
// The right and bottom edges are excluded, so a rectangle of no width or height gives 0.
int inkIn(const raster::Canvas& dc, const platform::Rect& r) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) n += isInk(dc.pixel(x, y));
    }
    return n;
}
// Accepts ink one pixel to either side, so the expected x may be off by one through rounding; the
// row y has to be exact.
bool tickAt(const raster::Canvas& dc, int x, int y) {
    return isInk(dc.pixel(x - 1, y)) || isInk(dc.pixel(x, y)) || isInk(dc.pixel(x + 1, y));
}

// Throws for an unknown name, so a misspelt one fails the test with a message instead of
// dereferencing null.
const run::Demonstration& demo(const char* name) {
    const run::Demonstration* d = app::findDemonstrationByName(name);
    if (!d) throw std::runtime_error(std::string("no Demonstration ") + name);
    return *d;
}

class FreeRun : public ::testing::Test {
protected:
    void SetUp() override {
        // The Palette is shared by the process and TearDown leaves it alone, so it is made only
        // when none exists yet.
        if (!draw::paletteExists()) draw::createPalette();
        test::restoreFreeStartValues();
    }
    void TearDown() override {
        test::restoreFreeStartValues();
        // Each test also proves that its runs left nothing behind: a stop request still set or a
        // thread not yet joined would reach into the next run of the process.
        EXPECT_FALSE(run::isSet(run::RunFlags.stopRequested));
        EXPECT_FALSE(run::RunFlags.runThread.joinable());
    }
    // One canvas serves all runs of a test, and the last picture can still be examined after
    // runHeadless has returned.
    raster::Canvas canvas{1024, 768};
};

// ---- how the Demonstrations are reached

struct Descriptor {
    const char* renderName;
    const char* menuText;
    std::uint32_t command;
    int dialogId;
    // In the order in which the Demonstration lists them, since the test compares the two lists
    // element by element.
    std::vector<std::string> fields;
};

// Field names count from 1 while the record arrays count from 0, so indexed("amplitude", 5) gives
// amplitude[1] to amplitude[5] for the elements 0 to 4.
std::vector<std::string> indexed(const char* base, int count) {
    std::vector<std::string> out;
    for (int j = 1; j <= count; ++j) out.push_back(std::string(base) + "[" + std::to_string(j) + "]");
    return out;
}
// Appends to its own copy of a, so calls can be nested: for five waves 5 + 5 + 3 names make a list
// of 13.
std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(FreeRun, MenuCommandsAndRenderNamesReachTheThreeDemonstrations) {
    const Descriptor expected[] = {
        {"two-waves",
         "Free Particle: Two Waves",
         40003,
         resources::twoWavesDialogId,
         {"kineticEnergy1", "kineticEnergy2", "potentialEnergy"}},
        {"five-waves", "Free Particle: Five Waves", 40008, resources::fiveWavesDialogId,
         joined(joined(indexed("kineticEnergy", 5), indexed("amplitude", 5)),
                {"potentialEnergy", "timeStep", "horizontalScale"})},
        {"sixteen-waves", "Free Particle: Sixteen Waves", 40011, resources::sixteenWavesDialogId,
         joined(indexed("amplitude", 17), {"meanMomentum", "timeStep", "horizontalScale"})},
    };
    for (const Descriptor& e : expected) {
        SCOPED_TRACE(e.renderName);
        const run::Demonstration* byName = app::findDemonstrationByName(e.renderName);
        ASSERT_NE(byName, nullptr);
        // Compares addresses: the command and the name must lead to the same Demonstration object,
        // not just to one with equal contents.
        EXPECT_EQ(app::findDemonstrationByCommand(e.command), byName);
        EXPECT_STREQ(byName->menuText, e.menuText);
        EXPECT_EQ(byName->dialogId, e.dialogId);
        EXPECT_FALSE(byName->entry.waitsForStart);
        EXPECT_NE(byName->entry.routine, nullptr);
        EXPECT_NE(byName->panel, nullptr);
        std::vector<std::string> names;
        for (const run::ParameterField& f : byName->fields) names.push_back(f.name);
        // Comparing the whole list catches a missing, an additional and a misplaced field alike.
        EXPECT_EQ(names, e.fields);

        // Every field's bar is a scroll bar of its panel's dialog, turned the way its message says.
        const platform::DialogTemplate* dialog = resources::findDialogTemplate(e.dialogId);
        ASSERT_NE(dialog, nullptr);
        for (const run::ParameterField& f : byName->fields) {
            const platform::ControlKind kind = f.scrollKind == platform::MessageKind::vScroll
                                                   ? platform::ControlKind::verticalScrollBar
                                                   : platform::ControlKind::horizontalScrollBar;
            // The search goes on after a match, because the count must be exactly 1: a missing bar
            // gives 0 and an identifier used twice gives 2, and both fail.
            int found = 0;
            for (int c = 0; c < dialog->controlCount; ++c) {
                if (dialog->controls[c].id == f.barId) {
                    ++found;
                    EXPECT_EQ(dialog->controls[c].kind, kind) << f.name;
                }
            }
            EXPECT_EQ(found, 1) << f.name;
        }
    }
}

TEST_F(FreeRun, EveryControlIdentifierOfAPanelIsUnique) {
    for (int id : {resources::twoWavesDialogId, resources::fiveWavesDialogId, resources::sixteenWavesDialogId}) {
        const platform::DialogTemplate* dialog = resources::findDialogTemplate(id);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->id, id);
        EXPECT_EQ(dialog->caption, nullptr);
        for (int a = 0; a < dialog->controlCount; ++a) {
            for (int b = a + 1; b < dialog->controlCount; ++b) {
                // Controls with an identifier of 0 or below may share it. Testing control a alone
                // is enough, because an equal identifier in b would be positive too.
                if (dialog->controls[a].id > 0) {
                    EXPECT_NE(dialog->controls[a].id, dialog->controls[b].id) << id;
                }
            }
        }
    }
}

// ---- the fields the render tool sets

struct FieldTarget {
    std::string name;
    // Points into the process-wide record, so a load after a setting reads what the panel stored
    // there.
    std::atomic<float>* value;
    float minimum, maximum;
};

// States the expected wiring separately from the Demonstration's own field list, so a field that
// stores into the wrong member or has a wrong range shows up in the comparison. A name other than
// the first two gets the sixteen-wave list.
std::vector<FieldTarget> targets(const char* renderName) {
    std::vector<FieldTarget> t;
    const std::string n = renderName;
    if (n == "two-waves") {
        t.push_back({"kineticEnergy1", &free::TwoWaveParameters.kineticEnergy1, 0.0f, 5.0f});
        t.push_back({"kineticEnergy2", &free::TwoWaveParameters.kineticEnergy2, 0.0f, 5.0f});
        t.push_back({"potentialEnergy", &free::TwoWaveParameters.potentialEnergy, -2.0f, 8.0f});
    } else if (n == "five-waves") {
        for (int j = 0; j < 5; ++j) {
            t.push_back(
                {"kineticEnergy[" + std::to_string(j + 1) + "]", &free::FiveWaveParameters.kineticEnergy[j], 0, 5});
            t.push_back({"amplitude[" + std::to_string(j + 1) + "]", &free::FiveWaveParameters.amplitude[j], 0, 2});
        }
        t.push_back({"potentialEnergy", &free::FiveWaveParameters.potentialEnergy, -2.0f, 8.0f});
        t.push_back({"timeStep", &free::FiveWaveParameters.timeStep, 0.01f, 1.0f});
        t.push_back({"horizontalScale", &free::FiveWaveParameters.horizontalScale, 10.0f, 200.0f});
    } else {
        // There are 17 amplitudes here, not 16: the elements 0 to 16 carry the names amplitude[1]
        // to amplitude[17].
        for (int j = 0; j < 17; ++j) {
            t.push_back({"amplitude[" + std::to_string(j + 1) + "]", &free::SixteenWaveParameters.amplitude[j], -1, 1});
        }
        t.push_back({"meanMomentum", &free::SixteenWaveParameters.meanMomentum, -2.0f, 2.0f});
        t.push_back({"timeStep", &free::SixteenWaveParameters.timeStep, 0.01f, 1.0f});
        t.push_back({"horizontalScale", &free::SixteenWaveParameters.horizontalScale, 10.0f, 200.0f});
    }
    return t;
}

// Gives null when no field has the name; otherwise the pointer refers into the Demonstration's own
// list.
const run::ParameterField* fieldNamed(const run::Demonstration& d, const std::string& name) {
    for (const run::ParameterField& f : d.fields) {
        if (name == f.name) return &f;
    }
    return nullptr;
}

TEST_F(FreeRun, EachFieldSetsItsOwnParameterThroughItsBar) {
    for (const char* name : {"two-waves", "five-waves", "sixteen-waves"}) {
        const run::Demonstration& d = demo(name);
        for (const FieldTarget& t : targets(name)) {
            SCOPED_TRACE(std::string(name) + " " + t.name);
            const run::ParameterField* f = fieldNamed(d, t.name);
            ASSERT_NE(f, nullptr);
            EXPECT_FLOAT_EQ(f->minimum, t.minimum);
            EXPECT_FLOAT_EQ(f->maximum, t.maximum);
            // Takes both ends of the range and a point between them. The records are restored and
            // a new panel is initialised for each fraction, so no result depends on the setting
            // before it.
            for (float fraction : {0.0f, 0.37f, 1.0f}) {
                test::restoreFreeStartValues();
                run::DialogModel panel(d.panel);
                panel.init();
                const float wanted = t.minimum + fraction * (t.maximum - t.minimum);
                EXPECT_EQ(app::applySetting(d, panel, t.name, std::to_string(wanted)), "");
                // The nearest value the bar can give: within half a step.
                const float step = t.name == "horizontalScale" ? 1.0f
                                   : t.name == "timeStep"      ? 0.01f
                                                               : (t.maximum - t.minimum) / 200.0f;
                // For timeStep the fraction 0.37 asks for 0.01 + 0.37 * 0.99 = 0.3763. A bar with
                // steps of 0.01 gives 0.38, which is off by 0.0037 and so within the allowed
                // 0.005. The additional 1e-5 absorbs float rounding.
                EXPECT_NEAR(t.value->load(), wanted, step / 2 + 1e-5f);
                // No tolerance here: the field has to report the very float that the record holds.
                EXPECT_EQ(f->currentValue(), t.value->load());
                EXPECT_EQ(panel.scrollPos(f->barId), f->positionForValue(wanted));
            }
        }
    }
}

TEST_F(FreeRun, ExactBarValuesAreHitExactly) {
    // 1.8 is position 73 ((73 - 1) / 40), not 72 where the start value's thumb stands.
    const run::Demonstration& two = demo("two-waves");
    EXPECT_EQ(fieldNamed(two, "kineticEnergy2")->positionForValue(1.8f), 73);
    // This bar runs against its value: the maximum 8 stands at position 1 and the minimum -2 at
    // position 201, which is 200 steps away.
    EXPECT_EQ(fieldNamed(two, "potentialEnergy")->positionForValue(8.0f), 1);
    EXPECT_EQ(fieldNamed(two, "potentialEnergy")->positionForValue(-2.0f), 201);
    const run::Demonstration& sixteen = demo("sixteen-waves");
    // Amplitudes count up from the minimum: (-0.5 + 1) / 0.01 + 1 = 51. The mean momentum in the
    // next check counts down from its maximum: (2 - 1) / 0.02 + 1 = 51, where counting up would
    // give 151.
    EXPECT_EQ(fieldNamed(sixteen, "amplitude[1]")->positionForValue(-0.5f), 51);
    EXPECT_EQ(fieldNamed(sixteen, "meanMomentum")->positionForValue(1.0f), 51);
    // Time step and scale have no offset of 1: the position is the value in steps, 0.37 / 0.01 =
    // 37, and a scale of 10.4 goes to the nearest whole position, 10.
    EXPECT_EQ(fieldNamed(sixteen, "timeStep")->positionForValue(0.37f), 37);
    EXPECT_EQ(fieldNamed(sixteen, "horizontalScale")->positionForValue(10.4f), 10);
}

TEST_F(FreeRun, SetAmplitudeZeroDrawsThatComponentFlatOnItsBaseline) {
    app::HeadlessRun run;
    // Frame 0 is still drawn before the run stops, hence the one frame expected below.
    run.stopAfterFrame = 0;
    run.settings = {{"amplitude[3]", "0"}};
    const app::HeadlessResult result = app::runHeadless(demo("five-waves"), canvas, run);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.framesShown, 1);
    EXPECT_EQ(free::FiveWaveParameters.amplitude[2].load(), 0.0f);
    int green = 0;
    // Samples the row of the third component every 10 pixels: (652 - 52) / 10 + 1 = 61 points. All
    // of them must be ink, which a curve swinging away from that row would not give.
    for (int x = 52; x <= 652; x += 10) green += isInk(canvas.pixel(x, 480));
    EXPECT_EQ(green, 61);
}

// ---- scenes and the end of a run

struct ScaleChange {
    // The first five members are set by the test; watchScaleChange fills in the others during the
    // run.
    int changeFrame;
    int barId;
    std::atomic<float>* scale;
    int axisY;
    int timeX;
    // The flags start at the values the test rejects, so a callback that never reaches its two
    // frames cannot let the test pass.
    bool parameterArrived = false;
    bool oldTickBefore = false;
    bool oldTickAfter = true, newTickAfter = false;
    std::vector<std::uint32_t> timeBefore{}, timeAfter{};
};

// Covers 60 by 24 pixels from timeX, the x where the caption ends and the number begins.
platform::Rect timePlace(int timeX) { return platform::Rect{timeX, 42, timeX + 60, 66}; }
bool timeShown(const raster::Canvas& dc, int timeX) { return inkIn(dc, timePlace(timeX)) > 0; }
// The pixels where the running time stands, to tell one number from another.
std::vector<std::uint32_t> timePixels(const raster::Canvas& dc, int timeX) {
    std::vector<std::uint32_t> pixels;
    const platform::Rect r = timePlace(timeX);
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            const platform::Rgb c = dc.pixel(x, y);
            // Packs the three channels into one number, so two results are equal only if the place
            // looks the same pixel for pixel.
            pixels.push_back(std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b);
        }
    }
    return pixels;
}

// What the running time looks like at a scene's first frame: the time 0.
std::vector<std::uint32_t> timeZeroPixels(const run::Demonstration& d, raster::Canvas& dc, int timeX) {
    app::HeadlessRun run;
    // Stopping after frame 0 leaves the first frame's picture on dc, over whatever was there
    // before.
    run.stopAfterFrame = 0;
    EXPECT_TRUE(app::runHeadless(d, dc, run).ok);
    EXPECT_TRUE(timeShown(dc, timeX)) << "no time with the first frame";
    return timePixels(dc, timeX);
}

// The running time of five and sixteen waves: 0 from the first frame, then each whole
// femtosecond on the frame whose time first reaches it, summed frame by frame in single
// precision as the animation sums it.
struct TimeWatch {
    int timeX;
    std::vector<std::vector<std::uint32_t>> shown{};  // per frame
    bool shownAtFirstFrame = false;
};

void watchTime(int frame, raster::Canvas& dc, run::DialogModel&, void* context) {
    // The context must point to a TimeWatch. One entry is added per call, so shown[n] belongs to
    // frame n, and the test checks the size before relying on that.
    auto& w = *static_cast<TimeWatch*>(context);
    w.shown.push_back(timePixels(dc, w.timeX));
    if (frame == 0) w.shownAtFirstFrame = timeShown(dc, w.timeX);
}

TEST_F(FreeRun, FiveAndSixteenWavesShowTheTimeZeroFirstAndEachWholeFemtosecondWhenReached) {
    struct Case {
        const char* name;
        const char* timeStep;
    } cases[] = {{"five-waves", "0.2"}, {"five-waves", "0.37"}, {"sixteen-waves", "0.01"}, {"sixteen-waves", "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " time step " + c.timeStep);
        // The caption's width depends on the selected font, so the font has to be chosen before
        // measuring.
        canvas.selectFont(draw::Palette.fontLarge);
        TimeWatch watch{691 + draw::captionWidth(canvas, "Time =")};
        app::HeadlessRun run;
        run.settings = {{"timeStep", c.timeStep}};
        // Ends each run past 3 fs but before 4 fs: a step of 0.2 gives 17 frames and 3.4 fs, 0.37
        // gives 9 frames and 3.33 fs, and 1 gives 3 frames and 3 fs.
        run.stopAfterFrame = static_cast<int>(3.5f / std::stof(c.timeStep));
        run.onFrame = watchTime;
        run.context = &watch;
        ASSERT_TRUE(app::runHeadless(demo(c.name), canvas, run).ok);
        ASSERT_EQ(watch.shown.size(), static_cast<std::size_t>(run.stopAfterFrame + 1));
        EXPECT_TRUE(watch.shownAtFirstFrame);
        const float step = fieldNamed(demo(c.name), "timeStep")->currentValue();  // as the bar stored it
        float t = 0.0f;
        int changes = 0;
        for (std::size_t n = 1; n < watch.shown.size(); ++n) {
            const float before = t;
            // Rounding makes this running sum differ slightly from n * step, which can move a
            // whole femtosecond to a neighbouring frame, so a product would not do here.
            t += step;
            // With a step of 0.37 the sum passes 1 at frame 3 (1.11), 2 at frame 6 (2.22) and 3 at
            // frame 9 (3.33); the picture has to stay unchanged on the other frames.
            const bool newWholeFs = std::trunc(t) > std::trunc(before);
            const bool changed = watch.shown[n] != watch.shown[n - 1];
            EXPECT_EQ(changed, newWholeFs) << "frame " << n << " at " << t << " fs";
            changes += changed;
        }
        EXPECT_EQ(changes, 3);  // 1, 2 and 3 fs
    }
}

void watchScaleChange(int frame, raster::Canvas& dc, run::DialogModel& panel, void* context) {
    auto& w = *static_cast<ScaleChange*>(context);
    if (frame == w.changeFrame) {
        w.oldTickBefore = tickAt(dc, 164, w.axisY + 5);  // tick 1 at 80 pm per pixel
        w.timeBefore = timePixels(dc, w.timeX);
        // Position 10 of the scale bar stands for the scale 10, the value the loop below waits
        // for.
        panel.post(platform::scrollMessage(platform::MessageKind::hScroll, w.barId, platform::scrollThumbTrack, 10));
        // Hold this frame's end until the panel has stored the scale, as a user's drag would
        // have done while the frame was drawn.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);  // a hang guard only
        while (w.scale->load() != 10.0f && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        // The loop also ends at the deadline, so the scale is read once more to tell an arrival
        // from a timeout.
        w.parameterArrived = w.scale->load() == 10.0f;
    } else if (frame == w.changeFrame + 1) {
        // Looks at the same spot as before the change: ink still there would mean that the old
        // axis was not cleared.
        w.oldTickAfter = tickAt(dc, 164, w.axisY + 5);
        w.newTickAfter = tickAt(dc, 252, w.axisY + 5);  // tick 1 at 10 pm per pixel
        w.timeAfter = timePixels(dc, w.timeX);
    }
}

TEST_F(FreeRun, NewHorizontalScaleStartsANewSceneAfterTheFrameInProgress) {
    struct Case {
        const char* name;
        int barId;
        std::atomic<float>* scale;
        int axisY;
    };
    const Case cases[] = {
        {"five-waves", free::fiveWaveScaleBar, &free::FiveWaveParameters.horizontalScale, 660},
        {"sixteen-waves", free::sixteenWaveScaleBar, &free::SixteenWaveParameters.horizontalScale, 520},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case needs the start scale, because the callback looks for the old tick where 80 pm
        // per pixel puts it.
        test::restoreFreeStartValues();
        canvas.selectFont(draw::Palette.fontLarge);
        ScaleChange watch{10, c.barId, c.scale, c.axisY, 691 + draw::captionWidth(canvas, "Time =")};
        const std::vector<std::uint32_t> timeZero = timeZeroPixels(demo(c.name), canvas, watch.timeX);
        app::HeadlessRun run;
        run.stopAfterFrame = watch.changeFrame + 1;
        run.onFrame = watchScaleChange;
        run.context = &watch;
        const app::HeadlessResult result = app::runHeadless(demo(c.name), canvas, run);
        ASSERT_TRUE(result.ok) << result.error;
        // Frames are counted across the change of scene: 0 to 11 make 12, which is 10 + 2.
        EXPECT_EQ(result.framesShown, watch.changeFrame + 2);
        // Stops here if the scale never arrived, since the comparisons below would then say
        // nothing about a new scene.
        ASSERT_TRUE(watch.parameterArrived);
        // Frame 10 (t = 2 fs) still belongs to the old scene ...
        EXPECT_TRUE(watch.oldTickBefore);
        EXPECT_NE(watch.timeBefore, timeZero);
        // ... the next frame is frame 0 of a new one: cleared, relabelled, the time back at 0.
        EXPECT_FALSE(watch.oldTickAfter);
        EXPECT_TRUE(watch.newTickAfter);
        EXPECT_EQ(watch.timeAfter, timeZero);
    }
}

// Runs of many frames do not need their strokes: with no pens in the Palette the canvas skips
// every polyline, while the frame count, the text and the scenes stay as they are.
class FreeLongRun : public FreeRun {
protected:
    void SetUp() override {
        // The base class comes first, because the Palette must exist before it can be saved and
        // stripped of its pens.
        FreeRun::SetUp();
        saved = draw::Palette;
        // penOrange2 stays: no free-particle picture uses it, and it marks the Palette as made.
        for (raster::Pen* p : {&draw::Palette.penRed1, &draw::Palette.penGreen2, &draw::Palette.penBlue1,
                               &draw::Palette.penViolet2, &draw::Palette.penLightGrey1, &draw::Palette.penDarkGrey1,
                               &draw::Palette.penTurquoise1, &draw::Palette.penBlackB}) {
            *p = nullptr;
        }
    }
    void TearDown() override {
        // Without this the tests that follow in the same process would draw no strokes and find no
        // ticks or curves.
        draw::Palette = saved;
        FreeRun::TearDown();
    }
    draw::PaletteRecord saved;
};

struct SceneEnd {
    int lastFrame;
    int timeX;
    std::vector<std::uint32_t> timeAtLastFrame{}, timeAfterLastFrame{};
};

// Keeps just two frames. Storing each one as watchTime does would mean 60 * 24 = 1440 numbers for
// each of about 20000 frames.
void watchSceneEnd(int frame, raster::Canvas& dc, run::DialogModel&, void* context) {
    auto& w = *static_cast<SceneEnd*>(context);
    if (frame == w.lastFrame) w.timeAtLastFrame = timePixels(dc, w.timeX);
    if (frame == w.lastFrame + 1) w.timeAfterLastFrame = timePixels(dc, w.timeX);
}

TEST_F(FreeLongRun, FiveAndSixteenWavesStartOverAfterFrame20000) {
    for (const char* name : {"five-waves", "sixteen-waves"}) {
        SCOPED_TRACE(name);
        canvas.selectFont(draw::Palette.fontLarge);
        SceneEnd watch{20000, 691 + draw::captionWidth(canvas, "Time =")};
        const std::vector<std::uint32_t> timeZero = timeZeroPixels(demo(name), canvas, watch.timeX);
        app::HeadlessRun run;
        // One frame beyond the scene's last, so the run takes in the first frame of the next
        // scene. The count goes on over both scenes: 0 to 20001 make 20002.
        run.stopAfterFrame = 20001;
        run.onFrame = watchSceneEnd;
        run.context = &watch;
        const app::HeadlessResult result = app::runHeadless(demo(name), canvas, run);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(result.framesShown, 20002);
        EXPECT_FALSE(result.threadEndedItself);
        // Guards the check that follows: if the number had stood at 0 all along, finding 0 after
        // the change would prove nothing.
        EXPECT_NE(watch.timeAtLastFrame, timeZero);
        EXPECT_EQ(watch.timeAfterLastFrame, timeZero);  // the new scene starts at the time 0
    }
}

TEST_F(FreeLongRun, TwoWaveThreadEndsByItselfAfterFrame100000AndStopThenClosesThePanel) {
    app::HeadlessRun run;
    run.stopAfterFrame = 200000;  // never reached: the thread ends first
    const app::HeadlessResult result = app::runHeadless(demo("two-waves"), canvas, run);
    ASSERT_TRUE(result.ok) << result.error;
    // The end of the thread is not an error: the result is still ok, and the flag tells this end
    // from one caused by the frame limit.
    EXPECT_TRUE(result.threadEndedItself);
    EXPECT_EQ(result.framesShown, 100001);  // frames 0 to 100000
}

// With the largest amplitudes the curves leave their bands and sweep over the frame and the zero
// line (and reach the tops of the axis ticks) frame after frame; what their erasing blackens of
// that fixed picture is drawn again.
TEST_F(FreeRun, CurvesOutsideTheirBandsLeaveTheFixedPictureInPlace) {
    struct Case {
        const char* name;
        // Draws the fixed picture for a given scale and returns the x at which the running time
        // stands.
        int (*scene)(raster::Canvas&, float);
        const char* amplitude;
        int amplitudes;
    } cases[] = {{"five-waves", free::drawFiveWaveScene, "2", 5},
                 {"sixteen-waves", free::drawSixteenWaveScene, "1", 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::restoreFreeStartValues();
        app::HeadlessRun run;
        for (int j = 1; j <= c.amplitudes; ++j)
            run.settings.emplace_back("amplitude[" + std::to_string(j) + "]", c.amplitude);
        run.stopAfterFrame = 399;
        ASSERT_TRUE(app::runHeadless(demo(c.name), canvas, run).ok);

        // A second canvas of the same size receives the fixed picture alone, without curves, as
        // the reference for the run's last frame.
        raster::Canvas fixed(canvas.clientRect().right, canvas.clientRect().bottom);
        draw::beginScene(fixed);
        // Uses the scale in force during the run; with another one the ticks would stand elsewhere
        // and count as lost.
        const int timeX = c.scene(fixed, fieldNamed(demo(c.name), "horizontalScale")->currentValue());
        const platform::Rect number = timePlace(timeX);
        const platform::Rgb black = platform::rgb(0, 0, 0);
        int fixedPixels = 0, lost = 0;
        for (int y = 0; y < fixed.clientRect().bottom; ++y) {
            for (int x = 0; x < fixed.clientRect().right; ++x) {
                // Black pixels of the reference are background and have nothing to lose. The
                // number's place is left out because its content changes with the time.
                if (fixed.pixel(x, y) == black ||
                    (x >= number.left && x < number.right && y >= number.top && y < number.bottom))
                    continue;
                ++fixedPixels;
                // Only a pixel that turned black counts as lost; a curve of the last frame may
                // still cover the fixed picture in its own colour.
                lost += canvas.pixel(x, y) == black;
            }
        }
        // Makes sure there was a picture to compare: an empty reference would give 0 lost pixels
        // as well.
        EXPECT_GT(fixedPixels, 2000);
        EXPECT_EQ(lost, 0) << "of " << fixedPixels << " pixels of the fixed picture";
    }
}

TEST_F(FreeRun, StopEndsARunAfterTheFrameInProgress) {
    for (const char* name : {"two-waves", "five-waves", "sixteen-waves"}) {
        SCOPED_TRACE(name);
        app::HeadlessRun run;
        run.stopAfterFrame = 3;
        const app::HeadlessResult result = app::runHeadless(demo(name), canvas, run);
        ASSERT_TRUE(result.ok) << result.error;
        // Frames 0 to 3 are shown, the one in progress at the stop included. The two-wave thread
        // too is ended by the stop here, far before its own last frame.
        EXPECT_EQ(result.framesShown, 4);
        EXPECT_FALSE(result.threadEndedItself);
    }
}

TEST_F(FreeRun, TwoWaveTimeZeroIsShownWithTheFirstFrame) {
    app::HeadlessRun run;
    run.stopAfterFrame = 0;
    const app::HeadlessResult result = app::runHeadless(demo("two-waves"), canvas, run);
    ASSERT_TRUE(result.ok) << result.error;
    canvas.selectFont(draw::Palette.fontLarge);
    // The two-wave picture has its time elsewhere, with the caption at x 683 and the number in
    // rows 442 to 465, so timePlace does not fit and the rectangle is given here.
    const int timeX = 683 + draw::captionWidth(canvas, "Time =");
    EXPECT_GT(inkIn(canvas, platform::Rect{timeX, 442, timeX + 60, 466}), 0);
}

}  // namespace
}  // namespace mv
