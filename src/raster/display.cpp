#include "raster/display.h"

#include <atomic>

namespace mv::raster {

namespace {
std::atomic<Canvas*> windowCanvas{nullptr};
std::atomic<FramePresenter> presenter{nullptr};
std::atomic<void*> presenterContext{nullptr};
}  // namespace

Canvas& mainWindowCanvas() { return *windowCanvas.load(std::memory_order_acquire); }

void setMainWindowCanvas(Canvas* canvas) { windowCanvas.store(canvas, std::memory_order_release); }

void setFramePresenter(FramePresenter p, void* context) {
    presenterContext.store(context, std::memory_order_release);
    presenter.store(p, std::memory_order_release);
}

void presentFrame(Canvas& canvas) {
    if (FramePresenter p = presenter.load(std::memory_order_acquire)) {
        p(canvas, presenterContext.load(std::memory_order_acquire));
    }
}

}  // namespace mv::raster
