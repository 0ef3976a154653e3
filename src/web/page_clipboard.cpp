// The clipboard of the browser edition: text goes to the system clipboard through the page
// (where the browser allows it); reading it back synchronously is not possible in a page, so
// clipboardText gives what this page put there last.
#include <emscripten.h>

#include "web/web_backend.h"

namespace mv::web {

namespace {
std::string lastCopied;

// clang-format off
EM_JS(void, mvWebCopyText, (const char* text), {
    var value = UTF8ToString(text);
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(value).catch(function() {});
});
// clang-format on
}  // namespace

void copyText(const std::string& text) {
    lastCopied = text;
    mvWebCopyText(text.c_str());
}

std::string clipboardText() { return lastCopied; }

}  // namespace mv::web
