// The main window on Qt Widgets. window.h is what the application shell sees; this header is
// for the platform itself and for tests, which create the real window without its message loop.
#pragma once
#include <QFont>
#include <QKeyEvent>
#include <QMainWindow>
#include <QRect>
#include "desktop/interface_names.h"

#include "platform/window.h"
#include "platform/window_arrangement.h"

namespace mv::desktop {

// Creates the window "Wave" with the given menu and dialog templates: its canvas becomes the main
// window's display context, the frames and dialogs of the desktop backend go to it,
// WindowMessage::create is sent, and the window
// is shown maximised. Does not enter the message loop. Returns the existing window when there
// is one.
QMainWindow* createMainWindow(WindowProcedure procedure, const WindowResources& resources);
// The main window while it exists, else nullptr.
QMainWindow* mainWindowWidget();
// Its client area: the widget whose picture is the canvas.
QWidget* mainClientWidget();

// The classic arrangement (marovelin --classic): the whole layout, pictures and panels at their
// template positions, drawn at one scale that the keys step. Set before the window is created.
void setClassicArrangement(bool on);
bool classicArrangement();
// Where the running panel goes and how its controls flow, while the window exists in the
// arrangement of today (nullptr in the classic one).
const platform::WindowArrangement* panelArrangement();
// The platform's dialog font, whose units size the panels; and the panel's font at the size the
// keys chose (never below the platform's at its own size).
QFont platformDialogFont();
QFont panelFont();
// The main window's menu during a run: disabled while a panel runs, as a modal dialog would.
void setMenuEnabledDuringRun(bool enabled);

// The restored (normal) geometry of the main window on a screen with this available area.
QRect normalGeometry(const QRect& available);
// Ctrl+= (or Ctrl++) and Ctrl+- step the panel's size (the classic arrangement: the layout scale
// by a quarter), Ctrl+0 returns to the platform's size (the fitting scale); the picture fits again
// each time. True when the key was one of them. From the main window and every dialog.
bool applyScaleKey(const QKeyEvent& event);

// The window shell the desktop backend's record hands out (platform/window.h): the message loop
// of a QApplication (made here when none exists), the close message, the quit message.
int runMainWindow(int argc, char** argv, WindowProcedure procedure, const WindowResources& resources);
void closeMainWindow();
void postQuitMessage(int exitCode);
// The record's dialog runner: the dialog from the window's templates, modal over the window;
// 0 without the window.
int runDialogOverMainWindow(int dialogId, DialogProcedure procedure, void* context);
// A key the main window (inDialog false) or a dialog (true) has no use for goes to the window
// procedure as a key message; true when the procedure used it.
bool sendKeyToWindow(const KeyPress& key, bool inDialog);

// Tests: close the window as its close box would and delete it at once.
void destroyMainWindowForTest();

}  // namespace mv::desktop
