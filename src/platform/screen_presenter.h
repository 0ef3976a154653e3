// Hands each frame an animation thread has drawn to the main window and waits, at most one
// refresh period, until the window has shown it.
#pragma once
#include <QWidget>

namespace mv::platform {

// Installs the frame presenter for the window's client widget (main thread).
void installScreenPresenter(QWidget* client);
// Removes it; a thread still waiting returns at once.
void removeScreenPresenter();

}  // namespace mv::platform
