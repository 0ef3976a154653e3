// The six bound-state Demonstrations as the program has them: their pictures from their real
// set-ups, their menu wiring, their panels' templates and their render-tool fields.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/demonstration_table.h"
#include "app/headless_runner.h"
#include "bound/bound_curve_set.h"
#include "bound/bound_panel.h"
#include "bound/bound_plot_layout.h"
#include "bound/bound_run_parameters.h"
#include "bound/bound_variants.h"
#include "draw/palette.h"
#include "resources/dialog_ids.h"
#include "resources/templates.h"
#include "run/run_flags.h"
#include "states/eigen_basis.h"

namespace mv {
namespace {

// Compares exact pixel colours and exact parameter values, so the demonstrations are judged by
// what reaches the canvas and the shared run record. The picture tests draw into one canvas held
// by the fixture, either the axes alone or the full sequence around a variant's set-up, and then
// probe chosen rows and columns. The menu, panel and run tests start from the demonstration table
// and pass settings through a panel, as a render request would. The variants' grids, the run
// record and the run flags are global, so values written by one step are still there for the next.
constexpr platform::Rgb blackPixel = platform::rgb(0, 0, 0);
constexpr platform::Rgb lightGrey = platform::rgb(221, 221, 221);
constexpr platform::Rgb greenPixel = platform::rgb(15, 255, 15);
constexpr platform::Rgb turquoise = platform::rgb(0, 224, 192);
constexpr platform::Rgb blue = platform::rgb(13, 10, 255);
constexpr platform::Rgb red = platform::rgb(255, 15, 15);
constexpr platform::Rgb orange = platform::rgb(255, 160, 80);

// The palette must exist before any drawing, and labelIs takes its font from it. GoogleTest builds
// a new fixture for each test, so canvas and curves start fresh there, but within a test they
// carry over from one picture to the next.
class BoundVariants : public ::testing::Test {
protected:
    void SetUp() override { draw::createPalette(); }

