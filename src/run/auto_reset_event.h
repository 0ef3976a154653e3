// An auto-reset event: one signal releases one wait; a signal with nobody waiting is kept
// until the next wait takes it. Implemented by the build's run protocol library (run_protocol.h):
// mv_run_threads here (auto_reset_event.cpp), mv_run_page in the browser, whose waits hand the
// page back until the next refresh (src/web/page_auto_reset_event.cpp).
#pragma once
#include <condition_variable>
#include <mutex>

namespace mv::run {

class AutoResetEvent {
public:
    void signal();
    void wait();
    // Waits at most the given milliseconds; true when the signal was taken.
    bool waitFor(int milliseconds);
    void reset();

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool signalled_ = false;
};

}  // namespace mv::run
