/*
 * Builds a panel in the page from its template and keeps the page in step with the dialog model.
 * Calls go out through the mvWeb functions, each change being made in the model first and then
 * shown. Clicks and scroll codes come back through the exported entry points, which hand them to
 * the dialog in `current`. `runWebDialog` ties this together: it opens the dialog, initialises it,
 * runs a launched routine on the same thread and then waits until the dialog has ended. The
 * templates must be set before a dialog is opened, since sizes, controls and bar directions are
 * all looked up there.
 */
#include "web/web_dialog.h"

#include <emscripten.h>

#include <cstring>

#include "platform/dialog_keys.h"
#include "platform/dialog_units.h"
#include "raster/text_code_points.h"
#include "resources/bar_names.h"
#include "resources/demonstration_catalog.h"
#include "web/held_scene.h"
#include "web/page_wait.h"
#include "web/web_main_window.h"
#include "web/web_run_protocol.h"

// Page side (web/marovelin_library.js).
extern "C" {
void mvWebOpenDialog(int id, int x, int y, int cx, int cy, int centred, int fontPoints, int hasCaption,
                     const char16_t* caption, int captionLength);
void mvWebAddControl(const char* kind, int id, const char16_t* text, int length, int x, int y, int cx, int cy);
void mvWebSetItemText(int id, const char16_t* text, int length);
void mvWebSetScrollBar(int id, int minimum, int maximum, int position);
void mvWebCloseDialog(int id);
void mvWebDescribeBar(int id, const char* name, int valueLabelId, const char* valuePrefix, const char* valueSuffix);
void mvWebNameDemonstration(const char* name);
}

namespace mv::web {

using namespace platform;

namespace {
// A view only: the array of templates belongs to the caller and must outlive every dialog built
// from it.
std::span<const DialogTemplate* const> dialogTemplates;
WebDialog* current = nullptr;

// Template and dialog texts are Windows-1252 bytes; the page gets them as UTF-16.
struct PageText {
    // No terminator is written, so the page must be given `length` with the characters. Longer
    // text is cut: 600 bytes give 512 characters.
    char16_t chars[512];
    int length = 0;
    explicit PageText(const char* text) {
        if (!text) return;
        for (const char* p = text; *p && length < 512; ++p) {
            chars[length++] = raster::decodeTextByte(static_cast<unsigned char>(*p), false);
        }
    }
};

// The page's names of the control kinds.
const char* kindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::defaultPushButton: return "defaultPushButton";
    case ControlKind::pushButton: return "pushButton";
    case ControlKind::staticLeft: return "staticLeft";
    case ControlKind::staticCentred: return "staticCentred";
    case ControlKind::groupBox: return "groupBox";
    case ControlKind::groupBoxRight: return "groupBoxRight";
    case ControlKind::horizontalScrollBar: return "horizontalScrollBar";
    case ControlKind::verticalScrollBar: return "verticalScrollBar";
    }
    return "staticLeft";
}

const DialogTemplate* findTemplate(int dialogId) {
    // Null entries are skipped, and the first template with the id wins.
    for (const DialogTemplate* t : dialogTemplates) {
        if (t && t->id == dialogId) return t;
    }
    return nullptr;
}

const ControlTemplate* findTemplateControl(int dialogId, int id) {
    const DialogTemplate* t = findTemplate(dialogId);
    // A negative id is refused before the search, so it matches no control even if a template
    // holds one with that id.
    if (!t || id < 0) return nullptr;
    for (int k = 0; k < t->controlCount; ++k) {
        if (t->controls[k].id == id) return &t->controls[k];
    }
    return nullptr;
}
}  // namespace

WebDialog::WebDialog(int dialogId, DialogProcedure procedure) : DialogModel(procedure), dialogId_(dialogId) {
    const DialogTemplate* t = findTemplate(dialogId);
    if (!t) return;
    const PageText caption(t->caption);
    // Dialog units in picture pixels as the desktop rounds them (a larger font has larger units).
    const int points = t->fontPoints;
    const auto px = [points](int units) { return dialogUnitsToPixelsX(units, points); };
    const auto py = [points](int units) { return dialogUnitsToPixelsY(units, points); };
    // The panels' own places are in the owner's units, those of the panels' 8-point font.
    mvWebOpenDialog(dialogId, dialogUnitsToPixelsX(t->x), dialogUnitsToPixelsY(t->y), px(t->cx), py(t->cy), t->centred,
                    points, t->caption != nullptr, caption.chars, caption.length);
    // A dialog that is no Demonstration's panel matches nothing here and is given no name.
    for (const resources::DemonstrationInfo& demo : resources::demonstrationCatalog) {
        if (demo.dialogId == dialogId) mvWebNameDemonstration(demo.menuText);
    }
    for (int k = 0; k < t->controlCount; ++k) {
        const ControlTemplate& c = t->controls[k];
        const PageText text(c.text);
        // The page keeps the controls in template order: the arrangement moves them by their index.
        mvWebAddControl(kindName(c.kind), c.id, text.chars, text.length, px(c.x), py(c.y), px(c.cx), py(c.cy));
        if (c.kind == ControlKind::horizontalScrollBar || c.kind == ControlKind::verticalScrollBar) {
            // Screen readers name the bar by its row and read its value from the panel's text.
            const resources::BarName bar = resources::barName(dialogId, c.id);
            mvWebDescribeBar(c.id, bar.name.c_str(), bar.valueLabelId, bar.valuePrefix, bar.valueSuffix);
            // Runs before the init message, so the page first shows the model's starting range and
            // position; the setters replace them later.
            showBar(c.id);
        }
    }
    // Must follow the loop above: the arrangement moves controls by index, so they have to be in
    // the page already.
    pagePanelOpened(*t);
}

