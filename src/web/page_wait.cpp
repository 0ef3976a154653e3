#include "web/page_wait.h"

#include <emscripten.h>

namespace mv {

// Resumes in the next animation frame callback (a hidden page is not refreshed, so it sleeps).
EM_JS(void, mvWebWaitForRefresh, (), {
    Asyncify.handleSleep(function(wakeUp) { requestAnimationFrame(function() { wakeUp(); }); });
});

void waitForPage() { mvWebWaitForRefresh(); }

}  // namespace mv
