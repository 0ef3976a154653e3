#include "run/run_protocol.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <semaphore>
#include <thread>

#include "platform/backend.h"
#include "run/lecture_controls.h"
#include "run/run_flags.h"
#include "run/run_signals.h"

namespace mv::run {

namespace {

// Frames are paced to the display and cost little, so the animation only needs to yield to
// the user interface, not to every other program: at the lowest priority (nice 19) any busy
// program beside it would starve it to a stutter. Beside two busy programs per core nice 2
// shows as many frames as nice 0, nice 5 some 7 a second fewer of five waves.
constexpr int animationNice = 2;

void lowerThreadPriority() {
    const auto tid = static_cast<id_t>(::syscall(SYS_gettid));
    (void)::setpriority(PRIO_PROCESS, tid, animationNice);
}

std::atomic<std::uint32_t> threadsStarted{0};
std::atomic<std::uint32_t> threadsEnded{0};

// The panel's opening sets what frame 0 shows (a bound panel's Alpha and its preset amplitudes):
// the thread draws nothing before the panel has handled its init message, or before the dialog
// has ended without one. One run at a time, so one semaphore and one procedure.
std::binary_semaphore panelOpened{0};
std::atomic<bool> panelOpenedReleased{false};
platform::DialogProcedure runningPanelProcedure = nullptr;

void releaseThreadOnce() {
    if (!panelOpenedReleased.exchange(true)) panelOpened.release();
}

bool panelProcedureReleasingThread(platform::DialogHost& dialog, const platform::DialogMessage& message) {
    const bool handled = runningPanelProcedure ? runningPanelProcedure(dialog, message) : false;
    if (message.kind == platform::MessageKind::init) releaseThreadOnce();
    return handled;
}

void startThread(const AnimationEntry& entry, bool holdUntilPanelOpened) {
    // The thread's first actions, done before it exists so that START and STOP always find
    // them in place.
    prepareRun(entry);
    // A headless run's gate holds the thread until its recording panel has opened.
    const platform::Backend& backend = platform::backend();
    void (*gate)(void*) = backend.threadStarting;
    void (*ended)(void*) = backend.threadEnded;
    void* gateContext = backend.context;
    ThreadRoutine routine = entry.routine;
    RunFlags.runThread = std::thread([routine, gate, ended, gateContext, holdUntilPanelOpened] {
        lowerThreadPriority();
        if (gate) gate(gateContext);
        if (holdUntilPanelOpened) panelOpened.acquire();
        (void)routine(nullptr);
        if (ended) ended(gateContext);
        threadsEnded.fetch_add(1, std::memory_order_relaxed);
    });
    threadsStarted.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

void startAnimationThread(const AnimationEntry& entry) { startThread(entry, false); }

AnimationThreadCounts animationThreadCounts() {
    return AnimationThreadCounts{threadsStarted.load(std::memory_order_relaxed),
                                 threadsEnded.load(std::memory_order_relaxed)};
}

void runDemonstration(const AnimationEntry& entry, int dialogId, platform::DialogProcedure panelProcedure) {
    runningPanelProcedure = panelProcedure;
    panelOpenedReleased.store(false);
    startThread(entry, true);
    (void)platform::runModalDialog(dialogId, &panelProcedureReleasingThread);
    releaseThreadOnce();
    // Whatever ended the panel, the thread is told to stop: a panel whose loop ended without
    // STOP (the toolkit leaving every event loop as the program quits, or no dialog at all)
    // would otherwise leave this wait without end. After STOP it changes nothing.
    stopRun(entry.waitsForStart);
    if (RunFlags.runThread.joinable()) RunFlags.runThread.join();
    // A STOP given after a thread ended by itself would otherwise stay set until the next launch.
    setFlag(RunFlags.stopRequested, false);
}

void panelStop(platform::DialogHost& dialog, bool panelHasStart) {
    setFlag(RunFlags.stopRequested, true);
    // A paused thread ends at once.
    wakeHoldingThread();
    if (panelHasStart && isSet(RunFlags.awaitingStart)) {
        setFlag(RunFlags.awaitingStart, false);
        signalStartEvent();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    dialog.endDialog(1);
}

}  // namespace mv::run
