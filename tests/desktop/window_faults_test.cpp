// The real main window under what a user may do to it during and after a run: resize, minimise
// and restore it while the animation draws, Clear Screen once the run is over, and try to close
// it while a panel is open. The program goes on animating, never hangs on STOP and never closes
// the window under a running thread.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/main_window_procedure.h"
#include "desktop/main_window.h"
#include "draw/palette.h"
#include "modal_driver.h"
#include "platform/layout_scale.h"
#include "platform/picture_scale.h"
#include "platform/window_arrangement.h"
#include "raster/display.h"
#include "resources/templates.h"
#include "run/run_flags.h"
#include "run/run_protocol.h"

namespace mv {
namespace {

// A cheap fingerprint of the picture: it changes when a frame has been drawn.
std::uint64_t pictureHash() {
    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
    raster::mainWindowCanvas().copyPixels(pixels, &w, &h);
    std::uint64_t hash = 1469598103934665603ull;
    for (std::uint32_t p : pixels) hash = (hash ^ p) * 1099511628211ull;
    return hash;
}

int nonBlackPixels() {
    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
    raster::mainWindowCanvas().copyPixels(pixels, &w, &h);
    int n = 0;
    for (std::uint32_t p : pixels) n += (p & 0xFFFFFFu) != 0;
    return n;
}

int nonBlackOnScreen() {
    const QImage shown = desktop::mainClientWidget()->grab().toImage();
    int n = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) n += (shown.pixel(x, y) & 0xFFFFFF) != 0;
    return n;
}

// The event loop runs (the panel's own loop, inside which these steps are called) until the
// animation has drawn something new. The time limit only ends a wait for an animation that has
// stopped for good; a starved one on a busy machine gets there long before it.
bool animationMoves() {
    const std::uint64_t before = pictureHash();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 60000) {
        settle(2);
        if (pictureHash() != before) return true;
    }
    return false;
}

// The canvas is the layout (classic) or the picture at the scale chosen for the client area's
// present size: in the arrangement of today the picture beside or below the running panel, off
// it, a step larger not fitting the space the panel leaves.
bool canvasFitsClient() {
    const raster::Canvas& dc = raster::mainWindowCanvas();
    const platform::Rect r = dc.clientRect();
    const QWidget* c = desktop::mainClientWidget();
    const double dpr = c->devicePixelRatioF();
    const platform::Size device{static_cast<int>(c->width() * dpr), static_cast<int>(c->height() * dpr)};
    if (desktop::classicArrangement()) {
        return r.right == platform::layoutExtent().cx && r.bottom == platform::layoutExtent().cy &&
               dc.scaleEighths() == 2 * platform::layoutScaleQuarters(device, dpr, 0);
    }
    if (r != platform::arrangedPictureExtent) return false;
    const QWidget* panel = desktop::runningDialog();
    // Between runs room stays kept for a panel.
    if (!panel) return true;
    if (panel->isWindow()) return false;
    const platform::Rect picture = dc.windowRect(r);
    const QRect p = panel->geometry();
    const bool below = p.top() >= picture.bottom;
    if (!below && p.left() < picture.right) return false;
    // The space the panel leaves, in device pixels, and the next step's picture in it.
    const int spaceX = below ? device.cx : static_cast<int>((c->width() - p.width() - platform::arrangementGap) * dpr);
    const int spaceY =
        below ? static_cast<int>((c->height() - p.height() - platform::arrangementGap) * dpr) : device.cy;
    const int next = dc.scaleEighths() + platform::pictureScaleStepEighths;
    return platform::scaledLengthEighths(r.right, next) > spaceX ||
           platform::scaledLengthEighths(r.bottom, next) > spaceY;
}

QAction* menuAction(std::uint32_t command) {
    for (QAction* top : desktop::mainWindowWidget()->menuBar()->actions())
        for (QAction* a : top->menu()->actions())
            if (!a->isSeparator() && a->data().toUInt() == command) return a;
    return nullptr;
}

struct DemoCase {
    const char* name;
    std::uint32_t command;
    bool hasStart;
};
const DemoCase demoCases[] = {
    {"box", resources::commandBox, true},
    {"harmonic", resources::commandHarmonic, false},
    {"two-waves", resources::commandTwoWaves, false},
    {"sixteen-waves", resources::commandSixteenWaves, false},
};

