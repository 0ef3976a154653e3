// Hands each frame an animation thread has drawn to the main window and waits, at most one
// refresh period, until the window has shown it.
#pragma once
#include <QWidget>
#include "desktop/interface_names.h"

#include <cstdint>

#include "raster/display.h"

namespace mv::desktop {

// The desktop backend's frame presenter: it shows the frames on the window's client widget while
// one is installed, and leaves them on the canvas otherwise.
FramePresenter& screenPresenter();
// Shows the frames on the window's client widget from now on (main thread).
void installScreenPresenter(QWidget* client);
// Shows them no more; a thread still waiting returns at once.
void removeScreenPresenter();

// Since the program began: frames handed over with something drawn, and the repaints of the
// window that showed them (several frames may share one repaint when the window lags).
struct PresentedFrames {
    std::uint64_t handedOver;
    std::uint64_t repaints;
};
PresentedFrames presentedFrames();

}  // namespace mv::desktop
