// Keys typed in a dialog or in the main window that the window itself has no use for (Enter and
// Esc are a dialog's commands 1 and 2) go to one program-wide key hook. Qt-free, so the hook can
// be tested on a dialog model without a window.
#pragma once

#include "platform/dialog.h"

namespace mv::platform {

// A printable key is its character as on the key cap (letters upper case, '.', digits); the
// keys without a character have codes above that range.
enum KeyCode : int {
    keyF1 = 0x1001,
    keyF2,
    keyF3,
    keyF4,
    keyF5,
    keyF6,
    keyF7,
    keyF8,
    keyF9,
    keyF10,
    keyF11,
    keyF12,
    keyPause = 0x1020,
};

struct KeyPress {
    int key = 0;  // KeyCode or the key's character
    bool control = false;
    bool shift = false;
    bool alt = false;
};

// dialog is the dialog the key was typed in, nullptr for the main window. Returns true when it
// used the key.
using KeyHook = bool (*)(DialogHost* dialog, const KeyPress& key);

// nullptr removes the hook.
void setKeyHook(KeyHook hook);
// Passes a key to the hook; false when there is none or it did not use the key.
bool sendKeyToHook(DialogHost* dialog, const KeyPress& key);

}  // namespace mv::platform