    // The picture as a cycle draws it before its first frame.
    void drawStaticPicture(const bound::BoundVariant& variant) {
        // The grid is reached through a pointer and keeps these values after the call. Two pixels
        // per step put grid point i at column 52 + 2 * i, the formula the wall checks use.
        variant.grid->pixelsPerStep = 2;
        variant.grid->pmPerPixel = variant.pmPerPixel;
        bound::drawBoundPictureBeforeSetUp(canvas, variant, curves);
        // The column width is set before the variant's own set-up runs, and the second half of the
        // picture is drawn only after it, because that half shows what the set-up produced.
        bound::setCurveSetColumns(curves, 2);
        variant.setUp();
        bound::drawBoundPictureAfterSetUp(canvas, variant, curves);
    }
    // Scans from left to right, so the result is in ascending order and front() and back() are the
    // outermost matches. Columns outside 30..679 are not looked at.
    std::vector<int> columnsOn(int y, platform::Rgb colour) const {
        std::vector<int> columns;
        for (int x = 30; x < 680; ++x) {
            if (canvas.pixel(x, y) == colour) columns.push_back(x);
        }
        return columns;
    }
    // The tick label: a three-character field drawn at (x - 15, 682) in light grey.
    bool labelIs(int x, const char* text) const {
        // Draws the wanted label alone on a second canvas of the same size and compares the field
        // pixel by pixel, so wrong text, font, colour or position all give a mismatch.
        raster::Canvas expected(1000, 760);
        expected.selectFont(draw::Palette.fontLarge);
        expected.setTextColour(draw::textLightGrey);
        expected.setBackgroundMode(raster::BackgroundMode::transparent);
        expected.textOut(x - 15, 682, text, 3);
        // Counts the label's own ink, because two empty fields would also agree. More than 10
        // inked pixels are needed for a match to count.
        int inked = 0;
        for (int y = 682; y < 700; ++y) {
            for (int px = x - 15; px < x + 22; ++px) {
                if (canvas.pixel(px, y) != expected.pixel(px, y)) return false;
                inked += expected.pixel(px, y) != blackPixel;
            }
        }
        return inked > 10;
    }
    // Samples every second row, so the result is roughly half the real pixel count. The thresholds
    // in the tests are meant for this sampled number.
    int countColour(platform::Rgb colour) const {
        int count = 0;
        for (int y = 10; y < 660; y += 2) {
            for (int x = 48; x < 655; ++x) count += canvas.pixel(x, y) == colour;
        }
        return count;
    }
    raster::Canvas canvas{1000, 760};
    bound::BoundCurveSet curves;
};

// The expected columns follow from scale and truncation. With 0.3 pm per pixel and the origin at
// column 142, 50 pm is 166.67 pixels, cut to 166, which gives 308. The first tick, 25 pm left of
// the origin, lies 83 pixels away at 59. Ticks every 5 pm from -25 to 150 make 36.
TEST_F(BoundVariants, AxesOfTheThreeGridKinds) {
    struct Case {
        const bound::BoundVariant* variant;
        int tickCount, first, last;
        std::vector<int> longTicks;
        std::vector<const char*> labels;
    } cases[] = {
        {&bound::boxVariant, 36, 59, 641, {142, 308, 475, 641}, {"  0", " 50", "100", "150"}},
        {&bound::doubleBoxVariant, 36, 59, 641, {142, 308, 475, 641}, {"  0", " 50", "100", "150"}},
        {&bound::thinWallBoxVariant, 36, 59, 641, {142, 308, 475, 641}, {"  0", " 50", "100", "150"}},
        {&bound::morse2Variant, 36, 59, 641, {142, 308, 475, 641}, {"  0", " 50", "100", "150"}},
        {&bound::morseVariant, 48, 55, 641, {142, 266, 391, 516, 641}, {"  0", " 50", "100", "150", "200"}},
        {&bound::harmonicVariant,
         61,
         55,
         649,
         {55, 154, 253, 352, 451, 550, 649},
         {"-30", "-20", "-10", "  0", " 10", " 20", " 30"}},
    };
    for (const Case& c : cases) {
        // Four cases share first column 59. The other two both start at 55, so their tick count
        // tells them apart in a failure message.
        SCOPED_TRACE(c.first == 59 ? "0.3 pm per pixel" : (c.tickCount == 48 ? "Morse" : "harmonic"));
        bound::drawBoundPictureBeforeSetUp(canvas, *c.variant, curves);
        // Row 665 crosses short and long ticks alike, while row 674 is reached by the long ones
        // only. The canvas still held the previous case's picture, so an exact count also shows
        // that none of its ticks remain.
        const std::vector<int> ticks = columnsOn(665, lightGrey);
        ASSERT_EQ(static_cast<int>(ticks.size()), c.tickCount);
        EXPECT_EQ(ticks.front(), c.first);
        EXPECT_EQ(ticks.back(), c.last);
        EXPECT_EQ(columnsOn(674, lightGrey), c.longTicks);
        EXPECT_EQ(columnsOn(681, lightGrey), std::vector<int>{});  // long ticks end above the labels
        for (std::size_t k = 0; k < c.longTicks.size(); ++k) {
            EXPECT_TRUE(labelIs(c.longTicks[k], c.labels[k])) << c.labels[k];
        }
    }
    // At 0.3 pm per pixel the tick for 15 pm lands 49 pixels right of the origin, not 50.
    bound::drawBoundPictureBeforeSetUp(canvas, bound::boxVariant, curves);
    const std::vector<int> ticks = columnsOn(665, lightGrey);
    EXPECT_TRUE(std::set<int>(ticks.begin(), ticks.end()).count(142 + 49));
    EXPECT_FALSE(std::set<int>(ticks.begin(), ticks.end()).count(142 + 50));
}

TEST_F(BoundVariants, WallsOfTheBoxesLieOnTheirRows) {
    // Box: 0.5 eV at 780 pixels per eV is row 269, outside the well of points 101..199.
    drawStaticPicture(bound::boxVariant);
    // Zero energy lies on row 659, so the wall is at 659 - 0.5 * 780 = 269. The extra 1 picks the
    // pixel between two grid points, which tests the connecting line: point 30 gives column 113.
    for (int i : {30, 80, 220, 290}) EXPECT_EQ(canvas.pixel(52 + 2 * i + 1, 269), greenPixel) << i;
    EXPECT_EQ(canvas.pixel(52 + 2 * 150 + 1, 659), greenPixel);
    // Three rows below the wall line the picture is black, so the potential is drawn as a line and
    // not as a filled area.
    EXPECT_EQ(canvas.pixel(52 + 2 * 80 + 1, 272), blackPixel);
    EXPECT_GT(countColour(turquoise), 500);
    // Neither count can be negative, so a sum of zero means that both colours are absent.
    EXPECT_EQ(countColour(blue) + countColour(red), 0);

    // Thin-wall box: 0.175 eV at 2400 pixels per eV is row 239, on points 135..139 and 161..165.
    drawStaticPicture(bound::thinWallBoxVariant);
    // Here the wall row is 659 - 0.175 * 2400 = 239. The probed points lie inside the two walls,
    // and the next two checks look between them and to their left.
    for (int i : {136, 138, 162, 164}) EXPECT_EQ(canvas.pixel(52 + 2 * i, 239), greenPixel) << i;
    EXPECT_EQ(canvas.pixel(52 + 2 * 150, 239), blackPixel);
    EXPECT_EQ(canvas.pixel(52 + 2 * 100, 239), blackPixel);
    EXPECT_GT(countColour(blue), 200);
    EXPECT_GT(countColour(red), 200);
    // The same canvas held the box's turquoise curves a moment ago, so this also requires the new
    // picture to have replaced them.
    EXPECT_EQ(countColour(turquoise), 0);

    drawStaticPicture(bound::doubleBoxVariant);
    EXPECT_GT(countColour(blue), 200);
    EXPECT_GT(countColour(red), 200);
    EXPECT_EQ(countColour(turquoise), 0);
}

TEST_F(BoundVariants, MenuCommandsStartTheirDemonstrationsWithTheirPanels) {
    struct Case {
        std::uint32_t command;
        const char* renderName;
        const char* menuText;
        int dialogId;
        bool hasStart;
    } cases[] = {
        {40013, "harmonic", "Particle in Harmonic Potential", resources::harmonicDialogId, false},
        {40016, "morse", "Particle in Morse Potential", resources::morseDialogId, true},
        {40019, "morse2", "Particle in Morse Potential 2", resources::morse2DialogId, true},
        {40022, "box", "Particle in a Box", resources::boxDialogId, true},
        {40025, "double-box", "Particle in a double Box", resources::doubleBoxDialogId, true},
        {40024, "thin-wall-box", "Particle in a thin wall Box", resources::thinWallBoxDialogId, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.renderName);
        // Both lookups must return the same pointer, so the menu and the render tool share one
        // table entry and cannot drift apart.
        const run::Demonstration* demo = app::findDemonstrationByCommand(c.command);
        ASSERT_NE(demo, nullptr);
        EXPECT_EQ(demo, app::findDemonstrationByName(c.renderName));
        EXPECT_STREQ(demo->menuText, c.menuText);
        EXPECT_EQ(demo->dialogId, c.dialogId);
        EXPECT_EQ(demo->entry.waitsForStart, c.hasStart);

        // The panel's template has START exactly when the panel answers it, and its rows carry
        // the identifiers the panel procedure addresses.
        const platform::DialogTemplate* dialog = resources::findDialogTemplate(c.dialogId);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->cx, 198);
        EXPECT_EQ(dialog->cy, 409);
        bool hasStop = false, hasStart = false;
        // Each state needs three controls: its bar, its amplitude label and its number. A missing
        // or doubled control changes the total checked after the loop, which is 51 for 17 states.
        int rowsFound = 0;
        for (int k = 0; k < dialog->controlCount; ++k) {
            const platform::ControlTemplate& control = dialog->controls[k];
            hasStop = hasStop || (control.id == resources::stopButtonId && std::string(control.text) == "STOP");
            hasStart = hasStart || (control.id == resources::startButtonId && std::string(control.text) == "START");
            for (int n = 0; n < states::stateCount; ++n) {
                if (control.id == bound::amplitudeBarIds[n]) {
                    EXPECT_EQ(control.kind, platform::ControlKind::horizontalScrollBar);
                    // Rows are 13 dialog units apart and count upwards from the bottom: state 0 is
                    // at y = 256 and state 16 at 256 - 208 = 48.
                    EXPECT_EQ(control.y, 256 - 13 * n);
                    ++rowsFound;
                }
                if (control.id == bound::amplitudeLabelIds[n]) {
                    EXPECT_EQ(control.y, 256 - 13 * n);
                    ++rowsFound;
                }
                if (control.id == resources::amplitudeNumberLabelIds[n]) {
                    EXPECT_EQ(control.y, 256 - 13 * n);
                    EXPECT_EQ(std::string(control.text), std::to_string(n));
                    ++rowsFound;
                }
            }
            if (control.id == bound::alphaBarId) {
                EXPECT_EQ(control.kind, platform::ControlKind::verticalScrollBar);
            }
            if (control.id == bound::timeStepBarId) {
                EXPECT_EQ(control.kind, platform::ControlKind::horizontalScrollBar);
            }
        }
        EXPECT_EQ(rowsFound, 3 * states::stateCount);
        EXPECT_TRUE(hasStop);
        EXPECT_EQ(hasStart, c.hasStart);
    }
}

TEST_F(BoundVariants, RenderFieldsSetTheNearestBarPosition) {
    const run::Demonstration& box = *app::findDemonstrationByName("box");
    run::DialogModel panel(box.panel);
    panel.init();
    // applySetting returns an empty string on success and a message otherwise. The amplitude goes
    // first because the alpha setting further down replaces all amplitudes it presets.
    EXPECT_EQ(app::applySetting(box, panel, "amplitude[16]", "0.57"), "");
    EXPECT_EQ(bound::BoundRunParameters.amplitude[16].load(), 0.57f);  // position 115, not 114
    EXPECT_EQ(panel.scrollPos(bound::amplitudeBarIds[16]), 115);
    EXPECT_EQ(app::applySetting(box, panel, "timeStep", "0.0123"), "");
    // One time-step position is worth 0.005, so 0.0123 is 2.46 positions, and the nearest, 2,
    // gives 0.01.
    EXPECT_EQ(bound::BoundRunParameters.timeStep.load(), 0.01f);
    EXPECT_EQ(app::applySetting(box, panel, "alpha", "0.9"), "");
    EXPECT_EQ(bound::BoundRunParameters.alpha.load(), 0.9f);
    EXPECT_EQ(panel.scrollPos(bound::alphaBarId), 129);
    // Through the Alpha bar: the coherent preset of the new alpha replaced amplitude[16].
    EXPECT_LT(bound::BoundRunParameters.amplitude[16].load(), 1e-6f);
    // The tested positions for alpha 0.9, 1.2 and 2.0 (129, 105 and 41) fit 201 - 80 * alpha. On
    // that scale 2.6 would be -7, which is off the bar. Index 17 in the next check is one past the
    // last state.
    EXPECT_NE(app::applySetting(box, panel, "alpha", "2.6"), "");
    EXPECT_NE(app::applySetting(box, panel, "amplitude[17]", "0.1"), "");

    // The thin-wall box answers its Alpha bar with the even packet.
    const run::Demonstration& thinWall = *app::findDemonstrationByName("thin-wall-box");
    run::DialogModel thinPanel(thinWall.panel);
    thinPanel.init();
    EXPECT_EQ(app::applySetting(thinWall, thinPanel, "alpha", "2.0"), "");
    EXPECT_EQ(bound::BoundRunParameters.alpha.load(), 2.0f);
    EXPECT_EQ(bound::BoundRunParameters.amplitude[8].load(), 0.48f);
    // State 7 is odd and must be exactly zero, while the even state 8 beside it carries weight.
    EXPECT_EQ(bound::BoundRunParameters.amplitude[7].load(), 0.0f);
}

// Called for each frame, but it measures only frame 2, the last one of the run. The context must
// point to an int that outlives the run.
void checkWaveMoved(int frame, raster::Canvas& canvas, run::DialogModel&, void* context) {
    if (frame != 2) return;
    int offBaseline = 0;
    // Looks at the 301 grid-point columns on the baseline's row 180. Where the wave has left the
    // baseline, the pixel there is no longer orange.
    for (int x = 52; x <= 652; x += 2) offBaseline += canvas.pixel(x, 180) != orange;
    *static_cast<int*>(context) = offBaseline;
}

TEST_F(BoundVariants, EveryDemonstrationRunsFromMenuToStop) {
    for (const char* name : {"harmonic", "morse", "morse2", "box", "double-box", "thin-wall-box"}) {
        SCOPED_TRACE(name);
        const run::Demonstration& demo = *app::findDemonstrationByName(name);
        app::HeadlessRun run;
        run.stopAfterFrame = 2;
        // Only state 12 has an amplitude: beyond the shown states of four of them, it still makes
        // the wave.
        for (int n = 0; n < states::stateCount; ++n) {
            // Every amplitude is set explicitly, zeros included, because the shared record would
            // otherwise bring in values from a preset or from the previous demonstration.
            run.settings.emplace_back("amplitude[" + std::to_string(n) + "]", n == 12 ? "1" : "0");
        }
        // The value -1 stays if the callback never sees frame 2, and the check for more than 50
        // then fails.
        int offBaseline = -1;
        run.onFrame = checkWaveMoved;
        run.context = &offBaseline;
        const app::HeadlessResult result = app::runHeadless(demo, canvas, run);
        ASSERT_TRUE(result.ok) << result.error;
        // Frames count from 0, so stopping after frame 2 shows frames 0, 1 and 2.
        EXPECT_EQ(result.framesShown, 3);
        EXPECT_GT(offBaseline, 50);
        // The stop request and the start event must both be gone after the run, since the next
        // demonstration in the loop uses the same global flags.
        EXPECT_FALSE(run::isSet(run::RunFlags.stopRequested));
        EXPECT_EQ(run::RunFlags.startEvent.load(), nullptr);
    }
}

}  // namespace
}  // namespace mv
