#include "desktop/desktop_backend.h"

#include "desktop/help_document.h"
#include "desktop/qt_text_renderer.h"

namespace mv::desktop {

const Backend& desktopBackend() {
    static const Backend record{&qtTextRenderer(), &showHelp, &copyText, &clipboardText};
    return record;
}

void installDesktopBackend() { installBackend(&desktopBackend()); }

}  // namespace mv::desktop
