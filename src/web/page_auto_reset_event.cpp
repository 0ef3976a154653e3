// The auto-reset event of the browser edition, where the routine that waits and the panel that
// signals share the page's one thread: a wait hands the page back, refresh by refresh, until
// the signal has come (from a click or key handled meanwhile).
#include "run/auto_reset_event.h"

#include <emscripten.h>

#include "web/page_wait.h"

namespace mv::run {

void AutoResetEvent::signal() { signalled_ = true; }

void AutoResetEvent::wait() {
    while (!signalled_) web::waitForPage();
    signalled_ = false;
}

bool AutoResetEvent::waitFor(int milliseconds) {
    const double until = emscripten_get_now() + milliseconds;
    while (!signalled_ && emscripten_get_now() < until) web::waitForPage();
    if (!signalled_) return false;
    signalled_ = false;
    return true;
}

void AutoResetEvent::reset() { signalled_ = false; }

}  // namespace mv::run
