// Hands each frame an animation thread has drawn to the main window and waits, at most one
// refresh period, until the window has shown it.
#pragma once
#include "desktop/interface_names.h"
#include <QWidget>

#include <cstdint>

namespace mv::desktop {

// Installs the frame presenter for the window's client widget (main thread).
void installScreenPresenter(QWidget* client);
// Removes it; a thread still waiting returns at once.
void removeScreenPresenter();

// Since the program began: frames handed over with something drawn, and the repaints of the
// window that showed them (several frames may share one repaint when the window lags).
struct PresentedFrames {
    std::uint64_t handedOver;
    std::uint64_t repaints;
};
PresentedFrames presentedFrames();

}  // namespace mv::desktop
