/*
 * Carries a teacher's wishes to the animation thread through atomic flags, with events used only
 * to wake it. The panel functions write a flag first and signal afterwards, so the woken thread
 * has something to find. frameEnd reads the flags again after each wait, so a wake without a
 * matching change does no harm.
 */
#include "run/lecture_controls.h"

#include "run/auto_reset_event.h"
#include "run/run_flags.h"
#include "run/run_protocol.h"

namespace mv::run {

LectureControlsRecord LectureControls;

namespace {
AutoResetEvent holdEvent;

// Reads and writes in two steps, so two toggles of one flag must not run at the same time.
void toggle(std::atomic<std::int32_t>& flag) { setFlag(flag, !isSet(flag)); }

// Takes a one-shot request; true when it was set.
bool take(std::atomic<std::int32_t>& flag) { return (flag.exchange(flagFalse, std::memory_order_relaxed) & 1) != 0; }
}  // namespace

void wakeHoldingThread() {
    holdEvent.signal();
    // A thread waiting for START waits on its own event; waking it there is harmless, it waits
    // again while START has not come.
    signalStartEvent();
}

void togglePause() {
    toggle(LectureControls.pauseRequested);
    wakeHoldingThread();
}

void requestStep() {
    // Without a pause the request would stay pending and let a frame slip through the next one.
    if (!isSet(LectureControls.pauseRequested)) return;
    setFlag(LectureControls.stepRequested, true);
    wakeHoldingThread();
}

void toggleNumbers() {
    toggle(LectureControls.showNumbers);
    setFlag(LectureControls.redrawRequested, true);
    wakeHoldingThread();
}

void toggleExpectations() {
    toggle(LectureControls.showExpectations);
    setFlag(LectureControls.redrawRequested, true);
    wakeHoldingThread();
}

void toggleImaginary() {
    toggle(LectureControls.showImaginary);
    setFlag(LectureControls.redrawRequested, true);
    wakeHoldingThread();
}

void redrawWhileAwaitingStart() {
    // awaitingStart is true from program start, so only a present startEvent shows that a run can
    // be waiting.
    if (!isSet(RunFlags.awaitingStart) || RunFlags.startEvent.load(std::memory_order_acquire) == nullptr) return;
    setFlag(LectureControls.redrawRequested, true);
    signalStartEvent();
}

void redrawHeldPicture() {
    const bool waitingForStart =
        isSet(RunFlags.awaitingStart) && RunFlags.startEvent.load(std::memory_order_acquire) != nullptr;
    if (!isSet(LectureControls.holding) && !waitingForStart) return;
    setFlag(LectureControls.redrawRequested, true);
    wakeHoldingThread();
}

void resetLectureControlsForRun() {
    setFlag(LectureControls.pauseRequested, false);
    setFlag(LectureControls.stepRequested, false);
    setFlag(LectureControls.redrawRequested, false);
    setFlag(LectureControls.holding, false);
    LectureControls.sceneFrame.store(0, std::memory_order_relaxed);
    holdEvent.reset();
}

void takeRedrawRequest() { (void)take(LectureControls.redrawRequested); }

void waitHoldEvent() { holdEvent.wait(); }

FrameEnd frameEnd(bool waitsForStart, bool pauseShown) {
    for (;;) {
        // Stop comes first so that it wins over a pause or pending redraw; redraw comes before
        // both waits so that a held picture can still be rebuilt.
        if (isSet(RunFlags.stopRequested)) return FrameEnd::stop;
        if (take(LectureControls.redrawRequested)) return FrameEnd::redraw;
        if (waitsForStart && isSet(RunFlags.awaitingStart)) {
            waitForPanel(true);
            continue;
        }
        const bool paused = isSet(LectureControls.pauseRequested);
        // A pause with pauseShown false returns showPause; the next call, with true, gets past
        // this line and holds. Releasing the pause then gives hidePause, and the call after that
        // gives next.
        if (paused != pauseShown) return paused ? FrameEnd::showPause : FrameEnd::hidePause;
        if (!paused) return FrameEnd::next;
        // The pause flag stays set, so the thread holds again after this frame. Requests made
        // before this point merge into one step.
        if (take(LectureControls.stepRequested)) return FrameEnd::next;
        setFlag(LectureControls.holding, true);
        waitForPanel(false);
        setFlag(LectureControls.holding, false);
    }
}

}  // namespace mv::run
