/*
 * Forwards a modal dialog to the installed backend's runner, passing that backend's own context
 * along.
 */
#include "platform/modal_dialog.h"

#include "platform/backend.h"

namespace mv::platform {

int runModalDialog(int dialogId, DialogProcedure procedure) {
    const Backend& b = backend();
    return b.runDialog ? b.runDialog(dialogId, procedure, b.context) : 0;
}

}  // namespace mv::platform
