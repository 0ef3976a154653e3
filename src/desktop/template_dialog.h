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

// Open dialogs laid out again where the main window now puts them (after a resize, or a new
// layout scale or panel size).
void relayOutOpenDialogs();

// The dialog that runs now: the innermost one built from a template (a control panel is a child
// of the main window's client area), else the application's modal window; nullptr when none.
QWidget* runningDialog();

// The widget of control id in a dialog built from a template (tests look at geometry and
// texts); nullptr when the dialog has no such control or was not built from a template.
QWidget* controlWidget(const DialogHost& dialog, int id);

}  // namespace mv::desktop
