// The main window as the application shell sees it. Qt-free; implemented on Qt Widgets.
#pragma once
#include <cstdint>
#include <span>

#include "platform/dialog_template.h"
#include "platform/menu_item.h"

namespace mv::platform {

enum class WindowMessage { create, command, destroy };

// Returns true when it handled the message; otherwise the default processing runs.
// command carries the whole 32-bit value: identifier in the low word, 0 in the high word for a
// menu choice.
using WindowProcedure = bool (*)(WindowMessage message, std::uint32_t command);

// What the window is built from: the menu's items in order and every dialog template (a dialog
// is run by its template's identifier). The program's own come from its resources.
struct WindowResources {
    std::span<const MenuItem> menu;
    std::span<const DialogTemplate* const> dialogs;
};

// Creates the top-level window "Wave" shown maximised, black client area, the given menu, and runs
// the message loop until the quit message. Returns the quit message's exit code.
int runMainWindow(int argc, char** argv, WindowProcedure procedure, const WindowResources& resources);

// Sends the close message to the main window (the default processing destroys it).
void closeMainWindow();
// Posts the quit message that ends the message loop.
void postQuitMessage(int exitCode);
// Told whenever resizing or a new layout scale has cleared the picture; nullptr removes it.
void setPictureClearedNotice(void (*notice)());

}  // namespace mv::platform
