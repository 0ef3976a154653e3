/*
 * Gathers the desktop's services into one record of pointers and hands that record to the platform
 * layer.
 */
#include "desktop/desktop_backend.h"

#include "desktop/help_document.h"
#include "desktop/main_window.h"
#include "desktop/qt_text_renderer.h"
#include "desktop/screen_presenter.h"

namespace mv::desktop {

const Backend& desktopBackend() {
    // Built on the first call and kept until the program ends, so the installed pointer stays
    // valid and repeated calls give the same record.
    static const Backend record{
        .text = &qtTextRenderer(),
        .help = &showHelp,
        .copyText = &copyText,
        .clipboardText = &clipboardText,
        .runMainWindow = &runMainWindow,
        .closeMainWindow = &closeMainWindow,
        .postQuitMessage = &postQuitMessage,
        .runDialog = &runDialogOverMainWindow,
        .presenter = &screenPresenter(),
    };
    return record;
}

void installDesktopBackend() { installBackend(&desktopBackend()); }

}  // namespace mv::desktop
