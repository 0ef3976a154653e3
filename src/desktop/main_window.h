// The main window on Qt Widgets. window.h is what the application shell sees; this header is
// for the platform itself and for tests, which create the real window without its message loop.
#pragma once
#include "desktop/interface_names.h"
#include <QKeyEvent>
#include <QMainWindow>
#include <QRect>

#include "platform/window.h"

namespace mv::desktop {

// Creates the window "Wave" with the given menu and dialog templates: its canvas becomes the main window's display context, the frame
// presenter and the dialog runner are installed, WindowMessage::create is sent, and the window
// is shown maximised. Does not enter the message loop. Returns the existing window when there
// is one.
QMainWindow* createMainWindow(WindowProcedure procedure, const WindowResources& resources);
// The main window while it exists, else nullptr.
QMainWindow* mainWindowWidget();
// Its client area: the widget whose picture is the canvas.
QWidget* mainClientWidget();

// The restored (normal) geometry of the main window on a screen with this available area.
QRect normalGeometry(const QRect& available);
// Ctrl+= (or Ctrl++) and Ctrl+- step the layout scale by a quarter, Ctrl+0 returns to the
// fitting scale; true when the key was one of them. From the main window and every dialog.
bool applyScaleKey(const QKeyEvent& event);

// Tests: close the window as its close box would and delete it at once.
void destroyMainWindowForTest();

}  // namespace mv::desktop
