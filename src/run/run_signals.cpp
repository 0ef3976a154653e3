/*
 * Takes a run through its states by way of the shared flags and the start event: prepareRun must
 * come before the thread exists, START or STOP then releases a waiting thread, and
 * endAnimationThread withdraws the event.
 */
#include "run/run_signals.h"

#include "run/lecture_controls.h"
#include "run/run_flags.h"

namespace mv::run {

void prepareRun(const AnimationEntry& entry) {
    setFlag(RunFlags.stopRequested, false);
    resetLectureControlsForRun();
    if (entry.waitsForStart) {
        setFlag(RunFlags.awaitingStart, true);
        createStartEvent();
    }
}

void stopRun(bool waitsForStart) {
    setFlag(RunFlags.stopRequested, true);
    wakeHoldingThread();
    if (waitsForStart && isSet(RunFlags.awaitingStart)) {
        setFlag(RunFlags.awaitingStart, false);
        signalStartEvent();
    }
}

void panelStart() {
    // Lowered before the signal, or the woken thread could find it still set and wait again.
    setFlag(RunFlags.awaitingStart, false);
    signalStartEvent();
}

bool frameEndsRun(bool waitsForStart) {
    if (waitsForStart && isSet(RunFlags.awaitingStart)) waitStartEvent();
    // Read after the wait, because STOP ends that wait too.
    return isSet(RunFlags.stopRequested);
}

void waitForPanel(bool forStart) {
    if (forStart) {
        waitStartEvent();
    } else {
        waitHoldEvent();
    }
}

unsigned endAnimationThread(bool waitsForStart) {
    setFlag(RunFlags.stopRequested, false);
    if (waitsForStart) closeStartEvent();
    return 1;
}

}  // namespace mv::run
