// An auto-reset event: one signal releases one wait; a signal with nobody waiting is kept
// until the next wait takes it.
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
