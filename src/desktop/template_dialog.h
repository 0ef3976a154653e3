// Modal dialogs built from dialog templates, driven by a dialog procedure.
#pragma once
#include <QWidget>
#include "desktop/interface_names.h"

#include "platform/dialog.h"
#include "platform/dialog_template.h"

namespace mv::desktop {

// Builds the dialog of the template over owner (the main window's client area, or nullptr),
// sends init before it is shown and runs it modally until the procedure ends it. Returns the
// result given to endDialog.
int runTemplateDialog(const DialogTemplate& dialogTemplate, DialogProcedure procedure, QWidget* owner);

// Open dialogs laid out again at the present layout scale (after the main window changed it).
void relayOutOpenDialogs();

// The widget of control id in a dialog built from a template (tests look at geometry and
// texts); nullptr when the dialog has no such control or was not built from a template.
QWidget* controlWidget(const DialogHost& dialog, int id);

}  // namespace mv::desktop
