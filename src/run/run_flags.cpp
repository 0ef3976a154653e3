#include "run/run_flags.h"

namespace mv::run {

RunFlagsRecord RunFlags;

namespace {
// One event object serves every run; "creating" it gives a fresh, unsignalled event and
// "closing" it withdraws it, so a stale signal of an earlier run can never release a new one.
AutoResetEvent eventStorage;
}  // namespace

void createStartEvent() {
    eventStorage.reset();
    RunFlags.startEvent.store(&eventStorage, std::memory_order_release);
}

void closeStartEvent() { RunFlags.startEvent.store(nullptr, std::memory_order_release); }

void signalStartEvent() {
    if (AutoResetEvent* event = RunFlags.startEvent.load(std::memory_order_acquire)) event->signal();
}

void waitStartEvent() {
    if (AutoResetEvent* event = RunFlags.startEvent.load(std::memory_order_acquire)) event->wait();
}

}  // namespace mv::run
