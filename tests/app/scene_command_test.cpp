// A scene passed on: the copied render command, run by the real render tool in a fresh
// process, draws the picture of the run it was copied from.
#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/wait.h>

#include <QImage>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/demonstration_table.h"
#include "app/headless_runner.h"
#include "app/scene_command.h"
#include "app/strict_number.h"
#include "bound/bound_panel.h"
#include "run/lecture_controls.h"

namespace mv {
namespace {

const run::Demonstration& demo(const char* name) {
    const run::Demonstration* d = app::findDemonstrationByName(name);
    EXPECT_NE(d, nullptr) << name;
    return *d;
}

int runShell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// After the panel opened: the settings, then bar moves of the kind a preset follows.
struct Move {
    int bar;
    bool vertical;
    int position;
};

struct RoundTripCase {
    const char* demo;
    std::vector<std::pair<std::string, std::string>> settings;
    std::vector<Move> moves;  // made before frame 0, as a teacher would before START
    int frames;
    bool numbers;
    bool expectations = false;  // the key X
    bool imaginary = false;     // the key I
};

struct MoveScript {
    const std::vector<Move>* moves;
};

// The thread goes on only once the panel has taken every move, so that they make one redraw of
// frame 0 together.
void moveBars(int frame, raster::Canvas&, run::DialogModel& panel, void* context) {
    if (frame != 0) return;
    const std::vector<Move>& moves = *static_cast<MoveScript*>(context)->moves;
    for (const Move& m : moves) {
        panel.post(platform::scrollMessage(m.vertical ? platform::MessageKind::vScroll : platform::MessageKind::hScroll,
                                           m.bar, platform::scrollThumbPosition, m.position));
    }
    for (const Move& m : moves) {
        while (panel.scrollPos(m.bar) != m.position) std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
}

TEST(SceneCommand, TheCopiedCommandDrawsThePictureInAFreshRenderTool) {
    // The harmonic panel opens with the amplitudes as it finds them: first, while they are the
    // program's start values (after a preset of another run the bars could not give them).
    const std::vector<RoundTripCase> cases = {
        {"harmonic", {{"amplitude[2]", "0.4"}}, {}, 75, false},
        // Alpha moved, then one amplitude by hand: alpha must come first in the command.
        {"box",
         {{"timeStep", "0.1"}},
         {{bound::alphaBarId, true, bound::alphaPositionFromValue(0.5f)}, {bound::amplitudeBarIds[3], false, 51}},
         90,
         false},
        // The thin-wall box's Alpha bar gives its even-state packet, not the coherent one.
        {"thin-wall-box", {}, {{bound::alphaBarId, true, bound::alphaPositionFromValue(1.0f)}}, 60, true},
        {"morse2", {{"amplitude[9]", "0.3"}, {"amplitude[0]", "0"}}, {}, 40, true},
        {"box", {{"amplitude[1]", "0.7"}, {"timeStep", "0.25"}}, {}, 160, false, true},
        {"morse", {}, {{bound::alphaBarId, true, bound::alphaPositionFromValue(2.5f)}}, 120, true, true},
        {"double-box", {{"alpha", "0"}, {"amplitude[1]", "1"}, {"timeStep", "0.5"}}, {}, 90, false, false, true},
        {"harmonic", {{"alpha", "2"}}, {}, 150, true, true, true},
        {"two-waves", {{"potentialEnergy", "0.5"}, {"kineticEnergy2", "2.2"}}, {}, 130, true},
        {"five-waves", {{"kineticEnergy[3]", "1.5"}, {"horizontalScale", "40"}, {"amplitude[5]", "0"}}, {}, 70, false},
        {"sixteen-waves", {{"meanMomentum", "1"}, {"timeStep", "0.5"}}, {}, 50, true},
    };
    for (const RoundTripCase& c : cases) {
        SCOPED_TRACE(c.demo);
        const run::Demonstration& d = demo(c.demo);
        raster::Canvas canvas(1100, 780);
        MoveScript script{&c.moves};
        app::HeadlessRun run;
        run.settings = c.settings;
        run.showNumbers = c.numbers;
        run.showExpectations = c.expectations;
        run.showImaginary = c.imaginary;
        run.stopAfterFrame = c.frames - 1 + (c.moves.empty() ? 0 : 1);  // the moves draw frame 0 again
        run.onFrame = moveBars;
        run.context = &script;
        const app::HeadlessResult result = app::runHeadless(d, canvas, run);
        ASSERT_TRUE(result.ok) << result.error;

        // What Ctrl+C in the panel would copy at that moment.
        app::SceneView view;
        view.frames = result.lastSceneFrame + 1;
        view.width = 1100;
        view.height = 780;
        view.numbers = c.numbers;
        view.expectations = c.expectations;
        view.imaginary = c.imaginary;
        std::string command = app::sceneRenderCommand(d, view);
        ASSERT_EQ(command.rfind("marovelin-render ", 0), 0u) << command;
        EXPECT_EQ(view.frames, c.frames);
        // Named per process: other runs of this test on the machine use the same folder.
        const std::string out = ::testing::TempDir() + "scene-" + c.demo + "-" + std::to_string(::getpid()) + ".png";
        command = std::string(MAROVELIN_RENDER) + command.substr(std::string("marovelin-render").size());
        command.replace(command.rfind("--out scene.png"), std::string("--out scene.png").size(), "--out '" + out + "'");
        ASSERT_EQ(runShell(command + " >/dev/null 2>&1"), 0) << command;

        QImage rendered(QString::fromStdString(out));
        ASSERT_FALSE(rendered.isNull());
        rendered = rendered.convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(rendered.width(), 1100);
        ASSERT_EQ(rendered.height(), 780);
        int different = 0;
        for (int y = 0; y < 780; ++y) {
            for (int x = 0; x < 1100; ++x) {
                const platform::Rgb p = canvas.pixel(x, y);
                const QRgb q = rendered.pixel(x, y);
                different += platform::rgb(qRed(q), qGreen(q), qBlue(q)) != p;
            }
        }
        EXPECT_EQ(different, 0) << command;
        std::remove(out.c_str());
    }
}

TEST(SceneCommand, GivesOnlyWhatDiffersAlphaFirstAndTheAddressSaysTheSame) {
    const run::Demonstration& box = demo("box");
    raster::Canvas canvas(900, 700);
    app::HeadlessRun run;
    run.stopAfterFrame = 3;
    run.settings = {{"timeStep", "0.05"}, {"alpha", "0.75"}, {"amplitude[16]", "0.5"}};
    ASSERT_TRUE(app::runHeadless(box, canvas, run).ok);
    app::SceneView view;
    view.frames = 4;
    view.width = 900;
    view.height = 700;
    EXPECT_EQ(
        app::sceneRenderCommand(box, view),
        "marovelin-render box --frames 4 --size 900x700 --set alpha=0.75 --set 'amplitude[16]=0.5' --out scene.png");
    EXPECT_EQ(app::sceneAddress(box, view), "marovelin.html#demo=box&set=alpha=0.75&set=amplitude[16]=0.5&frames=4");

    // The box opens at alpha 1.2 with its coherent packet: nothing to give.
    run.settings.clear();
    ASSERT_TRUE(app::runHeadless(box, canvas, run).ok);
    EXPECT_EQ(app::sceneRenderCommand(box, view), "marovelin-render box --frames 4 --size 900x700 --out scene.png");
}

TEST(SceneCommand, NumbersAreTheShortestThatReadBackExactly) {
    const std::pair<float, const char*> cases[] = {
        {0.1f, "0.1"},
        {1.2f, "1.2"},
        {0.005f, "0.005"},
        {80.0f, "80"},
        {-0.25f, "-0.25"},
        {0.0f, "0"},
        {1.0f / 3.0f, "0.33333334"},
        {3e-9f, "0.000000003"},
        {-0.0f, "0"},
        {1.5e-12f, "1.49999999e-12"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(app::shortestFloatText(value), text) << text;
        // What is copied is read back by the strict reader of --set and the addresses.
        float back = 1;
        EXPECT_EQ(app::readDecimal(app::shortestFloatText(value), value < 0, &back), "") << text;
        EXPECT_EQ(back, value) << text;
    }
}

}  // namespace
}  // namespace mv