class WindowFaults : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(desktop::createMainWindow(app::mainWindowProcedure, resources::programResources()), nullptr);
        // The window's final size comes from the window system after it has been shown (and it
        // clears the picture): a run started before it arrived could lose its picture to it.
        QSize last;
        for (int k = 0, steady = 0; k < 200 && steady < 3; ++k) {
            settle(1);
            const QSize now = desktop::mainClientWidget()->size();
            steady = desktop::mainClientWidget()->isVisible() && canvasFitsClient() && now == last ? steady + 1 : 0;
            last = now;
        }
    }
    void TearDown() override {
        desktop::destroyMainWindowForTest();
        if (draw::paletteExists()) draw::releasePalette();
        EXPECT_FALSE(run::RunFlags.runThread.joinable());
        EXPECT_FALSE(run::isSet(run::RunFlags.stopRequested));
        EXPECT_EQ(run::RunFlags.startEvent.load(), nullptr);
    }

    // Runs the Demonstration as its menu command does; steps act inside the open panel and end
    // with STOP (Enter). When the command has returned, its one thread has ended.
    void runWithPanel(std::uint32_t command, std::function<void(QWidget* panel)> steps) {
        bool ran = false;
        whenModalAppears([&](QWidget* panel) {
            ran = true;
            steps(panel);
            typeKey(panel, Qt::Key_Return);
            EXPECT_FALSE(panel->isVisible()) << "Enter left the panel open";
        });
        const run::AnimationThreadCounts before = run::animationThreadCounts();
        EXPECT_TRUE(app::mainWindowProcedure(platform::WindowMessage::command, command));
        EXPECT_TRUE(ran);
        expectOneThreadRunAndEnded(before);
    }
    static void expectOneThreadRunAndEnded(const run::AnimationThreadCounts& before) {
        const run::AnimationThreadCounts after = run::animationThreadCounts();
        EXPECT_EQ(after.started, before.started + 1);
        EXPECT_EQ(after.ended, after.started);
    }
};

TEST_F(WindowFaults, ResizingMinimisingAndRestoringDuringARunKeepItAnimating) {
    for (const DemoCase& c : demoCases) {
        SCOPED_TRACE(c.name);
        runWithPanel(c.command, [&](QWidget* panel) {
            if (c.hasStart) typeKey(panel, Qt::Key_Escape);  // START
            ASSERT_TRUE(animationMoves());
            QMainWindow* w = desktop::mainWindowWidget();
            w->showNormal();
            // The picture keeps its fixed layout: a window too small for the plot shows none of the
            // moving curves, and the animation is seen again once the window is large enough.
            const struct {
                QSize size;
                bool showsPlot;
            } sizes[] = {{{900, 700}, true},   {{120, 90}, false},  {{1, 1}, false},
                         {{1400, 1000}, true}, {{640, 480}, false}, {{1024, 768}, true}};
            for (const auto& s : sizes) {
                SCOPED_TRACE(::testing::Message() << s.size.width() << "x" << s.size.height());
                w->resize(s.size);
                settle(2);
                EXPECT_TRUE(canvasFitsClient());
                if (s.showsPlot) {
                    EXPECT_TRUE(animationMoves());
                }
            }
            w->showMinimized();
            settle(3);
            EXPECT_TRUE(panel->isVisible());
            w->showMaximized();
            settle(3);
            EXPECT_TRUE(canvasFitsClient());
            EXPECT_TRUE(animationMoves()) << "no frames after restoring";
            EXPECT_TRUE(panel->isVisible());
        });
        EXPECT_EQ(desktop::mainWindowWidget()->isVisible(), true);
    }
}

// What a finished run leaves stays until Clear Screen, which blackens it for good: no thread is
// left that could draw again.
TEST_F(WindowFaults, ClearScreenAfterARunLeavesTheClientAreaBlack) {
    for (const DemoCase& c : demoCases) {
        SCOPED_TRACE(c.name);
        runWithPanel(c.command, [&](QWidget* panel) {
            if (c.hasStart) typeKey(panel, Qt::Key_Escape);
            EXPECT_TRUE(animationMoves());
        });
        settle(3);
        EXPECT_GT(nonBlackPixels(), 0) << "the last picture of the run stays";
        QAction* clear = menuAction(resources::commandClearScreen);
        ASSERT_NE(clear, nullptr);
        clear->trigger();
        settle(5);
        EXPECT_EQ(nonBlackPixels(), 0);
        EXPECT_EQ(nonBlackOnScreen(), 0);
        const std::uint64_t cleared = pictureHash();
        settle(20);
        EXPECT_EQ(pictureHash(), cleared);
    }
}

