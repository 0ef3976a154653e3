// The lecture keys typed into a real running panel: P holds the animation, '.' draws one frame,
// Ctrl+C copies the scene, P again goes on, Enter still stops.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMouseEvent>

#include <cmath>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/main_window_procedure.h"
#include "bound/bound_numbers.h"
#include "bound/bound_plot_rows.h"
#include "bound/bound_run_parameters.h"
#include "bound/bound_variants.h"
#include "desktop/main_window.h"
#include "draw/palette.h"
#include "modal_driver.h"
#include "platform/clipboard.h"
#include "raster/display.h"
#include "resources/templates.h"
#include "run/lecture_controls.h"
#include "run/run_flags.h"
#include "states/eigen_basis.h"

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
        EXPECT_TRUE(waitUntil([] { return nonBlackPixels() > 1000 && holding(); }))
            << "the paused picture stayed black";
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

// N and a click on a level line in the real window: the panel's bars move, and the click is
// found at its layout pixel whatever the layout scale.
TEST(LectureKeysWindow, NormaliseAndAClickOnALevelLineMoveTheRealBars) {
    ASSERT_NE(desktop::createMainWindow(app::mainWindowProcedure, resources::programResources()), nullptr);
    settle(5);
    bool checked = false;
    whenModalAppears([&](QWidget* panel) {
        checked = true;
        // The level lines exist once the thread has set up the states and published them; the
        // first axes appear before that.
        const auto levelOfState2 = [] {
            const int row = bound::levelRow(bound::boxVariant.energyPixelsPerEv, states::EigenBasis.energy[2]);
            return bound::publishedLevelAtPoint(300, row) == 2;
        };
        ASSERT_TRUE(waitUntil([&] { return nonBlackPixels() > 1000 && levelOfState2(); }));
        // Two bars at 1: the sum is 2; N brings it to 1.
        for (int n = 0; n < states::stateCount; ++n)
            bound::storeParameter(bound::BoundRunParameters.amplitude[n], n < 2 ? 1.0f : 0.0f);
        press(panel, Qt::Key_N, Qt::NoModifier, "n");
        double sum = 0.0;
        for (int n = 0; n < states::stateCount; ++n)
            sum += std::pow(bound::loadParameter(bound::BoundRunParameters.amplitude[n]), 2);
        EXPECT_NEAR(sum, 1.0, 0.0051);
        // A click on the level line of state 2, at x 300 of the layout.
        const raster::Canvas& canvas = raster::mainWindowCanvas();
        const double perLayoutPixel = canvas.scaleEighths() / (8.0 * canvas.devicePixelRatio());
        const int row = bound::levelRow(bound::boxVariant.energyPixelsPerEv, states::EigenBasis.energy[2]);
        QWidget* client = desktop::mainWindowWidget()->centralWidget();
        ASSERT_NE(client, nullptr);
        const QPointF at((300 + 0.5) * perLayoutPixel, (row + 0.5) * perLayoutPixel);
        QMouseEvent click(QEvent::MouseButtonPress, at, client->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(client, &click);
        for (int n = 0; n < states::stateCount; ++n)
            EXPECT_EQ(bound::loadParameter(bound::BoundRunParameters.amplitude[n]), n == 2 ? 1.0f : 0.0f) << n;
        press(panel, Qt::Key_Return);
    });
    EXPECT_TRUE(app::mainWindowProcedure(platform::WindowMessage::command, resources::commandBox));
    EXPECT_TRUE(checked);
    desktop::destroyMainWindowForTest();
    if (draw::paletteExists()) draw::releasePalette();
}

}  // namespace
}  // namespace mv
