// The main window as the application shell sees it. Qt-free; each backend's record
// (platform/backend.h) supplies the window these procedures reach.
#pragma once
#include <cstdint>
#include <span>

#include "platform/dialog_keys.h"
#include "platform/dialog_template.h"
#include "platform/menu_item.h"

namespace mv::platform {

// create, destroy: the window is made or goes away. command: a menu choice. pictureCleared:
// resizing or a new layout scale has cleared the picture (a held animation draws it again).
// key: a key typed in a dialog or in the main window that the window itself has no use for,
// packed as keyMessage packs it. pictureClick: a click on the picture, packed as
// pictureClickMessage (picture_click.h) packs it.
enum class WindowMessage { create, command, destroy, pictureCleared, key, pictureClick };

// Returns true when it handled the message; otherwise the default processing runs (for a key:
// true when it used the key).
// command carries the whole 32-bit value: identifier in the low word, 0 in the high word for a
// menu choice.
using WindowProcedure = bool (*)(WindowMessage message, std::uint32_t command);

// The value of a key message: the key in the low 16 bits, then control, shift, alt, and whether
// it was typed in a dialog (a running panel) rather than the main window.
struct KeyMessage {
    KeyPress key;
    bool inDialog = false;
};
constexpr std::uint32_t keyMessage(const KeyPress& key, bool inDialog) {
    return (static_cast<std::uint32_t>(key.key) & 0xFFFFu) | (key.control ? 1u << 16 : 0u) |
           (key.shift ? 1u << 17 : 0u) | (key.alt ? 1u << 18 : 0u) | (inDialog ? 1u << 19 : 0u);
}
constexpr KeyMessage keyOfMessage(std::uint32_t value) {
    return KeyMessage{KeyPress{static_cast<int>(value & 0xFFFFu), (value & 1u << 16) != 0, (value & 1u << 17) != 0,
                               (value & 1u << 18) != 0},
                      (value & 1u << 19) != 0};
}

// What the window is built from: the menu's items in order and every dialog template (a dialog
// is run by its template's identifier). The program's own come from its resources.
struct WindowResources {
    std::span<const MenuItem> menu;
    std::span<const DialogTemplate* const> dialogs;
};

// Creates the top-level window "Wave" shown maximised, black client area, the given menu, and runs
// the message loop until the quit message. Returns the quit message's exit code (0 when the
// installed backend has no window).
int runMainWindow(int argc, char** argv, WindowProcedure procedure, const WindowResources& resources);

// Sends the close message to the main window (the default processing destroys it).
void closeMainWindow();
// Posts the quit message that ends the message loop.
void postQuitMessage(int exitCode);

}  // namespace mv::platform