// Closing the main window while a panel is open is refused, however it is asked for: the close
// box (the window system's close), the program's own close, a close event sent to the window.
// The run goes on; after STOP the window closes normally.
TEST_F(WindowFaults, ClosingTheMainWindowWhileAPanelIsOpenIsRefusedAndTheRunGoesOn) {
    const std::vector<std::pair<const char*, std::function<void()>>> closings = {
        {"close box", [] { desktop::mainWindowWidget()->close(); }},
        {"closeMainWindow", [] { platform::closeMainWindow(); }},
        {"close event to the window",
         [] {
             QCloseEvent event;
             QApplication::sendEvent(desktop::mainWindowWidget(), &event);
         }},
        {"window handle close", [] { desktop::mainWindowWidget()->windowHandle()->close(); }},
    };
    runWithPanel(resources::commandBox, [&](QWidget* panel) {
        for (bool started : {false, true}) {
            if (started) typeKey(panel, Qt::Key_Escape);
            for (const auto& [name, close] : closings) {
                SCOPED_TRACE(std::string(name) + (started ? ", running" : ", waiting for START"));
                close();
                settle(2);
                ASSERT_NE(desktop::mainWindowWidget(), nullptr) << "the window closed under an open panel";
                EXPECT_TRUE(desktop::mainWindowWidget()->isVisible());
                EXPECT_TRUE(panel->isVisible());
                EXPECT_TRUE(draw::paletteExists());
            }
            if (started) {
                EXPECT_TRUE(animationMoves()) << "the run stopped";
            }
        }
    });
    // With the run over, the close box closes the window.
    desktop::mainWindowWidget()->close();
    settle(2);
    EXPECT_EQ(desktop::mainWindowWidget(), nullptr);
    EXPECT_FALSE(draw::paletteExists());
}

// Asked to quit while a panel is open (the desktop's quit, with the main loop running), the
// toolkit first asks the modal panel to close, which it refuses: the program stays, the run goes
// on until STOP. A panel asked to close gets command 2, as Esc gives it: the box, left waiting
// for START here, is started by it, which shows that the request did reach the panel.
TEST_F(WindowFaults, AQuitRequestWhileAPanelIsOpenIsRefused) {
    for (const DemoCase& c : demoCases) {
        SCOPED_TRACE(c.name);
        bool ran = false;
        QTimer::singleShot(0, qApp, [&] {
            runWithPanel(c.command, [&](QWidget* panel) {
                ran = true;
                if (c.hasStart) typeKey(panel, Qt::Key_Escape);  // START
                QCoreApplication::quit();
                settle(5);
                EXPECT_TRUE(panel->isVisible());
                ASSERT_NE(desktop::mainWindowWidget(), nullptr);
                EXPECT_TRUE(animationMoves());
            });
            QCoreApplication::exit(0);  // leaves this main loop only; closes nothing
        });
        QCoreApplication::exec();
        EXPECT_TRUE(ran);
        ASSERT_NE(desktop::mainWindowWidget(), nullptr);
        EXPECT_TRUE(desktop::mainWindowWidget()->isVisible());
    }
}

// Should the toolkit leave every event loop all the same, the panel's loop ends without STOP.
// The run must still end, and the window procedure return, rather than wait for ever for a
// thread nobody stops.
TEST_F(WindowFaults, LeavingThePanelsLoopWithoutStopStillEndsTheRun) {
    for (const DemoCase& c : demoCases) {
        SCOPED_TRACE(c.name);
        bool ran = false;
        whenModalAppears([&](QWidget*) {
            ran = true;
            // The box waits for START here: the thread to be ended is a waiting one.
            if (!c.hasStart) {
                EXPECT_TRUE(animationMoves());
            }
            QCoreApplication::exit(0);
        });
        const run::AnimationThreadCounts before = run::animationThreadCounts();
        EXPECT_TRUE(app::mainWindowProcedure(platform::WindowMessage::command, c.command));
        EXPECT_TRUE(ran);
        expectOneThreadRunAndEnded(before);
        EXPECT_EQ(desktop::runningDialog(), nullptr);
        // After leaving its loops the toolkit refuses to start new ones until its main loop has
        // run again; one that ends at once puts it back for the next case.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
}

}  // namespace
}  // namespace mv
