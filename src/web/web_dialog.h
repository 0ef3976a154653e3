// Dialogs of the browser edition: built by the page from the same templates, as HTML elements.
// The dialog keeps its texts, ranges and positions in the dialog model (the same clamping as
// real scroll bars) and shows every change in the page.
#pragma once
#include <span>

#include "platform/dialog_template.h"
#include "run/dialog_model.h"

namespace mv::web {

class WebDialog : public run::DialogModel {
public:
    WebDialog(int dialogId, platform::DialogProcedure procedure);
    ~WebDialog() override;

    void setItemText(int id, const char* text) override;
    void setScrollRange(int id, int minimum, int maximum, bool redraw) override;
    void setScrollPos(int id, int position, bool redraw) override;
    void endDialog(int result) override;

    // A message from the page: a button (or Enter, Esc), a scroll bar's code.
    void pageCommand(int id);
    void pageScroll(int barId, int code, int position);

    int dialogId() const { return dialogId_; }

private:
    void showBar(int id);
    int dialogId_;
    bool closed_ = false;
};

// The modal dialog runner of the page (the web backend's record holds it): opens the dialog,
// sends init, and when a Demonstration was launched gives the held scene its settings
// (web/held_scene.h) and runs the routine; then hands the page back until the dialog ends.
int runWebDialog(int dialogId, platform::DialogProcedure procedure, void* context);

// The templates dialogs are built from (the window's resources).
void setWebDialogTemplates(std::span<const platform::DialogTemplate* const> templates);

// The open dialog, nullptr when none.
WebDialog* openWebDialog();

// The template of a dialog, nullptr for an unknown one; the tallest control panel's (the one a
// picture makes room for before any Demonstration has opened).
const platform::DialogTemplate* webDialogTemplate(int dialogId);
const platform::DialogTemplate* tallestPanelTemplate();

}  // namespace mv::web
