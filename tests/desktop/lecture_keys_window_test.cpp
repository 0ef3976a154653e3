// The lecture keys typed into a real running panel: P holds the animation, '.' draws one frame,
// Ctrl+C copies the scene, P again goes on, Enter still stops.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMainWindow>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "run/lecture_controls.h"
#include "app/main_window_procedure.h"
#include "run/run_flags.h"
#include "draw/palette.h"
#include "modal_driver.h"
#include "platform/clipboard.h"
#include "raster/display.h"
#include "desktop/main_window.h"
#include "resources/templates.h"

namespace mv {
namespace {

void press(QWidget* window, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QKeyEvent down(QEvent::KeyPress, key, mods, text);
    QKeyEvent up(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(target, &down);
    QApplication::sendEvent(target, &up);
}

// Runs the event loop until the condition holds; the limit only ends a wait that would hang.
bool waitUntil(const std::function<bool()>& condition) {
    QElapsedTimer watchdog;
    watchdog.start();
    while (!condition()) {
        if (watchdog.elapsed() > 30000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

int nonBlackPixels() {
    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
    raster::mainWindowCanvas().copyPixels(pixels, &w, &h);
    int n = 0;
    for (std::uint32_t p : pixels) n += (p & 0xFFFFFFu) != 0;
    return n;
}

int sceneFrame() { return run::LectureControls.sceneFrame.load(std::memory_order_relaxed); }
bool holding() { return run::isSet(run::LectureControls.holding); }

TEST(LectureKeysWindow, PauseStepCopyAndGoOnInARunningPanel) {
    ASSERT_NE(desktop::createMainWindow(app::mainWindowProcedure, resources::programResources()), nullptr);
    settle(5);
    bool checked = false;
    whenModalAppears([&](QWidget* panel) {
        checked = true;
        press(panel, Qt::Key_Escape);  // START
        ASSERT_TRUE(waitUntil([] { return sceneFrame() >= 5; }));
        press(panel, Qt::Key_P, Qt::NoModifier, "p");
        ASSERT_TRUE(waitUntil(holding)) << "P did not pause";
        const int held = sceneFrame();
        press(panel, Qt::Key_Period, Qt::NoModifier, ".");
        EXPECT_TRUE(waitUntil([&] { return sceneFrame() == held + 1 && holding(); })) << "'.' did not step once";
        platform::copyTextToClipboard("");
        press(panel, Qt::Key_C, Qt::ControlModifier);
        const std::string copied = platform::clipboardText();
        EXPECT_EQ(copied.rfind("marovelin-render box --frames " + std::to_string(held + 2) + " ", 0), 0u) << copied;
        // Resizing clears the picture; the paused animation draws it again at the same time.
        QMainWindow* w = desktop::mainWindowWidget();
        w->showNormal();
        w->resize(1100, 800);
        settle(2);
        EXPECT_TRUE(waitUntil([] { return nonBlackPixels() > 1000 && holding(); })) << "the paused picture stayed black";
        EXPECT_EQ(sceneFrame(), held + 1);
        press(panel, Qt::Key_Pause);
        EXPECT_TRUE(waitUntil([&] { return sceneFrame() > held + 5; })) << "Pause did not go on";
        press(panel, Qt::Key_Return);
        EXPECT_FALSE(panel->isVisible());
    });
    EXPECT_TRUE(app::mainWindowProcedure(platform::WindowMessage::command, resources::commandBox));
    EXPECT_TRUE(checked);
    EXPECT_FALSE(run::isSet(run::LectureControls.pauseRequested));
    desktop::destroyMainWindowForTest();
    if (draw::paletteExists()) draw::releasePalette();
}

}  // namespace
}  // namespace mv
