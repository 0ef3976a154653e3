// The run protocol of the browser edition, which has no threads: the animation routine runs on
// the page's one thread and gives the page back after every frame (the presenter sleeps until
// the next display refresh), so the panel's clicks and keys reach its procedure between frames.
// What the routine and the panel see of each other is the same as on the desktop: the flags,
// the start event, the parameter record.
#include "app/run_flags.h"
#include "app/run_protocol.h"
#include "web/page_wait.h"
#include "web/web_run_protocol.h"

namespace mv {

namespace {
ModalDialogRunner dialogRunner = nullptr;
void* dialogRunnerContext = nullptr;
ThreadRoutine startedRoutine = nullptr;

void stopThread(bool waitsForStart) {
    setFlag(RunFlags.stopRequested, true);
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

void runDemonstration(const AnimationEntry& entry, int dialogId, DialogProcedure panelProcedure) {
    startAnimationThread(entry);
    (void)runModalDialog(dialogId, panelProcedure);
    stopThread(entry.waitsForStart);
    startedRoutine = nullptr;
    setFlag(RunFlags.stopRequested, false);
}

void panelStop(DialogHost& dialog, bool panelHasStart) {
    setFlag(RunFlags.stopRequested, true);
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
    // The start event's wait would block the page; the page is handed back until START.
    while (waitsForStart && isSet(RunFlags.awaitingStart)) waitForPage();
    return isSet(RunFlags.stopRequested);
}

unsigned endAnimationThread(bool waitsForStart) {
    setFlag(RunFlags.stopRequested, false);
    if (waitsForStart) closeStartEvent();
    return 1;
}

}  // namespace mv
