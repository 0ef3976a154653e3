#include "web/web_dialog.h"

#include <emscripten.h>

#include <cstring>

#include "platform/text_code_points.h"
#include "resources/templates.h"
#include "web/page_wait.h"
#include "web/web_run_protocol.h"

// Page side (web/marovelin.js).
extern "C" {
void mvWebOpenDialog(int id, int x, int y, int cx, int cy, int centred, int hasCaption, const char16_t* caption,
                     int captionLength);
void mvWebAddControl(int kind, int id, const char16_t* text, int length, int x, int y, int cx, int cy);
void mvWebSetItemText(int id, const char16_t* text, int length);
void mvWebSetScrollBar(int id, int minimum, int maximum, int position);
void mvWebCloseDialog(int id);
}

namespace mv {

namespace {
WebDialog* current = nullptr;
PanelOpenHook openHook = nullptr;
void* openHookContext = nullptr;

// Template and dialog texts are Windows-1252 bytes; the page gets them as UTF-16.
struct PageText {
    char16_t chars[512];
    int length = 0;
    explicit PageText(const char* text) {
        if (!text) return;
        for (const char* p = text; *p && length < 512; ++p) {
            chars[length++] = decodeTextByte(static_cast<unsigned char>(*p), false);
        }
    }
};

const ControlTemplate* findTemplateControl(int dialogId, int id) {
    const DialogTemplate* t = findDialogTemplate(dialogId);
    if (!t || id < 0) return nullptr;
    for (int k = 0; k < t->controlCount; ++k) {
        if (t->controls[k].id == id) return &t->controls[k];
    }
    return nullptr;
}
}  // namespace

WebDialog::WebDialog(int dialogId, DialogProcedure procedure) : RecordingDialog(procedure), dialogId_(dialogId) {
    const DialogTemplate* t = findDialogTemplate(dialogId);
    if (!t) return;
    const PageText caption(t->caption);
    mvWebOpenDialog(dialogId, t->x, t->y, t->cx, t->cy, t->centred, t->caption != nullptr, caption.chars,
                    caption.length);
    for (int k = 0; k < t->controlCount; ++k) {
        const ControlTemplate& c = t->controls[k];
        const PageText text(c.text);
        mvWebAddControl(static_cast<int>(c.kind), c.id, text.chars, text.length, c.x, c.y, c.cx, c.cy);
        if (c.kind == ControlKind::horizontalScrollBar || c.kind == ControlKind::verticalScrollBar) showBar(c.id);
    }
}

WebDialog::~WebDialog() {
    if (!closed_) mvWebCloseDialog(dialogId_);
}

void WebDialog::setItemText(int id, const char* text) {
    RecordingDialog::setItemText(id, text);
    const PageText page(text);
    mvWebSetItemText(id, page.chars, page.length);
}

void WebDialog::setScrollRange(int id, int minimum, int maximum, bool redraw) {
    RecordingDialog::setScrollRange(id, minimum, maximum, redraw);
    showBar(id);
}

void WebDialog::setScrollPos(int id, int position, bool redraw) {
    RecordingDialog::setScrollPos(id, position, redraw);
    showBar(id);
}

void WebDialog::endDialog(int result) {
    RecordingDialog::endDialog(result);
    // The panel goes at once; a routine still finishing its frame draws on the picture only.
    if (!closed_) mvWebCloseDialog(dialogId_);
    closed_ = true;
}

void WebDialog::showBar(int id) { mvWebSetScrollBar(id, rangeMin(id), rangeMax(id), scrollPos(id)); }

void WebDialog::pageCommand(int id) {
    if (!ended()) (void)command(static_cast<std::uint32_t>(id));
}

void WebDialog::pageScroll(int barId, int code, int position) {
    if (ended()) return;
    const ControlTemplate* c = findTemplateControl(dialogId_, barId);
    if (!c) return;
    const bool vertical = c->kind == ControlKind::verticalScrollBar;
    if (!vertical && c->kind != ControlKind::horizontalScrollBar) return;
    (void)scroll(barId, vertical, code, position);
}

int runWebDialog(int dialogId, DialogProcedure procedure, void*) {
    WebDialog dialog(dialogId, procedure);
    WebDialog* const outer = current;
    current = &dialog;
    (void)dialog.init();
    const ThreadRoutine routine = takeStartedRoutine();
    if (routine && openHook) openHook(dialog, openHookContext);
    if (routine) (void)routine(nullptr);
    while (!dialog.ended()) waitForPage();
    current = outer;
    return dialog.result();
}

void setPanelOpenHook(PanelOpenHook hook, void* context) {
    openHook = hook;
    openHookContext = context;
}

WebDialog* openWebDialog() { return current; }

}  // namespace mv

// Entry points for the page's controls.
extern "C" {
EMSCRIPTEN_KEEPALIVE void mv_web_dialog_command(int id) {
    if (mv::WebDialog* d = mv::openWebDialog()) d->pageCommand(id);
}
EMSCRIPTEN_KEEPALIVE void mv_web_dialog_scroll(int barId, int code, int position) {
    if (mv::WebDialog* d = mv::openWebDialog()) d->pageScroll(barId, code, position);
}
}
