// The run protocol of the browser edition, which has no threads: the animation routine runs on
// the page's one thread and gives the page back after every frame (the presenter sleeps until
// the next display refresh; its waits for START or in a pause do the same, see
// page_auto_reset_event.cpp), so the panel's clicks and keys reach its procedure between frames.
// What the routine and the panel see of each other is the desktop's (run/run_signals.cpp).
#include "web/web_run_protocol.h"
#include "platform/modal_dialog.h"
#include "run/run_flags.h"
#include "run/run_protocol.h"
#include "run/run_signals.h"

namespace mv::run {

namespace {
ThreadRoutine startedRoutine = nullptr;
AnimationThreadCounts counts{0, 0};
}  // namespace

// Nothing holds a routine here: it starts only once its panel has opened.
void startAnimationThread(const AnimationEntry& entry) {
    prepareRun(entry);
    startedRoutine = entry.routine;
}

}  // namespace mv::run

namespace mv::web {

run::ThreadRoutine takeStartedRoutine() {
    const run::ThreadRoutine routine = run::startedRoutine;
    run::startedRoutine = nullptr;
    return routine;
}

void runStartedRoutine(run::ThreadRoutine routine) {
    ++run::counts.started;
    (void)routine(nullptr);
    ++run::counts.ended;
}

}  // namespace mv::web

namespace mv::run {

AnimationThreadCounts animationThreadCounts() { return counts; }

void runDemonstration(const AnimationEntry& entry, int dialogId, platform::DialogProcedure panelProcedure) {
    startAnimationThread(entry);
    (void)platform::runModalDialog(dialogId, panelProcedure);
    stopRun(entry.waitsForStart);
    startedRoutine = nullptr;
    setFlag(RunFlags.stopRequested, false);
}

// As on the desktop, without its pause after releasing a routine that waits for START: the
// routine runs only when the page has it back, and then it sees the stop before it draws.
void panelStop(platform::DialogHost& dialog, bool panelHasStart) {
    stopRun(panelHasStart);
    dialog.endDialog(1);
}

}  // namespace mv::run
