#include "web/page_wait.h"

#include <emscripten.h>

namespace mv::web {

namespace {
double resumedAt = 0;
}  // namespace

// Resumes in the next animation frame callback (a hidden page is not refreshed, so it sleeps).
EM_JS(void, mvWebWaitForRefresh, (), {
    Asyncify.handleSleep(function(wakeUp) { requestAnimationFrame(function() { wakeUp(); }); });
});

void waitForPage() {
    mvWebWaitForRefresh();
    resumedAt = emscripten_get_now();
}

double pageResumedAt() { return resumedAt; }

}  // namespace mv::web
