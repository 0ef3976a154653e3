// Modal dialogs built from dialog templates, driven by a dialog procedure.
#pragma once
#include "desktop/interface_names.h"
#include <QWidget>

#include "platform/dialog.h"
#include "platform/dialog_template.h"

namespace mv::desktop {

// Builds the dialog of the template over owner (the main window's client area, or nullptr),
// sends init before it is shown and runs it modally until the procedure ends it. Returns the
// result given to endDialog.
int runTemplateDialog(const DialogTemplate& dialogTemplate, DialogProcedure procedure, QWidget* owner);

// Open dialogs laid out again at the present layout scale (after the main window changed it).
void relayOutOpenDialogs();

// The widget behind a control handle (tests look at geometry and texts).
// A handle is the control's address held as an integer, as the dialog interface passes it.
inline QWidget* controlWidget(ControlHandle handle) {
    return reinterpret_cast<QWidget*>(handle);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace mv::desktop
