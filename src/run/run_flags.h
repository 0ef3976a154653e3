// The words a control panel and its animation thread share while a Demonstration runs.
// Flags are 32-bit words: true is all bits set, false is 0, tested by the lowest bit.
#pragma once
#include <atomic>
#include <cstdint>
#include <thread>

#include "run/auto_reset_event.h"

namespace mv::run {

constexpr std::int32_t flagTrue = -1;
constexpr std::int32_t flagFalse = 0;
inline bool isSet(const std::atomic<std::int32_t>& flag) { return (flag.load(std::memory_order_relaxed) & 1) != 0; }
inline void setFlag(std::atomic<std::int32_t>& flag, bool value) {
    flag.store(value ? flagTrue : flagFalse, std::memory_order_relaxed);
}

struct RunFlagsRecord {
    std::atomic<std::int32_t> stopRequested{flagFalse};
    std::atomic<std::int32_t> awaitingStart{flagTrue};
    // Created for a run of a Demonstration that waits for START, closed when its thread ends.
    std::atomic<AutoResetEvent*> startEvent{nullptr};
    std::thread runThread;
};

extern RunFlagsRecord RunFlags;

// The event of the running Demonstration (creation and closing belong to the run protocol).
void createStartEvent();
void closeStartEvent();
void signalStartEvent();
void waitStartEvent();

}  // namespace mv::run
