// The program's keys beyond the menu and the dialogs' Enter and Esc: F1 opens help from the
// main window and from every dialog (a panel keeps running meanwhile).
#pragma once

#include "platform/dialog_keys.h"

namespace mv::app {

// The key hook of the program; dialog is nullptr for the main window.
bool keyProcedure(platform::DialogHost* dialog, const platform::KeyPress& key);

}  // namespace mv::app
