#include "support/test_demonstration.h"

#include <cmath>

#include "app/demonstration_table.h"
#include "run/run_flags.h"
#include "draw/number_format.h"
#include "draw/palette.h"
#include "draw/segmented_redraw.h"
#include "draw/text_output.h"
#include "platform/display.h"

namespace mv::test {

TestRecord TestParameters;

namespace {

Curve testCurve;

unsigned runTestThread(bool waitsForStart) {
    TestParameters.threadsStarted.fetch_add(1);
    Canvas& dc = mainWindowCanvas();
    beginScene(dc);
    drawCaption(dc, 10, 10, "Test");
    prepareOpaqueNumbers(dc);
    setCurveColumns(testCurve, 52, 2);
    Curve* curves[] = {&testCurve};
    const Pen pens[] = {Palette.penGreen2};
    for (int frame = 0;; ++frame) {
        const int y = 300 - static_cast<int>(TestParameters.level.load(std::memory_order_relaxed)) - frame % 50;
        for (Point& p : testCurve.current) p.y = y;
        redrawCurves(dc, curves, pens, 1, frame != 0);
        TestParameters.framesDrawn.fetch_add(1);
        presentFrame(dc);
        if (frameEndsRun(waitsForStart)) break;
        const int limit = TestParameters.frameLimit.load();
        if (!waitsForStart && limit >= 0 && frame >= limit) break;
    }
    TestParameters.threadsEnded.fetch_add(1);
    return endAnimationThread(waitsForStart);
}

unsigned waitingThread(void*) { return runTestThread(true); }
unsigned freeThread(void*) { return runTestThread(false); }

void showLevel(DialogHost& dialog) {
    dialog.setItemText(testLevelLabel, formatPanelNumber(TestParameters.level.load(), 2).text);
}

bool testPanel(DialogHost& dialog, const DialogMessage& m, bool hasStart) {
    switch (m.kind) {
    case MessageKind::init:
        showLevel(dialog);
        dialog.setScrollRange(testLevelBar, 0, 100, false);
        dialog.setScrollPos(testLevelBar, static_cast<int>(TestParameters.level.load()), true);
        return true;
    case MessageKind::command:
        if (m.command == commandOk) {
            panelStop(dialog, hasStart);
            return true;
        }
        if (m.command == commandCancel && hasStart) {
            panelStart();
            return true;
        }
        return false;
    case MessageKind::hScroll: {
        if (m.control != dialog.findControl(testLevelBar)) return false;
        int p = dialog.scrollPos(testLevelBar);
        if (m.code == scrollThumbPosition || m.code == scrollThumbTrack) p = m.position;
        else if (m.code == scrollLineLeft) p = p - 1;
        else if (m.code == scrollLineRight) p = p + 1;
        else return false;
        p = p < 0 ? 0 : (p > 100 ? 100 : p);
        TestParameters.level.store(static_cast<float>(p));
        showLevel(dialog);
        dialog.setScrollPos(testLevelBar, p, true);
        return true;
    }
    default:
        return false;
    }
}

bool waitingPanel(DialogHost& d, const DialogMessage& m) { return testPanel(d, m, true); }
bool freePanel(DialogHost& d, const DialogMessage& m) { return testPanel(d, m, false); }

int levelPosition(float v) { return static_cast<int>(std::lround(v)); }
float levelValue() { return TestParameters.level.load(); }

const ParameterField testFields[] = {
    {"level", testLevelBar, MessageKind::hScroll, 0.0f, 100.0f, levelPosition, levelValue},
};

}  // namespace

const Demonstration waitingTestDemonstration = {
    "test-waiting", "Test: Waiting", 49001, {waitingThread, true}, 112, waitingPanel, true, testFields, 1,
};
const Demonstration freeTestDemonstration = {
    "test-free", "Test: Free", 49002, {freeThread, false}, 106, freePanel, false, testFields, 1,
};

}  // namespace mv::test

namespace mv {
const Demonstration* const extraDemonstrationList[] = {&test::waitingTestDemonstration,
                                                       &test::freeTestDemonstration, nullptr};
}  // namespace mv
