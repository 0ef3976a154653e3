/*
 * Binds the browser's functions into one constant table and passes its address to the platform
 * layer.
 */
#include "web/web_backend.h"

#include "web/page_presenter.h"
#include "web/page_text_renderer.h"
#include "web/web_dialog.h"
#include "web/web_main_window.h"

namespace mv::web {

const platform::Backend& webBackend() {
    // Filled on the first call, which is when pageTextRenderer() and pagePresenter() run; being
    // static, it keeps one address that outlives installWebBackend().
    static const platform::Backend record{
        .text = &pageTextRenderer(),
        .help = &showHelp,
        .copyText = &copyText,
        .clipboardText = &clipboardText,
        .runMainWindow = &runMainWindow,
        .closeMainWindow = &closeMainWindow,
        .postQuitMessage = &postQuitMessage,
        .runDialog = &runWebDialog,
        .presenter = &pagePresenter(),
    };
    return record;
}

void installWebBackend() { platform::installBackend(&webBackend()); }

}  // namespace mv::web
