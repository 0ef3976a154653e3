/*
 * Shares one unowned canvas pointer between threads and passes finished frames to the backend's
 * presenter.
 */
#include "raster/display.h"

#include <atomic>

#include "platform/backend.h"

namespace mv::raster {

namespace {
std::atomic<Canvas*> windowCanvas{nullptr};
}  // namespace

// Needs a non-null canvas set beforehand.
Canvas& mainWindowCanvas() { return *windowCanvas.load(std::memory_order_acquire); }

// Release pairs with the acquire load above, so a thread that gets the pointer also sees the
// canvas's earlier initialisation.
void setMainWindowCanvas(Canvas* canvas) { windowCanvas.store(canvas, std::memory_order_release); }

void presentFrame(Canvas& canvas) {
    if (FramePresenter* presenter = platform::backend().presenter) presenter->present(canvas);
}

}  // namespace mv::raster
