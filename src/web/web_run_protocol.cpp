// The run protocol of the browser edition, which has no threads: the animation routine runs on
// the page's one thread and gives the page back after every frame (the presenter sleeps until
// the next display refresh; its waits for START or in a pause do the same, see
// page_auto_reset_event.cpp), so the panel's clicks and keys reach its procedure between frames.
// What the routine and the panel see of each other is the same as on the desktop: the flags,
// the start event, the parameter record.
#include "app/lecture_controls.h"
#include "app/run_flags.h"
#include "app/run_protocol.h"
#include "web/web_run_protocol.h"

namespace mv {

namespace {
ModalDialogRunner dialogRunner = nullptr;
void* dialogRunnerContext = nullptr;
ThreadRoutine startedRoutine = nullptr;
AnimationThreadCounts counts{0, 0};

void stopThread(bool waitsForStart) {
    setFlag(RunFlags.stopRequested, true);
    wakeHoldingThread();
    if (waitsForStart && isSet(RunFlags.awaitingStart)) {
        setFlag(RunFlags.awaitingStart, false);
        signalStartEvent();
    }
}
}  // namespace

void setModalDialogRunner(ModalDialogRunner runner, void* context) {
    dialogRunner = runner;
    dialogRunnerContext = context;
}

int runModalDialog(int dialogId, DialogProcedure procedure) {
    return dialogRunner ? dialogRunner(dialogId, procedure, dialogRunnerContext) : 0;
}

// Nothing holds a routine here: it starts only once its panel has opened.
void setThreadStartGate(ThreadStartGate, ThreadEndNotice, void*) {}

void startAnimationThread(const AnimationEntry& entry) {
    setFlag(RunFlags.stopRequested, false);
    resetLectureControlsForRun();
    if (entry.waitsForStart) {
        setFlag(RunFlags.awaitingStart, true);
        createStartEvent();
    }
    startedRoutine = entry.routine;
}

ThreadRoutine takeStartedRoutine() {
    const ThreadRoutine routine = startedRoutine;
    startedRoutine = nullptr;
    return routine;
}

void runStartedRoutine(ThreadRoutine routine) {
    ++counts.started;
    (void)routine(nullptr);
    ++counts.ended;
}

AnimationThreadCounts animationThreadCounts() { return counts; }

void runDemonstration(const AnimationEntry& entry, int dialogId, DialogProcedure panelProcedure) {
    startAnimationThread(entry);
    (void)runModalDialog(dialogId, panelProcedure);
    stopThread(entry.waitsForStart);
    startedRoutine = nullptr;
    setFlag(RunFlags.stopRequested, false);
}

void panelStop(DialogHost& dialog, bool panelHasStart) {
    setFlag(RunFlags.stopRequested, true);
    wakeHoldingThread();
    // A routine waiting for START is released; it sees the stop before it draws again.
    if (panelHasStart && isSet(RunFlags.awaitingStart)) {
        setFlag(RunFlags.awaitingStart, false);
        signalStartEvent();
    }
    dialog.endDialog(1);
}

void panelStart() {
    setFlag(RunFlags.awaitingStart, false);
    signalStartEvent();
}

bool frameEndsRun(bool waitsForStart) {
    if (waitsForStart && isSet(RunFlags.awaitingStart)) waitStartEvent();
    return isSet(RunFlags.stopRequested);
}

unsigned endAnimationThread(bool waitsForStart) {
    setFlag(RunFlags.stopRequested, false);
    if (waitsForStart) closeStartEvent();
    return 1;
}

}  // namespace mv
