#include "web/page_wait.h"

#include <emscripten.h>

namespace mv::web {

namespace {
double resumedAt = 0;
}  // namespace

// Resumes in the next animation frame callback (a hidden page is not refreshed, so it sleeps).
// clang-format off
EM_JS(void, mvWebWaitForRefresh, (), {
    Asyncify.handleSleep(function(wakeUp) { requestAnimationFrame(function() { wakeUp(); }); });
});

// Resumes as soon as the page has handled what is waiting (a message to itself: no refresh
// period, no timer clamping).
EM_JS(void, mvWebYield, (), {
    Asyncify.handleSleep(function(wakeUp) {
        if (!Module.mvYieldChannel) {
            Module.mvYieldChannel = new MessageChannel();
            Module.mvYieldChannel.port1.onmessage = function() {
                var wake = Module.mvYieldWake;
                Module.mvYieldWake = null;
                if (wake) wake();
            };
        }
        Module.mvYieldWake = wakeUp;
        Module.mvYieldChannel.port2.postMessage(0);
    });
});
// clang-format on

void yieldToPage() {
    mvWebYield();
    resumedAt = emscripten_get_now();
}

void waitForPage() {
    mvWebWaitForRefresh();
    resumedAt = emscripten_get_now();
}

double pageResumedAt() { return resumedAt; }

}  // namespace mv::web
