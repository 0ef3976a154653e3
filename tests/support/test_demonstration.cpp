/*
 * Supplies the tests with two Demonstrations built from one drawing loop and one panel procedure,
 * told apart by a flag for whether the run waits for START. The panel and the loop meet only in
 * the atomics of TestParameters: a scroll message stores a new level, and the loop reads it at its
 * next frame and counts each frame it draws. The same code adds the pair to the program's table
 * and lists that table without them.
 */
#include "support/test_demonstration.h"

#include <cmath>
#include <string>

#include "app/demonstration_table.h"
#include "draw/number_format.h"
#include "draw/palette.h"
#include "draw/segmented_redraw.h"
#include "draw/text_output.h"
#include "raster/display.h"
#include "resources/dialog_ids.h"
#include "run/run_flags.h"

namespace mv::test {

// Nothing here resets the record, so level, limit and count carry over from one run to the next
// until a test sets them.
TestRecord TestParameters;

namespace {

// Written by whichever drawing thread runs, without a lock, so the two threads must not draw at
// the same time.
draw::Curve testCurve;

unsigned runTestThread(bool waitsForStart) {
    raster::Canvas& dc = raster::mainWindowCanvas();
    draw::beginScene(dc);
    draw::drawCaption(dc, 10, 10, "Test");
    draw::prepareOpaqueNumbers(dc);
    draw::setCurveColumns(testCurve, 52, 2);
    draw::Curve* curves[] = {&testCurve};
    const raster::Pen pens[] = {draw::Palette.penGreen2};
    for (int frame = 0;; ++frame) {
        // With level 10 the line starts at y 290, climbs one pixel a frame to 241 at frame 49 and
        // drops back to 290 at frame 50.
        const int y = 300 - static_cast<int>(TestParameters.level.load(std::memory_order_relaxed)) - frame % 50;
        for (platform::Point& p : testCurve.current) p.y = y;
        draw::redrawCurves(dc, curves, pens, 1, frame != 0);
        TestParameters.framesDrawn.fetch_add(1);
        raster::presentFrame(dc);
        if (run::frameEndsRun(waitsForStart)) break;
        const int limit = TestParameters.frameLimit.load();
        // The limit is the last frame's index, not a count: 0 still draws one frame and 3 draws
        // four. It is read anew every frame, so a test may set it during a run.
        if (!waitsForStart && limit >= 0 && frame >= limit) break;
    }
    return run::endAnimationThread(waitsForStart);
}

unsigned waitingThread(void*) { return runTestThread(true); }
unsigned freeThread(void*) { return runTestThread(false); }

void showLevel(platform::DialogHost& dialog) {
    dialog.setItemText(testLevelLabel, draw::formatPanelNumber(TestParameters.level.load(), 2).text);
}

bool testPanel(platform::DialogHost& dialog, const platform::DialogMessage& m, bool hasStart) {
    switch (m.kind) {
    case platform::MessageKind::init:
        showLevel(dialog);
        dialog.setScrollRange(testLevelBar, 0, 100, false);
        dialog.setScrollPos(testLevelBar, static_cast<int>(TestParameters.level.load()), true);
        return true;
    case platform::MessageKind::command:
        if (m.command == platform::commandOk) {
            run::panelStop(dialog, hasStart);
            return true;
        }
        // Without a START button this command falls through and is reported as unhandled.
        if (m.command == platform::commandCancel && hasStart) {
            run::panelStart();
            return true;
        }
        return false;
    case platform::MessageKind::hScroll: {
        if (m.controlId != testLevelBar) return false;
        // The line steps count from the bar's present position, while the thumb codes replace it
        // with the message's own.
        int p = dialog.scrollPos(testLevelBar);
        if (m.code == platform::scrollThumbPosition || m.code == platform::scrollThumbTrack)
            p = m.position;
        else if (m.code == platform::scrollLineLeft)
            p = p - 1;
        else if (m.code == platform::scrollLineRight)
            p = p + 1;
        else
            return false;
        // A step left from 0 gives -1 and is brought back to 0, and 101 becomes 100.
        p = p < 0 ? 0 : (p > 100 ? 100 : p);
        // Stored before the label is rewritten, because showLevel() reads the level back from the
        // record.
        TestParameters.level.store(static_cast<float>(p));
        showLevel(dialog);
        dialog.setScrollPos(testLevelBar, p, true);
        return true;
    }
    default: return false;
    }
}

bool waitingPanel(platform::DialogHost& d, const platform::DialogMessage& m) { return testPanel(d, m, true); }
bool freePanel(platform::DialogHost& d, const platform::DialogMessage& m) { return testPanel(d, m, false); }

int levelPosition(float v) { return static_cast<int>(std::lround(v)); }
float levelValue() { return TestParameters.level.load(); }

// The bounds 0 and 100 repeat the bar's range and the clamp in testPanel(); change all three
// together.
const run::ParameterField testFields[] = {
    {"level", testLevelBar, platform::MessageKind::hScroll, 0.0f, 100.0f, levelPosition, levelValue},
};

}  // namespace

// The routine, waitsForStart and the panel must agree: each carries the same choice of waiting or
// not.
const run::Demonstration waitingTestDemonstration = {
    .renderName = "test-waiting",
    .menuText = "Test: Waiting",
    .command = 49001,
    .dialogId = resources::boxDialogId,
    .entry = {.routine = waitingThread, .waitsForStart = true},
    .panel = waitingPanel,
    .fields = testFields,
};
const run::Demonstration freeTestDemonstration = {
    .renderName = "test-free",
    .menuText = "Test: Free",
    .command = 49002,
    .dialogId = resources::twoWavesDialogId,
    .entry = {.routine = freeThread, .waitsForStart = false},
    .panel = freePanel,
    .fields = testFields,
};

// Returns pointers to the table's own entries, not copies. Only a "test-" at the very start of a
// render name excludes an entry.
std::vector<const run::Demonstration*> programDemonstrations() {
    std::vector<const run::Demonstration*> demos;
    for (int k = 0; k < app::demonstrationCount(); ++k) {
        const run::Demonstration& d = app::demonstrationAt(k);
        if (std::string(d.renderName).rfind("test-", 0) != 0) demos.push_back(&d);
    }
    return demos;
}

}  // namespace mv::test

namespace mv::test {

void registerTestDemonstrations() {
    // Static, so the array outlives the call; the null pointer marks its end, since no count is
    // passed.
    static const run::Demonstration* const list[] = {&waitingTestDemonstration, &freeTestDemonstration, nullptr};
    app::registerExtraDemonstrations(list);
}

}  // namespace mv::test
