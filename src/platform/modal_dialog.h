// How a modal dialog is run: the window (or a headless runner) installs the runner, as it
// installs the frame presenter.
#pragma once
#include "platform/dialog.h"

namespace mv::platform {

// Runs dialog dialogId modally with the given procedure and returns the dialog's result.
// The real window and the headless runner each install their own.
using ModalDialogRunner = int (*)(int dialogId, DialogProcedure procedure, void* context);
void setModalDialogRunner(ModalDialogRunner runner, void* context);
// 0 when no runner is installed.
int runModalDialog(int dialogId, DialogProcedure procedure);

}  // namespace mv::platform
