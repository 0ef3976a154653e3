/*
 * Guards one flag with a mutex and lets waiters sleep on a condition variable until it is set; the
 * wait that finds it set clears it. Signals don't add up: two before a wait release one wait.
 */
#include "run/auto_reset_event.h"

#include <chrono>

namespace mv::run {

void AutoResetEvent::signal() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        signalled_ = true;
    }
    changed_.notify_one();
}

void AutoResetEvent::wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return signalled_; });
    signalled_ = false;
}

bool AutoResetEvent::waitFor(int milliseconds) {
    std::unique_lock<std::mutex> lock(mutex_);
    // A timeout leaves the flag as it is.
    if (!changed_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return signalled_; })) {
        return false;
    }
    signalled_ = false;
    return true;
}

void AutoResetEvent::reset() {
    std::lock_guard<std::mutex> lock(mutex_);
    signalled_ = false;
}

}  // namespace mv::run
