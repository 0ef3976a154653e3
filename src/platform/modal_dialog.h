// How a modal dialog is run: by the installed backend's dialog runner (platform/backend.h), the
// window's on the desktop and in the page, a recording dialog's in a headless run.
#pragma once
#include "platform/dialog.h"

namespace mv::platform {

// Runs dialog dialogId modally with the given procedure and returns the dialog's result;
// 0 when the installed backend runs no dialogs.
int runModalDialog(int dialogId, DialogProcedure procedure);

}  // namespace mv::platform
