// Frames drawn on the animation thread reach the screen: only the region drawn, each frame
// waiting for the window at most one refresh period, and never depending on a main thread
// that is itself blocked waiting for the animation thread.
#include <gtest/gtest.h>

#include <QPaintEvent>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "desktop/main_window.h"
#include "desktop/screen_presenter.h"
#include "modal_driver.h"
#include "raster/display.h"
#include "resources/templates.h"

namespace mv {
namespace {

bool quietProcedure(platform::WindowMessage, std::uint32_t) { return false; }

// Records the regions the client widget paints.
class PaintLog : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            std::lock_guard<std::mutex> lock(mutex);
            const QRegion region = static_cast<QPaintEvent*>(event)->region();
            painted += region;
            largest = std::max(largest, region.boundingRect().width() * region.boundingRect().height());
        }
        return false;
    }
    bool covers(const QRect& r) {
        std::lock_guard<std::mutex> lock(mutex);
        return painted.contains(r) && (painted.intersected(r) == QRegion(r));
    }
    std::mutex mutex;
    QRegion painted;
    int largest = 0;
};

class Presenter : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(desktop::createMainWindow(quietProcedure, resources::programResources()), nullptr);
        for (int k = 0; k < 50 && !desktop::mainClientWidget()->isVisible(); ++k) settle(1);
        settle(10);
        desktop::mainClientWidget()->installEventFilter(&log);
        brush = raster::createBrush(platform::rgb(15, 255, 15));
    }
    void TearDown() override {
        raster::deleteBrush(brush);
        desktop::destroyMainWindowForTest();
    }
    static QRect frameRect(int frame) { return QRect(10 + 30 * frame, 40 + 5 * frame, 20, 12); }
    void drawFrame(int frame) {
        const QRect r = frameRect(frame);
        raster::mainWindowCanvas().fillRect(platform::Rect{r.left(), r.top(), r.right() + 1, r.bottom() + 1}, brush);
    }
    PaintLog log;
    raster::Brush brush = nullptr;
};

TEST_F(Presenter, EachFrameReachesTheScreenAndOnlyItsRegionIsPainted) {
    constexpr int frames = 12;
    std::atomic<bool> done{false};
    std::vector<bool> shownOrWaited(frames, false);
    std::thread animation([&] {
        for (int f = 0; f < frames; ++f) {
            drawFrame(f);
            const auto start = std::chrono::steady_clock::now();
            raster::presentFrame(raster::mainWindowCanvas());
            const auto waited = std::chrono::steady_clock::now() - start;
            // Back from the hand-over: either the window has shown the frame, or a whole
            // refresh period has passed.
            shownOrWaited[f] = log.covers(frameRect(f)) || waited >= std::chrono::milliseconds(15);
        }
        done = true;
    });
    while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    animation.join();
    settle();
    for (int f = 0; f < frames; ++f) {
        EXPECT_TRUE(log.covers(frameRect(f))) << f;
        EXPECT_TRUE(shownOrWaited[f]) << f;
    }
    const QSize client = desktop::mainClientWidget()->size();
    EXPECT_LT(log.largest, client.width() * client.height() / 4);
}

TEST_F(Presenter, AMainThreadWaitingForTheAnimationThreadNeverBlocksIt) {
    std::thread animation([&] {
        for (int f = 0; f < 5; ++f) {
            drawFrame(f);
            raster::presentFrame(raster::mainWindowCanvas());
        }
    });
    // The main thread waits without running its event loop, as after STOP.
    animation.join();
    // The frames still reach the screen once the main thread runs its loop again.
    settle();
    for (int f = 0; f < 5; ++f) EXPECT_TRUE(log.covers(frameRect(f))) << f;
}

TEST_F(Presenter, WithoutAWindowTheHandOverReturnsAtOnce) {
    desktop::destroyMainWindowForTest();
    raster::Canvas offscreen(100, 100);
    raster::Brush b = raster::createBrush(platform::rgb(1, 2, 3));
    const std::uint64_t handedOverBefore = desktop::presentedFrames().handedOver;
    std::thread animation([&] {
        for (int f = 0; f < 1000; ++f) {
            offscreen.fillRect(platform::Rect{0, 0, 10, 10}, b);
            raster::presentFrame(offscreen);
        }
    });
    animation.join();
    raster::deleteBrush(b);
    // None of the frames reached the screen's presenter, the only one that waits for a window.
    EXPECT_EQ(desktop::presentedFrames().handedOver, handedOverBefore);
}

}  // namespace
}  // namespace mv
