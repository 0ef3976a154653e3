// The program's keys beyond the menu and the dialogs' Enter and Esc: F1 opens help from the
// main window and from every dialog (a panel keeps running meanwhile).
#pragma once

#include "platform/dialog_keys.h"

namespace mv::app {

// A key message of the main window procedure: a key typed in the main window (inDialog false) or
// in a dialog that the window had no use for. Returns true when it used the key.
bool keyProcedure(const platform::KeyPress& key, bool inDialog);

}  // namespace mv::app
