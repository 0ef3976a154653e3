#include "web/web_backend.h"

#include "web/page_text_renderer.h"

namespace mv::web {

const platform::Backend& webBackend() {
    static const platform::Backend record{&pageTextRenderer(), &showHelp, &copyText, &clipboardText};
    return record;
}

void installWebBackend() { platform::installBackend(&webBackend()); }

}  // namespace mv::web
