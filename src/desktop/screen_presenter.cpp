#include "desktop/screen_presenter.h"
#include "desktop/interface_names.h"

#include <QMetaObject>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "raster/display.h"

namespace mv::desktop {

namespace {
using Clock = std::chrono::steady_clock;

struct ScreenPresenter {
    std::mutex mutex;
    std::condition_variable shownChanged;
    QWidget* client = nullptr;    // written on the main thread under the mutex
    DirtyRegion pending;          // region handed over and not yet painted
    bool posted = false;          // a paint request is on its way to the main thread
    std::uint64_t requested = 0;  // frames handed over
    std::uint64_t shown = 0;      // frames whose region has been painted
    std::uint64_t repaints = 0;   // paints of handed-over regions
    // One display refresh period (the screen's own rate when it tells it, else about 16 ms).
    Clock::duration refreshPeriod = std::chrono::microseconds(16667);
    Clock::time_point lastFrame{};  // when the previous frame was handed over
};
ScreenPresenter screen;

// Main thread: paint what was handed over, then let the waiting frames go on.
void paintPending() {
    DirtyRegion region;
    std::uint64_t ticket;
    QWidget* client;
    {
        std::lock_guard<std::mutex> lock(screen.mutex);
        region = screen.pending;
        screen.pending.clear();
        screen.posted = false;
        ticket = screen.requested;
        client = screen.client;
    }
    if (!client) return;
    // A hidden or minimised window shows nothing: the frames then wait the whole period, so a
    // run does not race ahead unseen.
    const bool visible = client->isVisible() && !(client->window()->windowState() & Qt::WindowMinimized);
    if (!visible) return;
    QRegion rects;
    for (const Rect& r : region) rects += QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    client->repaint(rects);
    {
        std::lock_guard<std::mutex> lock(screen.mutex);
        screen.shown = std::max(screen.shown, ticket);
        ++screen.repaints;
    }
    screen.shownChanged.notify_all();
}

// Animation thread, after each frame. Only a timed wait: the main thread may itself be blocked
// waiting for this thread to end (STOP), and must never be needed for the thread to go on.
void presentOnScreen(Canvas& canvas) {
    // Without a window the frame goes nowhere and leaves the canvas as it is.
    {
        std::lock_guard<std::mutex> lock(screen.mutex);
        if (!screen.client) return;
    }
    // The canvas counts in layout pixels, the window in its own.
    DirtyRegion dirty;
    for (const Rect& r : canvas.takeDirtyRegion()) dirty.add(canvas.windowRect(r));
    std::unique_lock<std::mutex> lock(screen.mutex);
    if (!screen.client) return;
    const auto gone = [] { return screen.client == nullptr; };
    // A frame shows for one refresh period: the animation never runs faster than the screen
    // (which would make it too fast to watch and burn a core), nor waits much longer.
    if (!dirty.empty()) {
        screen.pending.add(dirty);
        const std::uint64_t ticket = ++screen.requested;
        if (!screen.posted) {
            screen.posted = true;
            QMetaObject::invokeMethod(screen.client, &paintPending, Qt::QueuedConnection);
        }
        screen.shownChanged.wait_for(lock, screen.refreshPeriod,
                                     [ticket] { return screen.shown >= ticket || screen.client == nullptr; });
    }
    // Frames keep the display's beat: the next is due one period after this one was due, so a
    // frame that comes a little late (a busy machine, a slow paint) costs no frame a second. A
    // frame later than a whole period starts a new beat, so a stall never makes frames hurry.
    const Clock::time_point due = screen.lastFrame + screen.refreshPeriod;
    screen.shownChanged.wait_until(lock, due, gone);
    const Clock::time_point now = Clock::now();
    screen.lastFrame = now - due < screen.refreshPeriod ? due : now;
}
class OnScreen final : public FramePresenter {
public:
    void present(Canvas& canvas) override { presentOnScreen(canvas); }
};
OnScreen onScreen;
}  // namespace

FramePresenter& screenPresenter() { return onScreen; }

void installScreenPresenter(QWidget* client) {
    {
        std::lock_guard<std::mutex> lock(screen.mutex);
        screen.client = client;
        screen.pending.clear();
        screen.posted = false;
        const QScreen* display = client->screen();
        const double hz = display ? display->refreshRate() : 0.0;
        if (hz >= 20.0 && hz <= 500.0) {
            screen.refreshPeriod = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / hz));
        }
        screen.lastFrame = Clock::now();
    }
}

PresentedFrames presentedFrames() {
    std::lock_guard<std::mutex> lock(screen.mutex);
    return PresentedFrames{screen.requested, screen.repaints};
}

void removeScreenPresenter() {
    {
        std::lock_guard<std::mutex> lock(screen.mutex);
        screen.client = nullptr;
        screen.pending.clear();
        screen.posted = false;
    }
    screen.shownChanged.notify_all();
}

}  // namespace mv::desktop
