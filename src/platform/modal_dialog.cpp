/*
 * Forwards each modal dialog request to one process-wide runner, passing along the context pointer
 * installed with it; installing again replaces both.
 */
#include "platform/modal_dialog.h"

namespace mv::platform {

namespace {
ModalDialogRunner dialogRunner = nullptr;
void* dialogRunnerContext = nullptr;
}  // namespace

void setModalDialogRunner(ModalDialogRunner runner, void* context) {
    dialogRunner = runner;
    dialogRunnerContext = context;
}

int runModalDialog(int dialogId, DialogProcedure procedure) {
    return dialogRunner ? dialogRunner(dialogId, procedure, dialogRunnerContext) : 0;
}

}  // namespace mv::platform