WebDialog::~WebDialog() {
    // `endDialog` may have closed the panel already; the flag keeps the page from being told
    // twice.
    if (!closed_) mvWebCloseDialog(dialogId_);
}

void WebDialog::setItemText(int id, const char* text) {
    DialogModel::setItemText(id, text);
    const PageText page(text);
    mvWebSetItemText(id, page.chars, page.length);
}

void WebDialog::setScrollRange(int id, int minimum, int maximum, bool redraw) {
    DialogModel::setScrollRange(id, minimum, maximum, redraw);
    // The values are read back from the model, so the page shows them as the model clamped them.
    // The page is updated whatever `redraw` says.
    showBar(id);
}

void WebDialog::setScrollPos(int id, int position, bool redraw) {
    DialogModel::setScrollPos(id, position, redraw);
    showBar(id);
}

void WebDialog::endDialog(int result) {
    DialogModel::endDialog(result);
    // The panel goes at once; a routine still finishing its frame draws on the picture only.
    if (!closed_) mvWebCloseDialog(dialogId_);
    closed_ = true;
}

void WebDialog::showBar(int id) { mvWebSetScrollBar(id, rangeMin(id), rangeMax(id), scrollPos(id)); }

void WebDialog::pageCommand(int id) {
    // An ended dialog stays `current` until its routine returns, so late clicks can still arrive
    // and are dropped here.
    if (!ended()) (void)command(static_cast<std::uint32_t>(id));
}

void WebDialog::pageScroll(int barId, int code, int position) {
    if (ended()) return;
    const ControlTemplate* c = findTemplateControl(dialogId_, barId);
    if (!c) return;
    // The page sends only the bar's id; the direction comes from the template, and an id that is
    // not a scroll bar is ignored.
    const bool vertical = c->kind == ControlKind::verticalScrollBar;
    if (!vertical && c->kind != ControlKind::horizontalScrollBar) return;
    (void)scroll(barId, vertical, code, position);
}

int runWebDialog(int dialogId, DialogProcedure procedure, void*) {
    WebDialog dialog(dialogId, procedure);
    // Remembered so that a dialog opened from within another gives the page's input back to the
    // outer one when it ends.
    WebDialog* const outer = current;
    current = &dialog;
    (void)dialog.init();
    // Taking the routine also clears it, so a dialog opened while it runs finds none and does not
    // start it again.
    const run::ThreadRoutine routine = takeStartedRoutine();
    if (routine) heldScenePanelOpened(dialog);
    // Returns only when the routine has finished. The dialog may have ended by then, in which case
    // the loop below does not wait at all.
    if (routine) runStartedRoutine(routine);
    while (!dialog.ended()) waitForPage();
    current = outer;
    return dialog.result();
}

void setWebDialogTemplates(std::span<const DialogTemplate* const> templates) { dialogTemplates = templates; }

WebDialog* openWebDialog() { return current; }

const DialogTemplate* webDialogTemplate(int dialogId) { return findTemplate(dialogId); }

const DialogTemplate* tallestPanelTemplate() {
    const DialogTemplate* tallest = nullptr;
    for (const DialogTemplate* t : dialogTemplates) {
        // Centred dialogs do not count. The comparison is strict, so the first of equals stays:
        // heights 120, 150, 150 give the second template.
        if (t && !t->centred && (!tallest || t->cy > tallest->cy)) tallest = t;
    }
    return tallest;
}

}  // namespace mv::web

// Entry points for the page's controls.
extern "C" {
EMSCRIPTEN_KEEPALIVE void mv_web_dialog_command(int id) {
    if (mv::web::WebDialog* d = mv::web::openWebDialog()) d->pageCommand(id);
}
EMSCRIPTEN_KEEPALIVE void mv_web_dialog_scroll(int barId, int code, int position) {
    if (mv::web::WebDialog* d = mv::web::openWebDialog()) d->pageScroll(barId, code, position);
}
// A key beyond Enter and Esc, typed in the open dialog or in the main window; 1 when it was used.
EMSCRIPTEN_KEEPALIVE int mv_web_key(int key, int control, int shift, int alt) {
    // With no dialog open the key still goes on, marked as the main window's; with one that has
    // ended but is still finishing, it is reported as unused.
    mv::web::WebDialog* d = mv::web::openWebDialog();
    if (d && d->ended()) return 0;
    return mv::web::sendKeyToWindow(mv::platform::KeyPress{key, control != 0, shift != 0, alt != 0}, d != nullptr) ? 1
                                                                                                                   : 0;
}
}
